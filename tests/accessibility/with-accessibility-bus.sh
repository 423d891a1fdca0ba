#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# with-accessibility-bus.sh COMMAND...: runs COMMAND on its own session bus
# with the accessibility bus started on it, as on a desktop where a screen
# reader is on, so that Qt's accessibility bridge is active.
exec dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null || exit 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"' sh "$@"
