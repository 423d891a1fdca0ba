// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparisonWindow.h"

#include "Pages.h"
#include "controls/Look.h"

using namespace Qt::StringLiterals;
using namespace comparison;
using lesson::Opening;

ComparisonWindow::ComparisonWindow()
    : LessonWindow("Form6", u"Степени сравнения прилагательных"_s, lesson::look::window)
{
    setOuterSize({732, 592});
    recentre();
}

void ComparisonWindow::buildForm()
{
    auto *simple = new ComparisonPage(this, "Panel1", buildSimpleComparative);
    auto *compound = new ComparisonPage(this, "Panel3", buildCompoundComparative);
    auto *superlative = new ComparisonPage(compound, "Panel5", buildSuperlative);
    auto *sorting = new ComparisonPage(this, "Panel7", buildSorting);

    connect(simple, &ComparisonPage::finished, this,
            [=] { lesson::open(compound, Opening::Over, simple); });
    // Inside the compound page: only the compound page's own controls are covered.
    connect(compound, &ComparisonPage::finished, this,
            [=] { lesson::open(superlative, Opening::Over, compound); });
    // Over everything; the simple page is covered already.
    connect(superlative, &ComparisonPage::finished, this,
            [=] { lesson::open(sorting, Opening::Over, compound); });
    connect(sorting, &ComparisonPage::finished, this, &LessonWindow::topicFinished);
    lesson::open(simple, Opening::Inside);
}
