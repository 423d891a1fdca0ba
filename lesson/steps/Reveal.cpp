// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/Reveal.h"

#include <QAbstractButton>

namespace lesson {

void reveal(QAbstractButton *button, Effect effects)
{
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(effects));
}

void giveUpToTheory(QAbstractButton *button, QWidget *exercise, QWidget *theory,
                    QList<QWidget *> cleared)
{
    reveal(button, [=] {
        // The pressed button goes with the page: nothing is shown yet that
        // could take the focus, which would stay on the button out of sight.
        hideWithoutPassingFocus({exercise});
        theory->show();
        for (QWidget *field : cleared)
            clearField(field);
    });
}

} // namespace lesson
