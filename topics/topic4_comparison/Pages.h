// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"
#include "steps/Page.h"

class QAbstractButton;

// The four pages of the degrees-of-comparison window, each built the first
// time the pupil reaches it, hidden or covered steps and all.
namespace comparison {

// A page of the window: `build` makes its controls the first time it is
// shown and returns the button that leads on.
class ComparisonPage : public lesson::Page
{
    Q_OBJECT

public:
    using Builder = QAbstractButton *(*)(QWidget *page);

    // On the window at the pages' place, or filling the page it lies inside.
    ComparisonPage(QWidget *parent, const char *name, Builder builder);

    // The focus follows no step of this window, a page's opening included:
    // the pupil clicks into what comes next.
    QWidget *firstControl() const override { return nullptr; }

protected:
    void build() override;

private:
    Builder m_builder;
};

// Panel1 on the window: the simple comparative.
QAbstractButton *buildSimpleComparative(QWidget *page);
// Panel3 on the window, over Panel1: the compound comparative.
QAbstractButton *buildCompoundComparative(QWidget *page);
// Panel5 inside Panel3: the superlative; its onward button opens the sorting.
QAbstractButton *buildSuperlative(QWidget *page);
// Panel7 on the window, over everything: the sorting of the forms; its onward
// button is the topic's final OK.
QAbstractButton *buildSorting(QWidget *page);

} // namespace comparison
