// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallSite.h"

#include <QString>

class QComboBox;

namespace driver {

// Opens the drop-down list with a click on its arrow, steps to `item` with
// the arrow keys and takes it with Enter, as a pupil who knows the keys does
// (the list ignores a click on an item so soon after the one that opened
// it). Fails the test at the caller's line when the item is not offered,
// the list does not open or close, or the item is not the one shown after.
void pickFromList(QComboBox *list, const QString &item, CallSite caller = CallSite::current());

} // namespace driver
