// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Engine.h"

#include "access/Accessibility.h"
#include "controls/Look.h"

namespace lesson {

void setUp(QApplication &app)
{
    look::applyTo(app);
    access::install(app);
}

} // namespace lesson
