// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lesson {

class FrameSource;

// The frame source of an application on X11: the window manager's
// _NET_FRAME_EXTENTS, read from the X server, with its changes. nullptr when
// the application runs on another platform. Built only where the system has
// X11.
FrameSource *makeX11FrameSource();

} // namespace lesson
