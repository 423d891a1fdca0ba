// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NnWindow.h"

#include "Layout.h"
#include "Pages.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace nn;

NnWindow::NnWindow()
    : LessonWindow("Form8", u"Правописание Н и НН в суффиксах прилагательных "_s, look::window)
{
    setOuterSize({779, 666});
    moveFrameTo({237, 54});
}

void NnWindow::buildForm()
{
    m_rulesPage = new RulesPage(this);
    m_rulesPage->show();
    startSmallUntilGrown({779, 323}, m_rulesPage, shortHeight);
    m_shortFormsPage = new ShortFormsPage(m_rulesPage);
    m_testPage = new TestPage(m_rulesPage);

    // The short forms take the rules' place on the backdrop, the test theirs.
    connect(m_rulesPage, &RulesPage::finished, this,
            [this] { open(m_shortFormsPage, Opening::Inside, m_rulesPage); });
    connect(m_shortFormsPage, &ShortFormsPage::finished, this,
            [this] { open(m_testPage, Opening::Replacing, m_shortFormsPage); });
    connect(m_testPage, &TestPage::finished, this, &LessonWindow::topicFinished);
}

// The second block needs the window at its full height, and the backdrop its
// own; this happens once.
void NnWindow::pageNeedsSize(QSize outerSize)
{
    grow(outerSize, fullHeight);
}
