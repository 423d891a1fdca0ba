/*
 * Chains buttons so that a click on one runs its link's effects, hides it and shows the next, or
 * the closing widgets after the last.
 */
#include "RevealChain.h"

#include "Reveal.h"

#include <QAbstractButton>

namespace lesson {

void revealChain(const QList<ChainLink> &links, const QList<QWidget *> &shownAtEnd)
{
    for (qsizetype i = 0; i < links.size(); ++i) {
        const ChainLink &link = links.at(i);
        const QList<QWidget *> next =
                i + 1 < links.size() ? QList<QWidget *>{links.at(i + 1).button} : shownAtEnd;
        // Copies, since the click may come after `links` is gone.
        reveal(link.button, [button = link.button, effects = link.effects, next] {
            if (effects)
                effects();
            button->hide();
            for (QWidget *w : next)
                w->show();
        });
    }
}

} // namespace lesson
