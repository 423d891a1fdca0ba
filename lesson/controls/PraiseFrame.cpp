// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/PraiseFrame.h"

#include "controls/Look.h"

using namespace Qt::StringLiterals;

namespace lesson {

Made<LessonPanel> praiseFrame(QWidget *parent, const char *frameName, const char *imageName)
{
    auto made = panel(parent, frameName, look::infoTip).size(424, 163).hidden();
    // Set in from the panel's edges so its pale colour shows around the picture: 13 pixels left,
    // 14 right, 11 above and below.
    picture(made.get(), imageName, u"fireworks.jpg"_s).at(13, 11).size(397, 141);
    return made;
}

} // namespace lesson
