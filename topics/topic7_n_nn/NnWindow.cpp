// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NnWindow.h"

#include "Layout.h"
#include "Pages.h"
#include "steps/Page.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace nn;

NnWindow::NnWindow()
    : LessonWindow("Form8", u"Правописание Н и НН в суффиксах прилагательных "_s, look::window)
{}

void NnWindow::buildForm()
{
    Page *rules = makeRulesPage(this);
    // The second block needs the window at its full height, and the backdrop
    // its own; this happens once.
    startSmallUntilGrown({779, 323}, rules, shortHeight, fullHeight);
    Page *shortForms = makeShortFormsPage(rules);
    Page *test = makeTestPage(rules);

    // The short forms take the rules' place on the backdrop, the test theirs.
    connect(rules, &Page::finished, this, [=] { open(shortForms, Opening::Inside, rules); });
    connect(shortForms, &Page::finished, this, [=] { open(test, Opening::Replacing, shortForms); });
    connect(test, &Page::finished, this, &LessonWindow::topicFinished);
    open(rules, Opening::Inside);
}
