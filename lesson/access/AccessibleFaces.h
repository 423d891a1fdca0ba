// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// How the engine's own controls show themselves to screen readers: lesson
// windows as frames, pictures as images, hub links as links, drag words as
// words to pick up, category pictures with their class and what they hold,
// answer fields read whole, and the window's announcements as notifications.
namespace lesson::access {

// The factory given to QAccessible::installFactory.
QAccessibleInterface *faceFor(const QString &className, QObject *object);

} // namespace lesson::access
