// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class QProcessEnvironment;

// The windowing platform the program asks Qt for. Under Wayland a window
// cannot place itself, yet the lessons centre and resize their windows. Qt by
// itself prefers Wayland in a Wayland session; where that session also offers
// an X server (XWayland), the program runs on X11 instead, falling back to
// Wayland if the X server does not answer. A platform the user chose is kept:
// QT_QPA_PLATFORM, and -platform on the command line, which Qt reads after the
// environment.
namespace platform {

// The QT_QPA_PLATFORM value to use in this environment, or empty to leave
// Qt's own choice.
QByteArray preferredPlatform(const QProcessEnvironment &environment);

// Applies preferredPlatform() to this process. Call before the application
// object is created.
void preferX11UnderWayland();

} // namespace platform
