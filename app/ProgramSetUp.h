// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// The program's set-up of the application before its windows are made: the
// engine's (lesson::setUp) and the program's icon. The program and the
// start-up bench both start so.
void setUpProgram(QApplication &app);
