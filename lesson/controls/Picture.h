// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

namespace lesson {

// A picture from the program's resources (":/pictures/<name>"), stretched to
// the widget. Each picture is stored at its size and at twice its size; the
// larger is used where a screen is high-density. Each is decoded once and
// shared, on a worker thread from the moment its first widget is made, so
// that it is ready when first painted.
class Picture : public QWidget
{
    Q_OBJECT

public:
    Picture(QWidget *parent, const QString &resourceName);

    static QPixmap load(const QString &resourceName);
    // What the picture shows, in words: the title of its drawing.
    static QString title(const QString &resourceName);

    QString resourceName() const { return m_resourceName; }

    // Pictures made in `window` from now on are decoded on a worker thread
    // while the rest of the window is made, ready for its first paint.
    static void decodeAheadIn(QWidget *window);
    // Starts decoding one picture on a worker thread, for a first paint
    // or a `load` a little later.
    static void decodeAhead(const QString &resourceName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture scaled to the widget, shared by every picture of that size.
    QPixmap atOwnSize() const;

    QString m_resourceName;
};

} // namespace lesson
