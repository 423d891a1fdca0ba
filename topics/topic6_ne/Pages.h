// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace lesson {
class Page;
}

// The three pages of the НЕ window, each made by its own file and built when
// the pupil first reaches it. Each says by Page::finished when the pupil is
// done with it; the window opens the next.
namespace ne {

// The height of the rules page once it has grown to the second block.
inline constexpr int fullPageHeight = 519;

// Panel1, the rules page (RulesPage.cpp), shown with the window.
lesson::Page *makeRulesPage(QWidget *window);
// Panel7, the practice page (PracticePage.cpp).
lesson::Page *makePracticePage(QWidget *window);
// Panel8, the test page (TestPage.cpp).
lesson::Page *makeTestPage(QWidget *window);

} // namespace ne
