// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FullShortWindow.h"

#include "EndingsPage.h"
#include "QuestionsPage.h"
#include "SoftSignPage.h"
#include "controls/Look.h"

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

void FullShortWindow::openedFromMenu()
{
    if (auto *first = control<QLineEdit>("Edit1"); first && first->isVisible())
        first->setFocus(Qt::OtherFocusReason);
}

void FullShortWindow::buildForm()
{
    auto *endings = new EndingsPage(this);
    auto *questions = new QuestionsPage(this);
    auto *softSign = new SoftSignPage(this);
    connect(endings, &EndingsPage::finished, this,
            [=] { lesson::open(questions, Opening::Replacing, endings); });
    // The page beneath stays as it was left, out of reach.
    connect(questions, &QuestionsPage::finished, this,
            [=] { lesson::open(softSign, Opening::Over, questions); });
    connect(softSign, &SoftSignPage::finished, this, &LessonWindow::topicFinished);
    lesson::open(endings, Opening::Inside);
}
