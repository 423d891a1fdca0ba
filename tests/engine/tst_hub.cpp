// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hub panels: hover links, opening and closing sub-lessons, the counters and
// the exercise, on a fixture window shaped like the lessons' hubs.

#include "Colours.h"
#include "Driver.h"
#include "Hand.h"
#include "ScreenGeometry.h"
#include "TestMain.h"
#include "controls/Controls.h"
#include "steps/Hub.h"
#include "steps/Page.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;
using driver::background;

namespace {

// Outer sizes, window frame included: the hub shows at smallSize, a sub-lesson or the exercise at
// largeSize. The tests compare both with frameGeometry(), not size().
constexpr QSize smallSize{577, 273};
constexpr QSize largeSize{907, 605};

// A hub of three links. With `twoGroups`, the first two links form a group
// with one tick and the third counts alone, as in the declension topic.
class HubFixture : public LessonWindow
{
public:
    explicit HubFixture(bool twoGroups) : LessonWindow("HubFixture", u"Хаб"_s, look::window)
    {
        hubPanel = panel(this, "Panel1", look::infoTip).at(24, 19).size(521, 201);
        prompt = label(hubPanel, "Label5", u" Щёлкни. "_s).at(10, 170);
        exerciseLink = new HoverLink(u" Упражнение. "_s, hubPanel);
        exerciseLink->setObjectName(u"Label118"_s);
        exerciseLink->move(10, 170);
        exerciseLink->hide();
        finalLine = label(hubPanel, "Label120", u"Щёлкни ->"_s).at(10, 170).hidden();
        finalButton = button(hubPanel, "Button20", u"OK"_s).at(300, 165).hidden();
        exercisePanel = page("Panel23");
        exerciseEnd = button(exercisePanel, "Button87", u"Дальше"_s).at(700, 500);
        exercisePanel->finishOn(exerciseEnd);

        hub = new Hub(this, hubPanel, {smallSize, largeSize}, u"Разряды"_s, prompt);
        const int first = hub->addGroup(twoGroups ? 2 : 3, twoGroups ? groupTick() : nullptr);
        const int second = twoGroups ? hub->addGroup(1) : first;
        for (int i = 0; i < 3; ++i) {
            auto *link = new HoverLink(u" %1. Ссылка "_s.arg(i + 1), hubPanel);
            link->setObjectName(u"Label%1"_s.arg(i + 2));
            link->setFont(look::lessonFont());
            link->adjustSize();
            link->move(40 + 24 * i, 40 + 24 * i);
            links << link;
            Page *subLesson = page("Panel");
            pages << subLesson;
            OkButton *ok = okButton(subLesson, "BitBtn").at(700, 500);
            subLesson->finishOn(ok);
            oks << ok;
            QWidget *tick = twoGroups && i < 2 ? nullptr
                                               : picture(hubPanel, "Image", u"tick_small.png"_s)
                                                         .at(20 + 24 * i, 40 + 24 * i)
                                                         .size(17, 17)
                                                         .hidden()
                                                         .get();
            ticks << tick;
            hub->addSubLesson({.link = link,
                               .caption = u"Урок %1"_s.arg(i + 1),
                               .page = subLesson,
                               .group = i < 2 ? first : second,
                               .tick = tick,
                               .otherLinks = i == 0 ? QList<HoverLink *>{secondWayIn()}
                                                    : QList<HoverLink *>{}});
        }
        hub->setExercise({.link = exerciseLink,
                          .caption = u"Упражнение"_s,
                          .page = exercisePanel,
                          .finalLine = finalLine,
                          .finalButton = finalButton,
                          .restoresHubCaption = false});
        setOuterSize(smallSize);
    }

    // A sub-lesson's page, in the enlarged window; its button says it is done.
    Page *page(const char *name)
    {
        auto *p = new Page(this, name, {.background = look::infoTip});
        p->setGeometry(14, 12, 865, 545);
        return p;
    }

    // A second link into the first sub-lesson, set in a heading of its own.
    HoverLink *secondWayIn()
    {
        // Kept in a member as well as returned: the hub needs it for the sub-lesson, the tests to
        // hover and click it.
        otherLink = hoverLink(hubPanel, "Label75", u"первый урок"_s).at(200, 130);
        return otherLink;
    }

    // Called only for the fixture with two groups; in the other one sharedTick stays null and must
    // not be used.
    QWidget *groupTick()
    {
        sharedTick =
                picture(hubPanel, "Image4", u"tick_small.png"_s).at(5, 40).size(17, 17).hidden();
        return sharedTick;
    }

    LessonPanel *hubPanel;
    QLabel *prompt;
    HoverLink *exerciseLink;
    QLabel *finalLine;
    QPushButton *finalButton;
    Page *exercisePanel;
    QPushButton *exerciseEnd;
    Hub *hub;
    // These four lists run in parallel: index i is the same sub-lesson in each. With two groups,
    // ticks[0] and ticks[1] are null.
    QList<HoverLink *> links;
    QList<QWidget *> pages;
    QList<OkButton *> oks;
    QList<QWidget *> ticks;
    QWidget *sharedTick = nullptr;
    HoverLink *otherLink = nullptr;
};

} // namespace

class HubTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { window.reset(); }

    void openingAndClosingASubLesson();
    void exerciseOfferedAfterTheLastClose_data();
    void exerciseOfferedAfterTheLastClose();
    void hoverColoursUntilTheFreeAreaIsCrossed();
    void finishedLinkIsDeaf();
    void groupsCountSeparately_data();
    void groupsCountSeparately();
    void exerciseEndsOnTheHub();
    void keysOnTheHubPressNoHiddenButton_data();
    void keysOnTheHubPressNoHiddenButton();
    void keysInASubLessonOpenNoHiddenLink_data();
    void keysInASubLessonOpenNoHiddenLink();
    void keysAfterTheExerciseOpenNoHiddenLink_data();
    void keysAfterTheExerciseOpenNoHiddenLink();
    void secondWayInOpensColoursAndClosesWithTheLink();

private:
    // QVERIFY leaves its function with a bare return, which one returning a reference cannot do,
    // hence the lambda. If the wait fails, the test is marked as failed but the caller still gets
    // its window.
    HubFixture &make(bool twoGroups = false)
    {
        window = std::make_unique<HubFixture>(twoGroups);
        window->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(window.get())); }();
        return *window;
    }
    // Opens sub-lesson i and closes it at once, without waiting for the window to take its new
    // size. The hub must be showing and link i not yet finished.
    void finish(int i)
    {
        driver::click(window->links[i]);
        driver::click(window->oks[i]);
    }

    std::unique_ptr<HubFixture> window;
};

void HubTest::openingAndClosingASubLesson()
{
    HubFixture &w = make();
    driver::click(w.links[1]);
    // The window system may apply a size or place some time after it was asked for, so geometry is
    // polled with QTRY_COMPARE. Caption and visibility are checked directly.
    QTRY_COMPARE(w.frameGeometry().size(), largeSize);
    QTRY_COMPARE(w.frameGeometry().topLeft(), driver::centredPosition(&w));
    QCOMPARE(w.windowTitle(), u"Урок 2"_s);
    QVERIFY(!w.hubPanel->isVisible());
    QVERIFY(w.pages[1]->isVisible());

    driver::click(w.oks[1]);
    QTRY_COMPARE(w.frameGeometry().size(), smallSize);
    QTRY_COMPARE(w.frameGeometry().topLeft(), driver::centredPosition(&w));
    QCOMPARE(w.windowTitle(), u"Разряды"_s);
    QVERIFY(w.hubPanel->isVisible());
    QVERIFY(!w.pages[1]->isVisible());
    QVERIFY(!w.links[1]->isEnabled());
    QVERIFY(w.ticks[1]->isVisible());
    QVERIFY(!w.ticks[0]->isVisible());
    QCOMPARE(w.hub->counter(0), 1);
}

void HubTest::exerciseOfferedAfterTheLastClose_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("in order") << QList<int>{0, 1, 2};
    QTest::newRow("backwards") << QList<int>{2, 1, 0};
    QTest::newRow("middle first") << QList<int>{1, 2, 0};
}

// The order of closing must not matter. The loop looks before each close, so with 0, 1 and 2
// sub-lessons done the prompt still stands; the third close puts the exercise link in its place.
void HubTest::exerciseOfferedAfterTheLastClose()
{
    QFETCH(QList<int>, order);
    HubFixture &w = make();
    for (int step = 0; step < 3; ++step) {
        QVERIFY(!w.exerciseLink->isVisible());
        QVERIFY(w.prompt->isVisible());
        finish(order[step]);
    }
    QCOMPARE(w.hub->counter(0), 3);
    QVERIFY(w.exerciseLink->isVisible());
    QVERIFY(!w.prompt->isVisible());
}

// A hovered link keeps its colour when the mouse leaves it, so two can be coloured at once; only
// bare panel under the mouse clears them, and then all together.
void HubTest::hoverColoursUntilTheFreeAreaIsCrossed()
{
    HubFixture &w = make();
    QCOMPARE(background(w.links[0]), look::infoTip);

    QTest::mouseMove(w.links[0], w.links[0]->rect().center());
    QCOMPARE(background(w.links[0]), look::window);
    QTest::mouseMove(w.links[1], w.links[1]->rect().center()); // straight onto the next
    QCOMPARE(background(w.links[0]), look::window);
    QCOMPARE(background(w.links[1]), look::window);

    QTest::mouseMove(w.prompt, w.prompt->rect().center()); // a label is not free area
    QCOMPARE(background(w.links[1]), look::window);

    // The links begin at y 40 and the prompt at y 170, so (400, 20) is bare panel.
    QTest::mouseMove(w.hubPanel, QPoint(400, 20));
    QCOMPARE(background(w.links[0]), look::infoTip);
    QCOMPARE(background(w.links[1]), look::infoTip);
}

void HubTest::finishedLinkIsDeaf()
{
    HubFixture &w = make();
    finish(0);
    // Another link is coloured first, so that its losing the colour below shows the greyed link
    // acting as free area.
    QTest::mouseMove(w.links[1], w.links[1]->rect().center());
    QCOMPARE(background(w.links[1]), look::window);

    // Over the greyed link: no colour, and it counts as free panel area.
    QTest::mouseMove(w.links[0], w.links[0]->rect().center());
    QCOMPARE(background(w.links[0]), look::infoTip);
    QCOMPARE(background(w.links[1]), look::infoTip);

    driver::click(w.links[0]);
    QVERIFY(w.hubPanel->isVisible());
    QVERIFY(!w.pages[0]->isVisible());
    QCOMPARE(w.hub->counter(0), 1);
}

void HubTest::groupsCountSeparately_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("group first") << QList<int>{0, 1, 2};
    QTest::newRow("single first") << QList<int>{2, 0, 1};
}

// In the order 2, 0, 1 counter(0) goes 0, 1, 2, so the shared tick and the exercise link appear
// together at the last step. In the order 0, 1, 2 the tick is there after the second step, while
// the exercise still waits for the single link.
void HubTest::groupsCountSeparately()
{
    QFETCH(QList<int>, order);
    HubFixture &w = make(true);
    for (int step = 0; step < 3; ++step) {
        finish(order[step]);
        const bool groupDone = w.hub->counter(0) == 2;
        QCOMPARE(w.sharedTick->isVisible(), groupDone);
        QCOMPARE(w.exerciseLink->isVisible(), step == 2);
    }
    QVERIFY(w.ticks[2]->isVisible()); // the single link's tick, shown at once
}

void HubTest::exerciseEndsOnTheHub()
{
    HubFixture &w = make();
    for (int i = 0; i < 3; ++i)
        finish(i);
    driver::click(w.exerciseLink);
    QCOMPARE(w.windowTitle(), u"Упражнение"_s);
    QTRY_COMPARE(w.frameGeometry().size(), largeSize);
    QVERIFY(w.exercisePanel->isVisible());

    driver::click(w.exerciseEnd);
    QTRY_COMPARE(w.frameGeometry().size(), smallSize);
    QVERIFY(w.hubPanel->isVisible());
    QVERIFY(!w.exerciseLink->isVisible());
    QVERIFY(w.finalLine->isVisible() && w.finalButton->isVisible());
    QCOMPARE(w.windowTitle(), u"Упражнение"_s); // this hub keeps the exercise's caption
}

// Also serves the two other keyboard tests. Qt tells Return from the keypad's Enter, so both are
// tried, besides Space, which presses a focused button.
void HubTest::keysOnTheHubPressNoHiddenButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

// The last sub-lesson's OK button had the focus when it closed the
// sub-lesson, and no link was left to take it: a key pressed on the hub
// afterwards must not press that button a second time.
void HubTest::keysOnTheHubPressNoHiddenButton()
{
    QFETCH(Qt::Key, key);
    HubFixture &w = make();
    QVERIFY(driver::showActive(&w));

    for (int i = 0; i < 3; ++i)
        finish(i);
    QCOMPARE(w.hub->counter(0), 3);
    driver::hand::key(&w, key);

    QCOMPARE(w.hub->counter(0), 3);
    QVERIFY(w.hubPanel->isVisible());
    QVERIFY(w.exerciseLink->isVisible());
}

void HubTest::keysInASubLessonOpenNoHiddenLink_data()
{
    keysOnTheHubPressNoHiddenButton_data();
}

// The clicked link had the focus when it went with the hub: a key pressed in
// the sub-lesson must not open the sub-lesson once more, which would set the
// window back in the middle of the screen.
void HubTest::keysInASubLessonOpenNoHiddenLink()
{
    QFETCH(Qt::Key, key);
    HubFixture &w = make();
    QVERIFY(driver::showActive(&w));

    driver::click(w.links[1]);
    QVERIFY(w.pages[1]->isVisible());
    w.oks[1]->hide(); // as in the lessons, until the sub-lesson's end
    const QPoint movedByThePupil = w.pos() + QPoint(40, 30);
    w.move(movedByThePupil);
    QTRY_COMPARE(w.pos(), movedByThePupil);
    driver::hand::key(&w, key);
    QTest::qWait(20);

    QCOMPARE(w.pos(), movedByThePupil);
    QVERIFY(!w.focusWidget() || w.focusWidget()->isVisible());
}

void HubTest::keysAfterTheExerciseOpenNoHiddenLink_data()
{
    keysOnTheHubPressNoHiddenButton_data();
}

// Back on the hub after the exercise, the exercise link goes: a key pressed
// then must not open the exercise again through it.
void HubTest::keysAfterTheExerciseOpenNoHiddenLink()
{
    QFETCH(Qt::Key, key);
    HubFixture &w = make();
    QVERIFY(driver::showActive(&w));
    for (int i = 0; i < 3; ++i)
        finish(i);
    driver::click(w.exerciseLink);
    driver::click(w.exerciseEnd);
    QVERIFY(w.finalButton->isVisible());

    driver::hand::key(&w, key);

    QVERIFY(w.hubPanel->isVisible());
    QVERIFY(!w.exercisePanel->isVisible());
    QVERIFY(!w.focusWidget() || w.focusWidget()->isVisible());
}

void HubTest::secondWayInOpensColoursAndClosesWithTheLink()
{
    HubFixture &w = make();

    // Hovering it colours the first link, never itself.
    QTest::mouseMove(w.otherLink, w.otherLink->rect().center());
    QCOMPARE(background(w.links[0]), look::window);
    QCOMPARE(background(w.otherLink), look::infoTip);
    QTest::mouseMove(w.hubPanel, QPoint(400, 20));
    QCOMPARE(background(w.links[0]), look::infoTip);

    driver::click(w.otherLink);
    QCOMPARE(w.windowTitle(), u"Урок 1"_s);
    QVERIFY(w.pages[0]->isVisible());
    // One close greys both ways in, yet counts once: counter(0) is 1 at the end.
    driver::click(w.oks[0]);
    QVERIFY(!w.links[0]->isEnabled());
    QVERIFY(!w.otherLink->isEnabled());

    // Greyed: deaf to clicks, and the mouse over it is free panel area.
    QTest::mouseMove(w.links[1], w.links[1]->rect().center());
    QCOMPARE(background(w.links[1]), look::window);
    QTest::mouseMove(w.otherLink, w.otherLink->rect().center());
    QCOMPARE(background(w.links[1]), look::infoTip);
    driver::click(w.otherLink);
    QVERIFY(w.hubPanel->isVisible());
    QVERIFY(!w.pages[0]->isVisible());
    QCOMPARE(w.hub->counter(0), 1);
}

DRIVER_TEST_MAIN(HubTest)
#include "tst_hub.moc"
