// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CompoundsWindow.h"

#include "PageLayout.h"
#include "Pages.h"
#include "controls/Controls.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace compounds;

CompoundsWindow::CompoundsWindow()
    : LessonWindow("Form10", u"Словообразование прилагательных с помощью сложения основ"_s,
                   look::window)
{
    // The size comes before the centring, which would otherwise go by the old size.
    setOuterSize({736, 578});
    recentre();
}

// Lays out the backdrop and chains the pages: each page's finished signal opens the next, and the
// last one ends the topic.
void CompoundsWindow::buildForm()
{
    LessonPanel *backdrop = panel(this, "Panel1", look::maroon, Bevel::Lowered, Bevel::None)
                                    .at(12, 12)
                                    .size(697, 513);
    label(backdrop, "Label1",
          u"Прилагательные можно образовать путём сложения основ,\n"
          u"из словосочетания получается сложное слово."_s)
            .font(13)
            .colour(Qt::white)
            .at(margin, 8);

    // The three pages lie one over another; each later one covers the one before.
    const QRect place{10, 48, 677, 455};
    // All three share one rectangle, which leaves 10 pixels of backdrop at the right and at the
    // bottom.
    auto *firstMethod = new FirstMethodPage(backdrop, place);
    auto *secondMethod = new SecondMethodPage(backdrop, place);
    auto *test = new TestPage(backdrop, place);
    open(firstMethod, Opening::Inside);

    // Opening also names the page being covered. The lambda copies the page pointers, since the
    // signal comes after buildForm has returned.
    connect(firstMethod, &FirstMethodPage::finished, this,
            [=] { open(secondMethod, Opening::Over, firstMethod); });
    connect(secondMethod, &SecondMethodPage::finished, this,
            [=] { open(test, Opening::Over, secondMethod); });
    // No page follows the test, so its signal goes straight to the window's own.
    connect(test, &TestPage::finished, this, &LessonWindow::topicFinished);
}
