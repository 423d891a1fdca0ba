// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/TeasingFrame.h"

using namespace Qt::StringLiterals;

namespace lesson {

// Builds a hidden panel with the cartoon as its child and returns the panel still in its builder,
// so that the caller can go on to place it.
Made<LessonPanel> teasingFrame(QWidget *parent, const char *frameName, const char *imageName,
                               QSize frame, const PanelLook &look)
{
    auto made = panel(parent, frameName, look.background, look.outer, look.inner, look.bevelWidth)
                        .size(frame.width(), frame.height())
                        .hidden();
    // Half the leftover goes on each side: a frame 161 wide leaves 24, so x is 12. An odd leftover
    // puts its extra pixel right or below.
    picture(made.get(), imageName, u"teasing_boy.png"_s)
            .size(teasingCartoonSize.width(), teasingCartoonSize.height())
            .at((frame.width() - teasingCartoonSize.width()) / 2,
                (frame.height() - teasingCartoonSize.height()) / 2);
    return made;
}

} // namespace lesson
