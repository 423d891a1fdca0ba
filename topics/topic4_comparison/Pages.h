// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"
#include "steps/BuiltPage.h"

// The four pages of the degrees-of-comparison window, each built the first
// time the pupil reaches it, hidden or covered steps and all.
namespace comparison {

// A page of the window, made by its builder the first time it is shown.
class ComparisonPage : public lesson::BuiltPage
{
    Q_OBJECT

public:
    // On the window at the pages' place, or filling the page it lies inside.
    ComparisonPage(QWidget *parent, const char *name, Builder builder);

    // The focus follows no step of this window, a page's opening included:
    // the pupil clicks into what comes next.
    QWidget *firstControl() const override { return nullptr; }
};

// Panel1 on the window: the simple comparative.
void buildSimpleComparative(lesson::Page *page);
// Panel3 on the window, over Panel1: the compound comparative.
void buildCompoundComparative(lesson::Page *page);
// Panel5 inside Panel3: the superlative; its onward button opens the sorting.
void buildSuperlative(lesson::Page *page);
// Panel7 on the window, over everything: the sorting of the forms; its onward
// button is the topic's final OK.
void buildSorting(lesson::Page *page);

} // namespace comparison
