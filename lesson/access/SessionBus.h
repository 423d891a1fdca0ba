// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lesson::access {

// Qt asks the session bus whether a screen reader listens when the first
// control gets its text, and waits for the answer; connecting, and starting
// a bus where the session has none, takes milliseconds. Called as the
// application starts, this opens the connection on a worker thread, while
// the look and the first window are made. Does nothing on a platform whose
// accessibility does not go over the bus.
void connectSessionBusAhead();

} // namespace lesson::access
