// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageLayout.h"

#include <QWidget>

using namespace Qt::StringLiterals;

// Gathers the page's visible direct children, noting those that leave the inner area, then
// compares every pair of them for overlap. The page must itself be on screen, since children of a
// hidden page aren't visible and would yield no faults.
QStringList layoutFaults(const QWidget *page, const QList<std::pair<QString, QString>> &overlaid)
{
    constexpr int bevel = 4;
    // A page of 200 by 100 leaves 192 by 92, starting at 4, 4.
    const QRect inside = page->rect().marginsRemoved({bevel, bevel, bevel, bevel});
    QList<QWidget *> shown;
    QStringList faults;
    for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        if (!inside.contains(w->geometry()))
            faults.append(w->objectName() + u" reaches out of the page"_s);
        shown.append(w);
    }
    const auto allowed = [&](const QWidget *a, const QWidget *b) {
        return overlaid.contains({a->objectName(), b->objectName()}) ||
                overlaid.contains({b->objectName(), a->objectName()});
    };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Starting after i meets each pair once, so allowed has to look for both orders.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget *a = shown[i];
            const QWidget *b = shown[j];
            if (a->geometry().intersects(b->geometry()) && !allowed(a, b))
                faults.append(a->objectName() + u" covers "_s + b->objectName());
        }
    }
    return faults;
}
