// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/DragDrop.h"
#include "steps/Step.h"

namespace lesson {

// The check of a sorting exercise, judged only by the totals: exactly the
// expected number of right drops and no wrong one. A failure shows the box,
// runs the window's own failure effects and sets every counter back to 0.
class DragSorting : public Step
{
    Q_OBJECT

public:
    DragSorting(QAbstractButton *button, QList<CategoryPicture *> pictures, int expectedRight,
                Effect onRight, Effect onFailure);

    const QList<CategoryPicture *> &pictures() const { return m_pictures; }
    int expectedRight() const { return m_expected; }
    int rightTotal() const;
    int wrongTotal() const;

protected:
    bool isRight() const override;

private:
    void resetCounters();
    void orderTheKeyboardPath();

    QList<CategoryPicture *> m_pictures;
    int m_expected;
};

} // namespace lesson
