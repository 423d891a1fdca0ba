// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NeWindow.h"

#include "Layout.h"
#include "Pages.h"
#include "controls/Look.h"

using namespace Qt::StringLiterals;
using namespace lesson;

NeWindow::NeWindow()
    : LessonWindow("Form9", u"Правописание НЕ с прилагательными"_s, lesson::look::window)
{
    setOuterSize({736, 578});
    moveFrameTo({204, 141});
}

void NeWindow::buildForm()
{
    m_rulesPage = new ne::RulesPage(this);
    m_rulesPage->show();
    startSmallUntilGrown({736, 287}, m_rulesPage, ne::smallPageHeight);
    m_practicePage = new ne::PracticePage(this);
    m_testPage = new ne::TestPage(this);

    // Each later page lies over the one before, which can then no longer be
    // reached, by the mouse or with Tab.
    connect(m_rulesPage, &ne::RulesPage::finished, this,
            [this] { open(m_practicePage, Opening::Over, m_rulesPage); });
    connect(m_practicePage, &ne::PracticePage::finished, this,
            [this] { open(m_testPage, Opening::Over, m_practicePage); });
    connect(m_testPage, &ne::TestPage::finished, this, &LessonWindow::topicFinished);
}

// The rules page needs the full height for its second block; this happens
// once, and from then on the window keeps that height.
void NeWindow::pageNeedsSize(QSize outerSize)
{
    grow(outerSize, ne::fullPageHeight);
}
