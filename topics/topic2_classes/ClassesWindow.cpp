// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassesWindow.h"

#include "ExercisePage.h"
#include "HubPage.h"
#include "PossessiveLesson.h"
#include "QualitativeLesson.h"
#include "RelativeLesson.h"
#include "controls/Look.h"
#include "controls/OkButton.h"
#include "steps/Hub.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace classes;

namespace {

// The window starts small, on the hub, and grows for each sub-lesson.
constexpr lesson::Hub::Sizes sizes{.small = {577, 273}, .large = {907, 605}};

} // namespace

ClassesWindow::ClassesWindow()
    : LessonWindow("Form3", u"Разряды прилагательных по значению "_s, lesson::look::window)
{
    setOuterSize(sizes.small);
    recentre();
}

void ClassesWindow::buildForm()
{
    const HubPage hubPage = buildHubPage(this);
    SubLesson *const subLessons[3] = {new PossessiveLesson(this), new QualitativeLesson(this),
                                      new RelativeLesson(this)};
    auto *exercise = new ExercisePage(this);

    // The hub caption on every return has no trailing blank, unlike the first one.
    auto *hub = new lesson::Hub(this, hubPage.panel, sizes, u"Разряды прилагательных по значению"_s,
                                hubPage.invitation);
    const int group = hub->addGroup(3);
    for (int i = 0; i < 3; ++i) {
        SubLesson *subLesson = subLessons[i];
        hub->addSubLesson({.link = hubPage.classes[i].link,
                           .caption = subLesson->caption(),
                           .page = subLesson,
                           .furtherPanels = {subLesson->definition()},
                           .group = group,
                           .tick = hubPage.classes[i].tick});
        connect(subLesson, &SubLesson::reviewRequested, this, &ClassesWindow::reviewRequested);
    }

    // The exercise's caption stays on the hub after it.
    hub->setExercise({.link = hubPage.exerciseLink,
                      .caption = u"Определи разряд прилагательного"_s,
                      .page = exercise,
                      .finalLine = hubPage.finalLine,
                      .finalButton = hubPage.finalButton,
                      .restoresHubCaption = false});

    finishTopicWith(hubPage.finalButton);
}
