// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

// The pages of the Н and НН window. Each tells its window by signal when the
// pupil is done with it; the window opens the next.
namespace nn {

// Panel1, the maroon backdrop with the rules page's two blocks, the block on
// one Н (OneNBlock.cpp) and the block on two Н (TwoNBlock.cpp), shown with
// the window. The later pages lie on it.
class RulesPage : public lesson::Page
{
    Q_OBJECT

public:
    explicit RulesPage(QWidget *window);

protected:
    // Its last "Дальше" is finished(): on to the short forms. The blocks go
    // once the window has opened them.
    void build() override;
};

// Panel7, the short-forms page (ShortFormsPage.cpp).
class ShortFormsPage : public lesson::Page
{
    Q_OBJECT

public:
    explicit ShortFormsPage(QWidget *backdrop);

protected:
    void build() override;
};

// Panel18, the test page (TestPage.cpp), exactly over the short-forms page.
class TestPage : public lesson::Page
{
    Q_OBJECT

public:
    explicit TestPage(QWidget *backdrop);

protected:
    void build() override;
};

} // namespace nn
