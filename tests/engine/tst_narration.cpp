// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the narrator counts as read: each window's lines once, again when
// their words change, and nothing of a window that has gone, even for a new
// window made where it was.

#include "TestMain.h"
#include "access/Narration.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cstddef>
#include <new>

using namespace Qt::StringLiterals;
using lesson::access::Narrator;

namespace {

// A window with one line, made in the place given: a window made after
// another has gone may take the very place it had.
class Window
{
public:
    Window(void *windowPlace, void *linePlace)
        : widget(new (windowPlace) QWidget), line(new (linePlace) QLabel(u"Прочитай правило."_s))
    {
        line->setParent(widget);
        widget->show();
    }
    ~Window()
    {
        line->~QLabel();
        widget->~QWidget();
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    QWidget *const widget;
    QLabel *const line;
};

template <typename T>
struct Place {
    alignas(T) std::byte bytes[sizeof(T)];
};

} // namespace

class NarrationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesReadOnceAndAgainWhenChanged();
    void aWindowGoneTakesWhatItReadWithIt();
};

void NarrationTest::linesReadOnceAndAgainWhenChanged()
{
    Narrator narrator;
    Place<QWidget> windowPlace;
    Place<QLabel> linePlace;
    Window window(&windowPlace, &linePlace);
    QCOMPARE(narrator.unreadLines(window.widget), u"Прочитай правило."_s);
    QCOMPARE(narrator.unreadLines(window.widget), QString());
    window.line->setText(u"Прочитай пример."_s);
    QCOMPARE(narrator.unreadLines(window.widget), u"Прочитай пример."_s);
}

// A window made where one that has gone was, with its line where that one's
// line was, has read nothing yet.
void NarrationTest::aWindowGoneTakesWhatItReadWithIt()
{
    Narrator narrator;
    Place<QWidget> windowPlace;
    Place<QLabel> linePlace;
    for (int i = 0; i < 2; ++i) {
        Window window(&windowPlace, &linePlace);
        QCOMPARE(narrator.unreadLines(window.widget), u"Прочитай правило."_s);
    }
}

DRIVER_TEST_MAIN(NarrationTest)
#include "tst_narration.moc"
