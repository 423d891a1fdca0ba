// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/BuiltPage.h"

namespace lesson {

BuiltPage::BuiltPage(QWidget *parent, const char *name, Builder builder, QRect geometry,
                     const PanelLook &look)
    : Page(parent, name, look), m_builder(builder)
{
    setGeometry(geometry);
}

void BuiltPage::build()
{
    m_builder(this);
}

} // namespace lesson
