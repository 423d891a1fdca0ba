// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;
class QWidget;

namespace lesson {

// The moment the field holds exactly `length` characters (typed, deleted back
// to it or pasted), the focus jumps to the target, shown first if asked.
void autoAdvance(QLineEdit *field, int length, QWidget *target, bool showTarget = false);

} // namespace lesson
