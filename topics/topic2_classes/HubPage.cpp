// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HubPage.h"

#include "Layout.h"
#include "controls/Controls.h"
#include "controls/Placement.h"
#include "steps/Hub.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

// Builds the menu page and returns pointers to the widgets that its user has to show, hide or
// connect later; no click is handled here. The three links and their ticks come from one table,
// whose order fixes the index of each class in hub.classes. Below them the invitation, the
// exercise link and the final line share one spot, and just the invitation starts visible.
HubPage buildHubPage(QWidget *window)
{
    HubPage hub{};
    hub.panel = panel(window, "Panel1", look::infoTip, Bevel::None, Bevel::Lowered)
                        .at(24, 19)
                        .size(521, 201);
    label(hub.panel, "Label1", u"По значению и форме прилагательные делят на три разряда:"_s)
            .at(20, 18);

    struct Row {
        const char *link;
        QString text;
        QColor colour;
        const char *tick;
    };
    const Row rows[3] = {
            {"Label2", u" 1. Притяжательные "_s, look::green, "Image1"},
            {"Label3", u" 2. Качественные "_s, look::fuchsia, "Image2"},
            {"Label4", u" 3. Относительные "_s, Qt::blue, "Image3"},
    };
    // A staircase: each link a step lower and further right, its tick just left of it.
    for (int i = 0; i < 3; ++i) {
        HoverLink *link = hoverLink(hub.panel, rows[i].link, rows[i].text).colour(rows[i].colour);
        // Gives (72, 52), (120, 76) and (168, 100).
        link->move(72 + 48 * i, 52 + 24 * i);
        QWidget *tick = picture(hub.panel, rows[i].tick, u"tick_small.png"_s).size(17, 17).hidden();
        // Read from the link after its move. The 23 pixels are the tick's width of 17 and a gap of
        // 6; half the difference in height centres it on the link.
        tick->move(link->x() - 23, link->y() + (link->height() - 17) / 2);
        hub.classes[i] = {link, tick};
    }

    // The bottom row: one of the invitation, the exercise offer or the end at a time.
    constexpr QPoint bottomRow{20, 160};
    hub.invitation = label(hub.panel, "Label5",
                           u" С каким разрядом хочешь познакомиться, по тому и щёлкни. "_s)
                             .colour(Qt::red)
                             .background(Qt::yellow);
    hub.invitation->move(bottomRow);

    hub.exerciseLink = hoverLink(hub.panel, "Label118",
                                 u" С разрядами познакомились. Предлагаю упражнение. "_s)
                               .colour(Qt::blue);
    look::setBackground(hub.exerciseLink, look::window);
    hub.exerciseLink->move(bottomRow);
    hub.exerciseLink->hide();

    hub.finalLine = label(hub.panel, "Label120", u"С разрядами познакомились. Щёлкни ->"_s)
                            .colour(Qt::red)
                            .hidden();
    hub.finalLine->move(bottomRow);
    hub.finalButton = button(hub.panel, "Button20", u"OK"_s).hidden();
    setBoldCaption(hub.finalButton);
    // Needs the final line in its place already, as the button is set beside it.
    placeRightOf(hub.finalButton, hub.finalLine);
    return hub;
}

} // namespace classes
