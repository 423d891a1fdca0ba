// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace driver {

// The text a pupil reads on a control: a label's, a field's, a button's, the
// chosen text of a drop-down list, a group box's title; empty for anything
// else, and for no control at all.
QString textOf(const QWidget *control);

} // namespace driver
