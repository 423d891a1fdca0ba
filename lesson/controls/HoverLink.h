// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace lesson {

// A label used as a link: a hand cursor, a click, and mouse moves reported.
// It takes the keyboard focus too; Space or Enter opens it like a click.
class HoverLink : public QLabel
{
    Q_OBJECT

public:
    explicit HoverLink(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void hovered();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lesson
