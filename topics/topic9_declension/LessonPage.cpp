// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LessonPage.h"

namespace declension {

LessonPage::LessonPage(QWidget *window, const char *name, const QColor &background)
    : Page(window, name, {.background = background})
{
    setGeometry(pageGeometry);
}

} // namespace declension
