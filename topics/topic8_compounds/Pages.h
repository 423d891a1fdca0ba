// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

class QRect;

// The three pages of the compounds window, one over another on the maroon
// backdrop. Each makes its controls and steps when first shown and tells
// its window by signal when the pupil is done with it.
namespace compounds {

// Panel3, the first method (FirstMethodPage.cpp): compounds of coordinate
// word groups, written with a hyphen.
class FirstMethodPage : public lesson::Page
{
    Q_OBJECT

public:
    FirstMethodPage(QWidget *backdrop, const QRect &place);

protected:
    void build() override;
};

// Panel2, the second method (SecondMethodPage.cpp): compounds of subordinate
// word groups, written as one word.
class SecondMethodPage : public lesson::Page
{
    Q_OBJECT

public:
    SecondMethodPage(QWidget *backdrop, const QRect &place);

protected:
    void build() override;
};

// Panel4, the test of ten drop-down lists judged together (TestPage.cpp).
class TestPage : public lesson::Page
{
    Q_OBJECT

public:
    TestPage(QWidget *backdrop, const QRect &place);

protected:
    void build() override;

private:
    QWidget *m_teasing; // Panel8, shown while a warning is open
};

} // namespace compounds
