// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Messages.h"

class QWidget;

namespace lesson {

// The platform's modal message box with the warning icon and one OK button.
// Returns when the pupil dismisses it (OK, Enter, Escape or the close box).
void showWarning(QWidget *parent, Message message);

} // namespace lesson
