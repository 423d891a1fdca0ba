// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FullShortWindow.h"

#include "Pages.h"
#include "controls/Look.h"
#include "steps/Page.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace fullshort;
using lesson::Opening;

FullShortWindow::FullShortWindow()
    : LessonWindow("Form4", u"Полные и краткие прилагательные"_s, lesson::look::window)
{
    setOuterSize({779, 604});
    recentre();
}

// Edit1 belongs to the first page. The lookup may find nothing, and once the field is hidden the
// focus stays where it is.
void FullShortWindow::openedFromMenu()
{
    if (auto *first = control<QLineEdit>("Edit1"); first && first->isVisible())
        first->setFocus(Qt::OtherFocusReason);
}

void FullShortWindow::buildForm()
{
    // The lambdas below run long after this method has returned, so they copy the page pointers
    // instead of referring to the locals.
    lesson::Page *endings = makeEndingsPage(this);
    lesson::Page *questions = makeQuestionsPage(this);
    lesson::Page *softSign = makeSoftSignPage(this);
    connect(endings, &lesson::Page::finished, this,
            [=] { lesson::open(questions, Opening::Replacing, endings); });
    // The page beneath stays as it was left, out of reach.
    connect(questions, &lesson::Page::finished, this,
            [=] { lesson::open(softSign, Opening::Over, questions); });
    connect(softSign, &lesson::Page::finished, this, &LessonWindow::topicFinished);
    // Opened last, when both successors and the end of the topic are already connected to the
    // finished signals.
    lesson::open(endings, Opening::Inside);
}
