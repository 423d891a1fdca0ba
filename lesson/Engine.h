// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace lesson {

// Makes the application ready for lessons, once, before any window: the
// look (style, palette, fonts) and what screen readers and the keyboard are
// given (accessible faces, lines read out, the focus kept on a visible
// control). A second call does nothing more.
void setUp(QApplication &app);

} // namespace lesson
