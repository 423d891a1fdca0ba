// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

namespace lesson {

// The shaded button of the main menu and of the class buttons: a grey-to-white
// face blended with the panel behind it, a banded tinted face under the mouse,
// faded when disabled.
class SkinButton : public QAbstractButton
{
    Q_OBJECT

public:
    SkinButton(QWidget *parent, const QString &caption, const QColor &hoverTint);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter presses it too, as it does a focused push button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_hoverTint;
};

} // namespace lesson
