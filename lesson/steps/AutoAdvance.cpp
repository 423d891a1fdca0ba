// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/AutoAdvance.h"

#include <QLineEdit>

namespace lesson {

// Watches the field's text for as long as the field lives, and moves the focus at one exact
// length; a longer text does nothing.
void autoAdvance(QLineEdit *field, int length, QWidget *target, bool showTarget)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [=](const QString &text) {
        if (text.size() != length)
            return;
        // Text set by code counts too, since textChanged also fires for setText.
        if (showTarget)
            target->show();
        target->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace lesson
