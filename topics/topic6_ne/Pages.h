// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

// The three pages of the НЕ window. Each tells its window by signal when the
// pupil is done with it; the window opens the next.
namespace ne {

// The height of the rules page once it has grown to the second block.
inline constexpr int fullPageHeight = 519;

// Panel1, the rules page (RulesPage.cpp), shown with the window.
class RulesPage : public lesson::Page
{
    Q_OBJECT

public:
    explicit RulesPage(QWidget *window);

protected:
    void build() override;
};

// Panel7, the practice page (PracticePage.cpp).
class PracticePage : public lesson::Page
{
    Q_OBJECT

public:
    explicit PracticePage(QWidget *window);

protected:
    void build() override;
};

// Panel8, the test page (TestPage.cpp).
class TestPage : public lesson::Page
{
    Q_OBJECT

public:
    explicit TestPage(QWidget *window);

protected:
    void build() override;
};

} // namespace ne
