/*
 * Ties effects to a button's clicks; giving up to the theory is one such effect.
 */
#include "Reveal.h"

#include <QAbstractButton>

namespace lesson {

void reveal(QAbstractButton *button, Effect effects)
{
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(effects));
}

void giveUpToTheory(QAbstractButton *button, QWidget *exercise, QWidget *theory,
                    QList<QWidget *> cleared)
{
    // Captures by value: the click comes after this call has returned.
    reveal(button, [=] {
        exercise->hide();
        theory->show();
        for (QWidget *field : cleared)
            clearField(field);
    });
}

} // namespace lesson
