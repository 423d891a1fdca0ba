// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Qt 6.4 has no announcement event; a notification that shows is what a
// screen reader speaks.
namespace lesson {

// A window's voice: an invisible notification, shown anew with each text.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *window);

    QString text() const { return m_text; }
    void say(const QString &text);

    // The window's own, made on first use.
    static Announcement *of(QWidget *window);

private:
    QString m_text;
};

} // namespace lesson
