// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Announcement.h"

using namespace Qt::StringLiterals;

namespace lesson {

Announcement::Announcement(QWidget *window) : QWidget(window)
{
    setObjectName(u"qt_announcement"_s);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1); // nothing is drawn; a screen reader needs it showing
    hide();
}

void Announcement::say(const QString &text)
{
    if (text.isEmpty())
        return;
    // Hidden and shown again, so that the same words are spoken twice too.
    hide();
    m_text = text;
    show();
}

Announcement *Announcement::of(QWidget *window)
{
    window = window->window();
    auto *own = window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
    return own ? own : new Announcement(window);
}

} // namespace lesson
