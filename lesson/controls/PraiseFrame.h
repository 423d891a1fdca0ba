// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Controls.h"

namespace lesson {

// The praise for a definition written right: the fireworks picture in its
// pale frame, made hidden; the caller places it.
Made<LessonPanel> praiseFrame(QWidget *parent, const char *frameName, const char *imageName);

} // namespace lesson
