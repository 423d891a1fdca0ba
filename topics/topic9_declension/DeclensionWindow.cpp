// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeclensionWindow.h"

#include "ExercisePage.h"
#include "HubPage.h"
#include "KindLesson.h"
#include "PossessiveLesson.h"
#include "controls/Look.h"
#include "controls/OkButton.h"
#include "steps/Hub.h"

using namespace Qt::StringLiterals;
using namespace declension;

namespace {

const QString hubCaption = u"Склонение прилагательных"_s;
// The window starts small, on the hub, and grows for each sub-lesson.
constexpr lesson::Hub::Sizes sizes{.small = {586, 350}, .large = {783, 600}};

} // namespace

DeclensionWindow::DeclensionWindow() : LessonWindow("Form7", hubCaption, lesson::look::window)
{
    setOuterSize(sizes.small);
    recentre();
}

void DeclensionWindow::buildForm()
{
    const HubPage hubPage = buildHubPage(this);
    auto *soft = new KindLesson(this, softKind());
    auto *hard = new KindLesson(this, hardKind());
    auto *sibilant = new KindLesson(this, sibilantKind());
    auto *possessive = new PossessiveLesson(this);
    auto *exercise = new ExercisePage(this);

    auto *hub = new lesson::Hub(this, hubPage.panel, sizes, hubCaption, hubPage.invitation);
    // The three kinds of the qualitative and relative adjectives share one
    // tick, shown when the third is done; the possessive ones have their own.
    const int kinds = hub->addGroup(3, hubPage.kindsTick);
    const int possessives = hub->addGroup(1);

    // In the order the hub lists them, where the keyboard starts on the first still open.
    const QString qualitative = u"Склонение качественных и относительных прилагательных. "_s;
    hub->addSubLesson({.link = hubPage.hard,
                       .caption = qualitative + u"Твёрдая разновидность."_s,
                       .page = hard,
                       .group = kinds});
    // The heading's own link is a second way into the soft kind, greyed with it.
    hub->addSubLesson({.link = hubPage.soft,
                       .caption = qualitative + u"Мягкая разновидность."_s,
                       .page = soft,
                       .group = kinds,
                       .otherLinks = {hubPage.qualitativeHeadingLink}});
    hub->addSubLesson({.link = hubPage.sibilant,
                       .caption = u"Склонение качественных и относительных прилагательных "
                                  u"с основой на шипящую и г, к, х."_s,
                       .page = sibilant,
                       .group = kinds});
    hub->addSubLesson({.link = hubPage.possessive,
                       .caption = u"Склонение притяжательных прилагательных"_s,
                       .page = possessive,
                       .furtherPanels = {possessive->oldFormsPage()},
                       .group = possessives,
                       .tick = hubPage.possessiveTick});

    hub->setExercise({.link = hubPage.exerciseLink,
                      .caption = u"Склонение прилагательных. Упражнения."_s,
                      .page = exercise,
                      .finalLine = hubPage.finalLine,
                      .finalButton = hubPage.finalButton,
                      .restoresHubCaption = true});
    // The exercise is done once: its offer is greyed as well as hidden.
    connect(exercise, &lesson::Page::finished, hubPage.exerciseLink,
            [link = hubPage.exerciseLink] { link->setEnabled(false); });

    finishTopicWith(hubPage.finalButton);
}
