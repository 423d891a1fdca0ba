// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/DragSorting.h"

#include <QAbstractButton>

#include <algorithm>
#include <numeric>
#include <utility>

namespace lesson {

// Judges a sorting exercise from the drop counters that the pictures keep, adding them up afresh
// at each check. Construction also sets the tab order, so the words and the button must already be
// in their window by then. A failed check returns the pictures' counters to their start, and the
// next attempt is counted anew.
DragSorting::DragSorting(QAbstractButton *button, QList<CategoryPicture *> pictures,
                         int expectedRight, Effect onRight, Effect onFailure)
    : Step(button,
           {.message = Message::MistakesRepeat,
            .afterwards =
                    [this, onFailure = std::move(onFailure)] {
                        // Runs before the reset, so the failure effects can still read the totals
                        // of this attempt.
                        if (onFailure)
                            onFailure();
                        resetCounters();
                    }},
           std::move(onRight)),
      m_pictures(std::move(pictures)), m_expected(expectedRight)
{
    orderTheKeyboardPath();
}

void DragSorting::orderTheKeyboardPath()
{
    // The words in reading order, then the pictures, then the check.
    QWidget *window = button()->window();
    QList<QWidget *> path;
    for (DragWord *word : window->findChildren<DragWord *>())
        path.append(word);
    // Window coordinates make words with different parents comparable.
    auto readingPlace = [window](const QWidget *w) {
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        // Height decides first: a word at x 300, y 40 comes before one at x 10, y 41.
        return std::pair(at.y(), at.x());
    };
    std::stable_sort(path.begin(), path.end(), [&](const QWidget *a, const QWidget *b) {
        return readingPlace(a) < readingPlace(b);
    });
    for (CategoryPicture *picture : std::as_const(m_pictures))
        path.append(picture);
    path.append(button());
    // Each call links one neighbouring pair, so going from front to back chains the whole path.
    for (qsizetype i = 1; i < path.size(); ++i)
        QWidget::setTabOrder(path[i - 1], path[i]);
}

int DragSorting::rightTotal() const
{
    return std::accumulate(m_pictures.cbegin(), m_pictures.cend(), 0,
                           [](int sum, const CategoryPicture *p) { return sum + p->rightDrops(); });
}

int DragSorting::wrongTotal() const
{
    return std::accumulate(m_pictures.cbegin(), m_pictures.cend(), 0,
                           [](int sum, const CategoryPicture *p) { return sum + p->wrongDrops(); });
}

bool DragSorting::isRight() const
{
    // Both tests are needed: with 8 expected, 8 right drops and 1 wrong fail, and so do 7 right
    // and none wrong.
    return rightTotal() == m_expected && wrongTotal() == 0;
}

void DragSorting::resetCounters()
{
    for (CategoryPicture *p : std::as_const(m_pictures))
        p->resetCounters();
}

} // namespace lesson
