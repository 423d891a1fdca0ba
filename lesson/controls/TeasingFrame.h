// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Controls.h"

namespace lesson {

// The teasing cartoon at its own size.
inline constexpr QSize teasingCartoonSize{137, 141};

// The small frame that shows the teasing cartoon, centred in it, while a
// warning is open: made hidden, at `frame`'s size; the caller places it.
Made<LessonPanel> teasingFrame(QWidget *parent, const char *frameName, const char *imageName,
                               QSize frame, const PanelLook &look);

} // namespace lesson
