// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window set and the main menu: what exists at start, what each topic
// button opens and how, the completion mark, and the end of the program.

#include "Driver.h"
#include "Growth.h"
#include "MainMenu.h"
#include "ScreenGeometry.h"
#include "TestMain.h"
#include "WindowSet.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using driver::centredPosition;

// Qt Test runs init() and cleanup() around every test function and every data row, so each case
// works on its own freshly started window set. The tests act as a pupil would, through
// driver::click on the menu's buttons, and then read back visibility, geometry and enabled state.
// Functions ending in _data fill the table whose rows the function of the same name fetches.
class MainMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A new set each time keeps ticks, disabled buttons and moved windows of one case out of
        // the next.
        set = std::make_unique<WindowSet>();
        set->start();
        // Positions and sizes are compared with the window's frame included, which is only
        // dependable once the window system has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(set->mainMenu()));
    }
    void cleanup() { set.reset(); }

    void startShowsOnlyTheMenu();
    void windowsExistInOrder_data();
    void windowsExistInOrder();
    void topicButtons_data();
    void topicButtons();
    void buttonFaceFollowsTheMouse();
    void eachButtonOpensItsWindow_data();
    void eachButtonOpensItsWindow();
    void reopeningKeepsThePlace();
    void topics6And7StartSmallEveryTime_data();
    void topics6And7StartSmallEveryTime();
    void topic6KeepsItsSizeOnceGrown();
    void completionMark_data();
    void completionMark();
    void closingTheMenuEndsTheProgram_data();
    void closingTheMenuEndsTheProgram();

private:
    // Owns the menu and the lesson windows; null between cases. Pointers taken from it in a test
    // are good only until cleanup().
    std::unique_ptr<WindowSet> set;
};

void MainMenuTest::startShowsOnlyTheMenu()
{
    MainMenu *menu = set->mainMenu();
    QCOMPARE(menu->objectName(), u"Form1"_s);
    QCOMPARE(menu->windowTitle(), u"Имя прилагательное"_s);
    // Frame geometry may settle some time after the window is shown, so it is polled with
    // QTRY_COMPARE rather than read once.
    QTRY_COMPARE(menu->frameGeometry().size(), QSize(649, 516));
    QTRY_COMPARE(menu->frameGeometry().topLeft(), centredPosition(menu, {649, 516}));
    // Two numberings are in use: forms 2 to 11 are the windows beside the menu, which is Form1,
    // while topics run from 1 to 9.
    for (int form = 2; form <= 11; ++form)
        QVERIFY2(!set->form(form)->isVisible(), qPrintable(set->form(form)->objectName()));
    for (int topic = 1; topic <= 9; ++topic) {
        QVERIFY(menu->topicButton(topic)->isEnabled());
        // isVisible() is also false when a parent is hidden, but the menu is already exposed here,
        // so this shows that the tick itself is hidden.
        QVERIFY(!menu->topicTick(topic)->isVisible());
    }
}

void MainMenuTest::windowsExistInOrder_data()
{
    // Captions are compared exactly, including the space that ends those of Form3 and Form8.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");
    const QColor apricot = lesson::look::window;
    QTest::newRow("Form2") << 2 << u"Понятие о прилагательном"_s << apricot;
    QTest::newRow("Form3") << 3 << u"Разряды прилагательных по значению "_s << apricot;
    QTest::newRow("Form4") << 4 << u"Полные и краткие прилагательные"_s << apricot;
    QTest::newRow("Form5") << 5 << u"Отдохни и проверь знания"_s << apricot;
    QTest::newRow("Form6") << 6 << u"Степени сравнения прилагательных"_s << apricot;
    QTest::newRow("Form7") << 7 << u"Склонение прилагательных"_s << apricot;
    QTest::newRow("Form8") << 8 << u"Правописание Н и НН в суффиксах прилагательных "_s << apricot;
    QTest::newRow("Form9") << 9 << u"Правописание НЕ с прилагательными"_s << apricot;
    QTest::newRow("Form10") << 10 << u"Словообразование прилагательных с помощью сложения основ"_s
                            << apricot;
    // The one row with a different background; no topic button opens this form directly.
    QTest::newRow("Form11") << 11 << u"Склонение прилагательных. Упражнения."_s
                            << lesson::look::buttonFace;
}

void MainMenuTest::windowsExistInOrder()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QColor, background);
    lesson::LessonWindow *window = set->form(number);
    QCOMPARE(window->objectName(), u"Form%1"_s.arg(number));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->palette().color(QPalette::Window), background);
    // Holds for a top-level window even if it has a parent, so the lesson must not be embedded in
    // the menu.
    QVERIFY(window->isWindow());
}

void MainMenuTest::topicButtons_data()
{
    // Object names do not follow the topic numbers: topic 6 has sButton9 and Image10, topic 7 has
    // sButton6 and Image5. Look controls up by topic, not by building a name from the number.
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("tick");
    QTest::addColumn<QPoint>("tickAt");
    QTest::newRow("1") << 1 << u"sButton1"_s << u"1. Понятие о прилагательном"_s
                       << QRect(259, 24, 320, 25) << u"Image1"_s << QPoint(223, 14);
    QTest::newRow("2") << 2 << u"sButton2"_s << u"2. Разряды прилагательных по значению "_s
                       << QRect(259, 64, 320, 25) << u"Image2"_s << QPoint(223, 54);
    QTest::newRow("3") << 3 << u"sButton3"_s << u"3. Полные и краткие прилагательные"_s
                       << QRect(259, 104, 320, 25) << u"Image3"_s << QPoint(223, 94);
    QTest::newRow("4") << 4 << u"sButton4"_s << u"4. Степени сравнения прилагательных"_s
                       << QRect(259, 144, 320, 25) << u"Image4"_s << QPoint(223, 134);
    QTest::newRow("5") << 5 << u"sButton5"_s << u"5. Отдохни"_s << QRect(259, 184, 320, 25)
                       << u"Image9"_s << QPoint(223, 177);
    QTest::newRow("6") << 6 << u"sButton9"_s << u"6. Правописание НЕ с прилагательными"_s
                       << QRect(259, 224, 320, 25) << u"Image10"_s << QPoint(223, 214);
    QTest::newRow("7") << 7 << u"sButton6"_s
                       << u"7. Правописание Н и НН в суффиксах прилагательных "_s
                       << QRect(79, 264, 500, 25) << u"Image5"_s << QPoint(43, 254);
    QTest::newRow("8") << 8 << u"sButton8"_s
                       << u"8. Словообразование прилагательных с помощью сложения основ"_s
                       << QRect(79, 304, 500, 25) << u"Image7"_s << QPoint(43, 294);
    QTest::newRow("9") << 9 << u"sButton7"_s << u"9. Склонение прилагательных"_s
                       << QRect(79, 344, 500, 25) << u"Image6"_s << QPoint(43, 334);
}

void MainMenuTest::topicButtons()
{
    QFETCH(int, topic);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, tick);
    QFETCH(QPoint, tickAt);
    MainMenu *menu = set->mainMenu();
    QCOMPARE(menu->topicButton(topic)->objectName(), button);
    QCOMPARE(menu->topicButton(topic)->text(), caption);
    QCOMPARE(menu->topicButton(topic)->geometry(), geometry);
    QCOMPARE(menu->topicTick(topic)->objectName(), tick);
    // Each tick ends two pixels left of its button: for topic 1, 223 + 34 = 257 against a button
    // starting at 259; for topic 7, 43 + 34 = 77 against 79.
    QCOMPARE(menu->topicTick(topic)->geometry(), QRect(tickAt, QSize(34, 35)));
    // Topic 6 is the exception that keeps the arrow; the other eight show the hand.
    const Qt::CursorShape cursor = topic == 6 ? Qt::ArrowCursor : Qt::PointingHandCursor;
    QCOMPARE(menu->topicButton(topic)->cursor().shape(), cursor);
}

void MainMenuTest::buttonFaceFollowsTheMouse()
{
    lesson::SkinButton *button = set->mainMenu()->topicButton(1);
    // Taken before the mouse is moved, as the reference for both later pictures. The hovered and
    // disabled faces are each compared with it, not with each other.
    const QImage atRest = button->grab().toImage();
    QTest::mouseMove(button, button->rect().center());
    // The button learns of the pointer from an event, so the test waits for it before grabbing the
    // hovered face.
    QTRY_VERIFY(button->underMouse());
    const QImage hovered = button->grab().toImage();
    QVERIFY(hovered != atRest);
    QTest::mouseMove(set->mainMenu(), QPoint(5, 5));
    button->setEnabled(false);
    QVERIFY(button->grab().toImage() != atRest);
}

void MainMenuTest::eachButtonOpensItsWindow_data()
{
    // Topic and form numbers part ways from topic 1 on: topic 4 opens Form6 and topic 9 opens
    // Form7. Sizes are outer ones, frame included.
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("form");
    QTest::addColumn<QSize>("outerSize");
    QTest::newRow("1") << 1 << 2 << QSize(745, 662);
    QTest::newRow("2, small hub") << 2 << 3 << QSize(577, 273);
    QTest::newRow("3") << 3 << 4 << QSize(779, 604);
    QTest::newRow("4") << 4 << 6 << QSize(732, 592);
    QTest::newRow("5") << 5 << 5 << QSize(879, 621);
    QTest::newRow("6, small start") << 6 << 9 << QSize(736, 287);
    QTest::newRow("7, small start") << 7 << 8 << QSize(779, 323);
    QTest::newRow("8") << 8 << 10 << QSize(736, 578);
    QTest::newRow("9, small hub") << 9 << 7 << QSize(586, 350);
}

void MainMenuTest::eachButtonOpensItsWindow()
{
    QFETCH(int, topic);
    QFETCH(int, form);
    QFETCH(QSize, outerSize);
    lesson::LessonWindow *window = set->form(form);
    driver::click(set->mainMenu()->topicButton(topic));
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->frameGeometry().size(), outerSize);
    QTRY_COMPARE(window->frameGeometry().topLeft(), centredPosition(window, outerSize));
    // Runs over Form11 too, so a click must open its own window and leave the other nine hidden.
    for (int other = 2; other <= 11; ++other)
        QCOMPARE(set->form(other)->isVisible(), other == form);
}

void MainMenuTest::reopeningKeepsThePlace()
{
    lesson::LessonWindow *window = set->topicWindow(1);
    driver::click(set->mainMenu()->topicButton(1));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A place away from the centre, so that centring the window again would be noticed.
    window->move(10, 20);
    QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(10, 20));

    driver::click(set->mainMenu()->topicButton(1)); // already open: nothing moves
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(10, 20));

    window->close(); // the title bar's close box
    // The same pointer is used after closing, so close() must hide the window and not destroy it.
    // Closing is not finishing: no tick appears and the button stays enabled.
    QVERIFY(!window->isVisible());
    QVERIFY(!set->mainMenu()->topicTick(1)->isVisible());
    driver::click(set->mainMenu()->topicButton(1));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(10, 20));
    QVERIFY(set->mainMenu()->topicButton(1)->isEnabled());
}

void MainMenuTest::topics6And7StartSmallEveryTime_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QSize>("outerSize");
    QTest::newRow("6") << 6 << QSize(736, 287);
    // Topic 7 only until its lesson has grown the window (tested with the topic).
    QTest::newRow("7, not grown yet") << 7 << QSize(779, 323);
}

void MainMenuTest::topics6And7StartSmallEveryTime()
{
    QFETCH(int, topic);
    QFETCH(QSize, outerSize);
    lesson::LessonWindow *window = set->topicWindow(topic);
    driver::click(set->mainMenu()->topicButton(topic));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Both size and position are put wrong, so the next click has to restore both. Only the
    // geometry changes; the lesson itself has not moved on, which is what separates this from a
    // window its lesson has grown.
    window->setGeometry(5, 5, 700, 550); // as a lesson page makes it larger
    // Waiting here keeps a late move from arriving after the click and undoing its centring.
    QTRY_COMPARE(window->geometry().topLeft(), QPoint(5, 5));

    driver::click(set->mainMenu()->topicButton(topic));
    QTRY_COMPARE(window->frameGeometry().size(), outerSize);
    QTRY_COMPARE(window->frameGeometry().topLeft(), centredPosition(window, outerSize));
}

// Once topic 6's rules page has grown for its second block, the menu only
// shows and centres the window: starting small again would cut the page off.
void MainMenuTest::topic6KeepsItsSizeOnceGrown()
{
    lesson::LessonWindow *window = set->topicWindow(6);
    driver::click(set->mainMenu()->topicButton(6));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    growth::walkTopic6(window);
    // The width is that of the small start, 736; only the height changes, from 287 to 578.
    const QSize grown(736, 578);
    QTRY_COMPARE(window->frameGeometry().size(), grown);

    // Moved off centre first, otherwise the centring check below would pass even if the click did
    // nothing.
    window->move(5, 5);
    QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(5, 5));
    driver::click(set->mainMenu()->topicButton(6));
    QTRY_COMPARE(window->frameGeometry().topLeft(), centredPosition(window, grown));
    QCOMPARE(window->frameGeometry().size(), grown);
    // The outer size alone would not show whether the page inside kept its full height.
    QCOMPARE(driver::findControl(window, "Panel1")->height(), 519);
}

void MainMenuTest::completionMark_data()
{
    QTest::addColumn<int>("topic");
    for (int topic = 1; topic <= 9; ++topic)
        QTest::addRow("topic %d", topic) << topic;
}

void MainMenuTest::completionMark()
{
    QFETCH(int, topic);
    MainMenu *menu = set->mainMenu();
    lesson::LessonWindow *window = set->topicWindow(topic);
    driver::click(menu->topicButton(topic));
    QVERIFY(window->isVisible());

    // The signal is emitted directly, so no lesson has to be played through. The checks follow
    // without waiting, so the menu must react before the emit returns.
    Q_EMIT window->topicFinished(); // as the topic's final button does
    QVERIFY(!window->isVisible());
    QVERIFY(menu->topicTick(topic)->isVisible());
    QVERIFY(!menu->topicButton(topic)->isEnabled());
    // Finishing one topic must not tick or disable another.
    for (int other = 1; other <= 9; ++other) {
        if (other != topic) {
            QVERIFY(!menu->topicTick(other)->isVisible());
            QVERIFY(menu->topicButton(other)->isEnabled());
        }
    }

    driver::click(menu->topicButton(topic)); // a finished topic stays closed
    QVERIFY(!window->isVisible());
    QVERIFY(menu->topicTick(topic)->isVisible());
}

void MainMenuTest::closingTheMenuEndsTheProgram_data()
{
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("З а к р ы т ь") << false;
    QTest::newRow("title bar") << true;
}

void MainMenuTest::closingTheMenuEndsTheProgram()
{
    QFETCH(bool, byTitleBar);
    MainMenu *menu = set->mainMenu();
    // With two lessons left open the menu is not the last window, so closing it must end the
    // program by more than its own disappearance.
    driver::click(menu->topicButton(1));
    driver::click(menu->topicButton(5));
    // Queued to run once exec() has started, because a request to quit made before the event loop
    // runs would be lost and the loop would then not end.
    QTimer::singleShot(0, menu, [menu, byTitleBar] {
        if (byTitleBar)
            menu->close();
        else
            driver::click(menu->findChild<QWidget *>(u"sBitBtn1"_s));
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    // If the program does not end within five seconds, the loop is left with code 1, so the
    // comparison with 0 fails instead of the test hanging.
    connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0); // the event loop ends, asking nothing
    QVERIFY(!timedOut);
}

DRIVER_TEST_MAIN(MainMenuTest)
#include "tst_mainmenu.moc"
