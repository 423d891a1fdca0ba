// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/WarningBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace lesson {

namespace {

// The width a box needs for its title bar to show `caption` whole.
int captionRoom(const QString &caption)
{
    // Managers draw the caption in a bold title font of their own, commonly
    // 10 or 11 points, beside an icon and up to three buttons: room for all
    // of them keeps a short box's caption whole.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(qMax(titleFont.pointSizeF(), 11.0));
    constexpr int titleBarButtons = 4 * 32 + 2 * 16; // icon, buttons and ends
    return QFontMetrics(titleFont).horizontalAdvance(caption) + titleBarButtons;
}

} // namespace

void showWarning(QWidget *parent, Message message)
{
    QMessageBox box(QMessageBox::Warning, messageCaption(message), messageText(message),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("WarningBox"));
    // With its only button as the escape button, Escape and the close box mean OK too.
    box.setEscapeButton(QMessageBox::Ok);
    // The box sizes itself to its layout when shown; a row of nothing as wide
    // as the caption needs widens it.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(captionRoom(box.windowTitle()), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    // A desktop with no window manager (a kiosk, a bare X server) gives the
    // keyboard to no window when the box closes; where a manager has given
    // it back already, asking again changes nothing.
    if (parent)
        parent->window()->activateWindow();
}

} // namespace lesson
