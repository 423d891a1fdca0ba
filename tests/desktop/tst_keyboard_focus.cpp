// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard goes on a real desktop (with-wm.sh), with a window
// manager or none, as the X server has it: to the menu at start, to a lesson
// window opened from it, and back to the lesson window when a box closes.

#include "Driver.h"
#include "MainMenu.h"
#include "TestMain.h"
#include "WindowSet.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The X window that has the keyboard, asked on a connection of our own.
xcb_window_t keyboardFocus(xcb_connection_t *connection)
{
    auto *reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_NONE);
    free(reply);
    return focus;
}

} // namespace

class KeyboardFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuHasTheKeyboardAtStart();
    void lessonWindowOpensWithTheKeyboard();
    void boxGivesTheKeyboardBack_data();
    void boxGivesTheKeyboardBack();

private:
    // Waits until the X server and the program both give `window` the keyboard.
    void expectKeyboardIn(QWidget *window);

    xcb_connection_t *server = nullptr;
    std::unique_ptr<WindowSet> set;
};

void KeyboardFocusTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == u"xcb"_s, "runs on an X server");
    server = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(server));
}

void KeyboardFocusTest::cleanupTestCase()
{
    xcb_disconnect(server);
}

void KeyboardFocusTest::init()
{
    set = std::make_unique<WindowSet>();
    set->start();
    QVERIFY(QTest::qWaitForWindowExposed(set->mainMenu()));
}

void KeyboardFocusTest::cleanup()
{
    set.reset();
    QVERIFY(!QApplication::activeModalWidget());
}

void KeyboardFocusTest::expectKeyboardIn(QWidget *window)
{
    const auto id = xcb_window_t(window->winId());
    QTRY_COMPARE_WITH_TIMEOUT(keyboardFocus(server), id, 8000);
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void KeyboardFocusTest::menuHasTheKeyboardAtStart()
{
    expectKeyboardIn(set->mainMenu());
}

void KeyboardFocusTest::lessonWindowOpensWithTheKeyboard()
{
    expectKeyboardIn(set->mainMenu());
    driver::click(set->mainMenu()->topicButton(1));
    expectKeyboardIn(set->topicWindow(1));
}

void KeyboardFocusTest::boxGivesTheKeyboardBack_data()
{
    using Dismiss = driver::BoxCatcher::Dismiss;
    QTest::addColumn<Dismiss>("how");
    QTest::newRow("OK") << Dismiss::OkButton;
    QTest::newRow("Enter") << Dismiss::Enter;
    QTest::newRow("Escape") << Dismiss::Escape;
}

// A wrong answer in topic 1: the box empties the field; once it closes the
// keyboard is in the field again, where the pupil goes on typing.
void KeyboardFocusTest::boxGivesTheKeyboardBack()
{
    QFETCH(driver::BoxCatcher::Dismiss, how);
    expectKeyboardIn(set->mainMenu());
    driver::click(set->mainMenu()->topicButton(1));
    lesson::LessonWindow *topic1 = set->topicWindow(1);
    expectKeyboardIn(topic1);
    QWidget *field = topic1->control("Edit1");
    driver::type(field, u"где?"_s);
    {
        driver::BoxCatcher boxes({}, how);
        driver::click(topic1->control("Button1"));
        QCOMPARE(boxes.count(), 1);
    }
    expectKeyboardIn(topic1);
    QCOMPARE(QApplication::focusWidget(), field);
}

DRIVER_TEST_MAIN(KeyboardFocusTest)
#include "tst_keyboard_focus.moc"
