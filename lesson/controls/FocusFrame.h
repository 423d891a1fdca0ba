// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace lesson {

// Draws the keyboard focus frame on a control that paints itself, while it has the focus.
void paintFocusFrame(QWidget *control);

} // namespace lesson
