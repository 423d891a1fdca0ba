// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/RevealChain.h"

#include "steps/Reveal.h"

#include <QAbstractButton>

#include <algorithm>

namespace lesson {

void revealChain(const QList<ChainLink> &links, const QList<QWidget *> &shownAtEnd)
{
    for (qsizetype i = 0; i < links.size(); ++i) {
        const ChainLink &link = links.at(i);
        const QList<QWidget *> next =
                i + 1 < links.size() ? QList<QWidget *>{links.at(i + 1).button} : shownAtEnd;
        reveal(link.button, [button = link.button, effects = link.effects, next] {
            if (effects)
                effects();
            button->hide();
            for (QWidget *w : next)
                w->show();
            // With nothing else shown to pass it to, the button kept the focus
            // out of sight, where a key would press it again, or let it go:
            // the next button takes it, so the keyboard walks on through the list.
            QWidget *focused = button->window()->focusWidget();
            if (!focused || focused == button) {
                const auto taker = std::find_if(next.cbegin(), next.cend(), [](QWidget *w) {
                    return w->focusPolicy() & Qt::TabFocus;
                });
                if (taker != next.cend())
                    focus(*taker);
                else
                    button->clearFocus();
            }
        });
    }
}

} // namespace lesson
