// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Picture.h"

#include <QLabel>

namespace lesson {

// A word of a text that can be dragged onto a category picture. Pressing and
// moving starts the drag at once; the word itself never moves. Its category
// code is data only, never shown; a word may have none, and then never matches.
//
// Without dragging: a click, Space or Enter picks the word up (one picked word
// a window, shown framed); a second press or Escape puts it down, and a
// category picture pressed next takes it as if it had been dropped there.
class DragWord : public QLabel
{
    Q_OBJECT

public:
    DragWord(const QString &word, QString categoryCode, QWidget *parent);

    QString categoryCode() const { return m_code; }

    bool isPicked() const { return m_picked; }
    // Picks the word up or puts it down, and says so to a screen reader.
    void setPicked(bool picked);
    // The word picked up in `window`, if any.
    static DragWord *pickedIn(const QWidget *window);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class CategoryPicture;
    void change(bool picked);
    // Placed on a picture, which says so.
    void putDownUnheard();

    QString m_code;
    bool m_pressed = false;
    bool m_picked = false;
};

// A picture that accepts every drag and counts the words of its own window
// dropped on it: right when the word's code equals its own, wrong otherwise.
// Nothing is shown; a screen reader hears each word placed, and the picture
// names its class (the label whose buddy it is) and the words it holds: each
// word where it was placed last, though every drop is counted.
class CategoryPicture : public Picture
{
    Q_OBJECT

public:
    CategoryPicture(QWidget *parent, const QString &resourceName, QString categoryCode);

    QString categoryCode() const { return m_code; }
    int rightDrops() const { return m_right; }
    int wrongDrops() const { return m_wrong; }
    void resetCounters();

    // The window's picked word placed here, as by a drop; nothing if none is picked.
    void placePickedWord();

    // For a screen reader: the class and the picture ("притяжательные,
    // Корзинка"), said when a word is placed, and the words it holds.
    QString spokenName() const;
    QString spokenContents() const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // A click, Space or Enter places the window's picked word here.
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void take(const DragWord *word);

    QString m_code;
    int m_right = 0;
    int m_wrong = 0;
    QStringList m_held;
};

} // namespace lesson
