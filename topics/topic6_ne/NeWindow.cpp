// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NeWindow.h"

#include "Layout.h"
#include "Pages.h"
#include "controls/Look.h"
#include "steps/Page.h"

using namespace Qt::StringLiterals;
using namespace lesson;

NeWindow::NeWindow()
    : LessonWindow("Form9", u"Правописание НЕ с прилагательными"_s, lesson::look::window)
{}

void NeWindow::buildForm()
{
    Page *rules = ne::makeRulesPage(this);
    // The rules page needs the full height for its second block; this
    // happens once, and from then on the window keeps that height.
    startSmallUntilGrown({736, 287}, rules, ne::smallPageHeight, ne::fullPageHeight);
    Page *practice = ne::makePracticePage(this);
    Page *test = ne::makeTestPage(this);

    // Each later page lies over the one before, which can then no longer be
    // reached, by the mouse or with Tab.
    connect(rules, &Page::finished, this, [=] { open(practice, Opening::Over, rules); });
    connect(practice, &Page::finished, this, [=] { open(test, Opening::Over, practice); });
    connect(test, &Page::finished, this, &LessonWindow::topicFinished);
    open(rules, Opening::Inside);
}
