// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Engine.h"

#include "access/Accessibility.h"
#include "controls/Look.h"

#if ADJECTIVE_SESSION_BUS
#include "access/SessionBus.h"
#endif

namespace lesson {

void setUp(QApplication &app)
{
#if ADJECTIVE_SESSION_BUS
    access::connectSessionBusAhead();
#endif
    look::applyTo(app);
    access::install(app);
}

} // namespace lesson
