// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace lesson {
class Page;
}

// The pages of the Н and НН window, each made by its own file and built when
// the pupil first reaches it. Each says by Page::finished when the pupil is
// done with it; the window opens the next.
namespace nn {

// Panel1, the maroon backdrop with the rules page's two blocks, the block on
// one Н (OneNBlock.cpp) and the block on two Н (TwoNBlock.cpp), shown with
// the window (RulesPage.cpp). The later pages lie on it. Its last "Дальше"
// finishes it: on to the short forms.
lesson::Page *makeRulesPage(QWidget *window);
// Panel7, the short-forms page (ShortFormsPage.cpp), on the backdrop.
lesson::Page *makeShortFormsPage(QWidget *backdrop);
// Panel18, the test page (TestPage.cpp), exactly over the short-forms page.
lesson::Page *makeTestPage(QWidget *backdrop);

} // namespace nn
