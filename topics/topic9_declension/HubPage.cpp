// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HubPage.h"

#include "controls/Controls.h"
#include "controls/Placement.h"
#include "steps/Hub.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace declension {

namespace {

// Builds the hub's menu panel from top to bottom and returns pointers to the widgets that
// DeclensionWindow later wires to the sub-lessons and the exercise. One HubPage is passed by
// reference through the helpers, each filling in its own members, and the panel must exist first
// because it is the parent of the rest. Positions flow downwards: the second heading is placed
// from the height the first group turned out to need. Nothing here reacts to a click; ticks, the
// exercise offer and the final line are merely created hidden.
const QColor theoryYellow{0xFF, 0xFF, 0x95};

HoverLink *link(QWidget *hub, const char *name, const QString &text, const QColor &colour)
{
    return hoverLink(hub, name, text).colour(colour);
}

// "<start> [link] <end>": the link laid into a gap of the heading made for it.
QLabel *headingAround(QWidget *hub, const QString &start, HoverLink *link, const QString &end,
                      QPoint at)
{
    // The gap is measured from the link's width, so the link must already have its text when it
    // comes here. The same start text goes to the label and to placeInGap, which finds the gap by
    // it; if the two differed, the link would miss its gap.
    QLabel *heading = label(hub, "", start + gapFor(look::lessonFont(), link->width()) + end)
                              .at(at.x(), at.y());
    placeInGap(heading, start, link);
    return heading;
}

QWidget *tickLeftOf(QWidget *hub, const char *name, const QWidget *heading)
{
    // The tick is 17 pixels wide and starts 23 to the left, which leaves 6 pixels before the
    // heading: for a heading at 40 it covers 17 to 34. Vertically it is centred on the heading.
    return picture(hub, name, u"tick_small.png"_s)
            .size(17, 17)
            .at(heading->x() - 23, heading->y() + (heading->height() - 17) / 2)
            .hidden();
}

// Where an ending comes from: the noun, and the question asked from it.
void buildTheory(QWidget *hubPanel)
{
    // The wrap width of 486 used below is this panel's 506 less a margin of 10 on both sides;
    // change them together. The height is fixed and does not follow the text.
    LessonPanel *theory = panel(hubPanel, "Panel13", theoryYellow, Bevel::Raised, Bevel::Lowered, 1)
                                  .at(12, 10)
                                  .size(506, 92);
    QLabel *findTheNoun =
            label(theory, "",
                  u"Чтобы правильно написать окончание прилагательного, найди существительное, "
                  u"от которого прилагательное зависит, и задай от этого существительного "
                  u"вопрос к прилагательному."_s)
                    .at(10, 8)
                    .wrap(486);
    // Placed from the first paragraph's wrapped height, so that one has to be wrapped before this
    // is laid out.
    label(theory, "",
          u"Окончание вопроса подскажет, какое окончание нужно написать "
          u"у прилагательного."_s)
            .at(10, findTheNoun->y() + findTheNoun->height() + 6)
            .wrap(486);
}

constexpr int headingLeft = 40;

// Heading 1 and the three kinds of declension, one per line; returns the
// bottom of the last.
int buildQualitativeKinds(HubPage &hub)
{
    // Made before its heading, which needs the link's width for the gap.
    hub.qualitativeHeadingLink =
            link(hub.panel, "Label75", u"качественных и относительных"_s, look::green);
    QLabel *heading1 = headingAround(hub.panel, u"1. Склонение"_s, hub.qualitativeHeadingLink,
                                     u"прилагательных."_s, {headingLeft, 112});
    hub.kindsTick = tickLeftOf(hub.panel, "Image1", heading1);
    QLabel *kinds =
            label(hub.panel, "", u"Разновидности их склонения:"_s).at(headingLeft + 16, 132);
    hub.hard = link(hub.panel, "Label99", u" твёрдая; "_s, look::green);
    hub.soft = link(hub.panel, "Label97", u" мягкая; "_s, look::green);
    hub.sibilant = link(hub.panel, "Label77",
                        u" прилагательные с основой на шипящую и на  г, к, х. "_s, look::green);
    // The links are stacked by their real heights, 3 pixels apart, in the order in which
    // DeclensionWindow adds them to the hub.
    int y = kinds->y() + kinds->height() + 3;
    for (HoverLink *kind : {hub.hard, hub.soft, hub.sibilant}) {
        kind->move(headingLeft + 32, y);
        y += kind->height() + 3;
    }
    // The last step has already added its 3 pixels, so with the caller's 8 the second heading
    // begins 11 pixels below the last link.
    return y;
}

// Heading 2, the possessive adjectives.
void buildPossessiveHeading(HubPage &hub, int top)
{
    hub.possessive = link(hub.panel, "Label98", u" притяжательных "_s, look::fuchsia);
    QLabel *heading2 = headingAround(hub.panel, u"2. Склонение"_s, hub.possessive,
                                     u"прилагательных."_s, {headingLeft, top});
    hub.possessiveTick = tickLeftOf(hub.panel, "Image2", heading2);
}

// The bottom line: the invitation, the offer of the exercise or the end, one at a time.
void buildBottomLine(HubPage &hub)
{
    // Shared by the invitation, the exercise link and the final line, which lie on top of each
    // other; only the invitation starts visible.
    const QPoint bottomLine{20, 254};
    hub.invitation = label(hub.panel, "Label100",
                           u" С каким видом хочешь познакомиться, по тому и щёлкни. "_s)
                             .at(bottomLine.x(), bottomLine.y())
                             .colour(Qt::red)
                             .background(Qt::yellow);
    hub.exerciseLink =
            link(hub.panel, "Label118",
                 u" С видами склонения познакомились. Предлагаю упражнение. "_s, Qt::blue);
    look::setBackground(hub.exerciseLink, look::window);
    hub.exerciseLink->move(bottomLine);
    hub.exerciseLink->hide();
    hub.finalLine = label(hub.panel, "Label120", u" С видами склонения познакомились.  Щёлкни ->"_s)
                            .at(bottomLine.x(), bottomLine.y())
                            .colour(Qt::red)
                            .hidden();
    hub.finalButton = button(hub.panel, "Button21", u"Ok"_s).hidden();
    setBoldCaption(hub.finalButton);
    // The button takes its place from the final line, so that label must be positioned first.
    placeRightOf(hub.finalButton, hub.finalLine);
}

} // namespace

HubPage buildHubPage(QWidget *window)
{
    // Value-initialised, so each pointer is null until its helper sets it.
    HubPage hub{};
    hub.panel = panel(window, "Panel3", look::infoTip, Bevel::None, Bevel::Lowered)
                        .at(24, 12)
                        .size(530, 289);
    buildTheory(hub.panel);
    const int kindsBottom = buildQualitativeKinds(hub);
    buildPossessiveHeading(hub, kindsBottom + 8);
    buildBottomLine(hub);
    return hub;
}

} // namespace declension
