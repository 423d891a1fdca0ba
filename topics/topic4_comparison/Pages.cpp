// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pages.h"

#include "steps/Reveal.h"

#include <QAbstractButton>

namespace comparison {

ComparisonPage::ComparisonPage(QWidget *parent, const char *name, Builder builder)
    : Page(parent, name), m_builder(builder)
{
    setGeometry(parent->isWindow() ? pageGeometry : QRect(QPoint(), pageGeometry.size()));
}

void ComparisonPage::build()
{
    lesson::reveal(m_builder(this), [this] { Q_EMIT finished(); });
}

} // namespace comparison
