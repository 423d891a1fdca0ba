// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Controls.h"
#include "controls/Placement.h"

#include <QRect>

// What the pages of the classes window share in their layout.
namespace classes {

// Every lesson page of the enlarged window: sub-lessons and the exercise.
inline constexpr QRect pageGeometry{14, 12, 865, 545};

} // namespace classes
