// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DropDown.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace driver {

// Picks an item through the opened popup, checking each stage before the next: item offered, popup
// open, row reached, popup closed, text shown. The first stage that fails reports at the caller's
// line and ends the attempt. The row is looked up before the click because the arrow keys are
// steered by it.
void pickFromList(QComboBox *list, const QString &item, CallSite caller)
{
    const QByteArray name = list->objectName().toLatin1();
    const int index = list->findText(item);
    if (index < 0) {
        caller.fail(name + " does not offer " + item.toUtf8());
        return;
    }
    // Eight pixels in from the right edge at half height: (92, 10) on a list of 100 by 20.
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier,
                      QPoint(list->width() - 8, list->height() / 2));
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitForWindowExposed(view->window())) {
        caller.fail(name + " does not open");
        return;
    }
    // From row 0 to row 3 this takes three Down presses; with no current row (-1) it also starts
    // with Down. The guard allows count() + 1 presses, so the loop ends even if the keys cannot
    // reach the row.
    for (int guard = 0; view->currentIndex().row() != index && guard <= list->count(); ++guard)
        QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    if (view->currentIndex().row() != index) {
        caller.fail(name + ": the arrow keys do not reach " + item.toUtf8());
        return;
    }
    QTest::keyClick(view, Qt::Key_Return);
    if (!QTest::qWaitFor([view] { return !view->window()->isVisible(); })) {
        caller.fail(name + " does not close");
        return;
    }
    if (list->currentText() != item)
        caller.fail(name + " shows " + list->currentText().toUtf8() + ", not " + item.toUtf8());
}

} // namespace driver
