// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LessonPage.h"

namespace declension {

LessonPage::LessonPage(QWidget *window, const char *name, int width, const QColor &background)
    : Page(window, name, {.background = background})
{
    setGeometry(QRect(pageGeometry.topLeft(), QSize(width, pageGeometry.height())));
}

} // namespace declension
