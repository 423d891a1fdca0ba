// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pages.h"

namespace comparison {

ComparisonPage::ComparisonPage(QWidget *parent, const char *name, Builder builder)
    : BuiltPage(parent, name, builder,
                parent->isWindow() ? pageGeometry : QRect(QPoint(), pageGeometry.size()))
{}

} // namespace comparison
