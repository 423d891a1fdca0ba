// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The classes window as a whole: its hub, the walk through the three
// sub-lessons and the exercise to the completion mark, the counter in any
// order, the hub links' hover and greying, and the recaps' look back at topic 1.

#include "Pupil.h"

#include "Colours.h"
#include "MainMenu.h"
#include "ScreenGeometry.h"
#include "TestMain.h"
#include "WindowSet.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace topic2;
using driver::background;
using driver::centredPosition;

// Lets SubLesson be stored in a QVariant, which the data columns and QFETCH rely on. The macro has
// to stand at global scope, outside any namespace, and ahead of those uses.
Q_DECLARE_METATYPE(topic2::SubLesson)

namespace {

// Compared with frameGeometry(), so it includes the window's frame and title bar.
constexpr QSize hubSize{577, 273};
// Shared by the sub-lessons and the exercise.
constexpr QSize lessonSize{907, 605};

// Also used where order is irrelevant, simply to visit all three sub-lessons.
const SubLesson inLessonOrder[] = {SubLesson::Possessive, SubLesson::Qualitative,
                                   SubLesson::Relative};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. init() and cleanup() surround every row, so no progress carries over from one row to
// the next.
class HubTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { pupil = std::make_unique<Pupil>(); }
    // Destroys the pupil here, before the next init() builds another, so two never exist at once.
    void cleanup() { pupil.reset(); }

    void wholeTopicInLessonOrder();
    void exerciseOfferedExactlyAfterTheThird_data();
    void exerciseOfferedExactlyAfterTheThird();
    void hoverColoursUntilTheFreeAreaIsCrossed();
    void finishedLinkIsGreyedAndDeaf();
    void recapLooksBackAtTopicOne_data();
    void recapLooksBackAtTopicOne();
    void closingTheWindowKeepsTheLesson();

private:
    // Kept out of the slots section, otherwise Qt Test would try to run it as a test.
    void expectHub(int finished);

    std::unique_ptr<Pupil> pupil;
};

// The hub after `finished` sub-lessons, each of them in lesson order.
void HubTest::expectHub(int finished)
{
    lesson::LessonWindow *w = pupil->form3();
    // Size and position are polled, because a window's geometry can settle a little after the
    // change that caused it.
    QTRY_COMPARE(w->frameGeometry().size(), hubSize);
    QTRY_COMPARE(w->frameGeometry().topLeft(), centredPosition(w));
    QVERIFY(pupil->visible("Panel1"));
    // Label5 and the exercise's offer, Label118, trade places at the third sub-lesson: with 2
    // finished only Label5 shows, with 3 only Label118.
    QCOMPARE(pupil->visible("Label5"), finished < 3);
    QCOMPARE(pupil->visible("Label118"), finished == 3);
}

// Checks the state between the steps as well as at the end, which is why it uses the short walks
// and not finish().
void HubTest::wholeTopicInLessonOrder()
{
    STEP(pupil->openFromMenu());
    lesson::LessonWindow *w = pupil->form3();
    // The title ends in a space when the topic is first opened, so hubCaption, which has none,
    // would not match. After a sub-lesson the title is compared with hubCaption.
    QCOMPARE(w->windowTitle(), u"Разряды прилагательных по значению "_s);
    STEP(expectHub(0));

    for (int i = 0; i < 3; ++i) {
        const SubLesson s = inLessonOrder[i];
        const Frame &f = frame(s);
        STEP(pupil->openSubLesson(s));
        QTRY_COMPARE(w->frameGeometry().size(), lessonSize);
        QTRY_COMPARE(w->frameGeometry().topLeft(), centredPosition(w));
        QCOMPARE(w->windowTitle(), f.caption);
        QVERIFY(!pupil->visible("Panel1"));
        QVERIFY(pupil->visible(f.page));
        QVERIFY(pupil->visible(f.recapYes));
        // The fields appear only after the "Да".
        QVERIFY(!pupil->visible(f.recapFirst));

        // The sub-lesson is already open, so this walk has just the "Да" and the definition of
        // topic 1 left to do.
        STEP(pupil->passRecap(s));
        for (const char *field : {f.recapFirst, f.recapSecond}) {
            auto *e = pupil->control<QLineEdit>(field);
            // A right answer locks both fields and gives them the window's colour, so they read as
            // plain text.
            QVERIFY(e->isReadOnly());
            QCOMPARE(e->palette().color(QPalette::Base), lesson::look::window);
        }
        // The two lines end up 32 pixels apart, at 24 and 56 within their parent.
        QCOMPARE(pupil->control(f.recapFirst)->y(), 24);
        QCOMPARE(pupil->control(f.recapSecond)->y(), 56);
        QVERIFY(pupil->visible(f.recapNext));
        QVERIFY(!pupil->visible(f.recapCheck));

        STEP(pupil->workThrough(s));
        QVERIFY(pupil->visible(f.definition));
        QVERIFY(!pupil->visible(f.page));
        // The pupil can start typing the definition without clicking into it.
        QCOMPARE(pupil->focused(), pupil->control(f.definitionFirst));

        STEP(pupil->passDefinition(s));
        QVERIFY(pupil->visible(f.ok));
        QVERIFY(!pupil->visible(f.definitionCheck));
        for (const char *field : {f.definitionFirst, f.definitionSecond}) {
            auto *e = pupil->control<QLineEdit>(field);
            QVERIFY(e->isReadOnly());
            // The locked definition takes the tip colour, unlike the recap's fields, which take
            // the window colour.
            QCOMPARE(e->palette().color(QPalette::Base), lesson::look::infoTip);
        }

        // The last one by Enter: the OK button is the window's default button.
        if (i == 2)
            driver::pressKey(pupil->control(f.definitionSecond), Qt::Key_Return);
        else
            STEP(pupil->click(f.ok));
        // With i at 2 this expects 3 finished, so the same call also checks that the exercise is
        // now offered. The OK was pressed without the walker, which does no harm as this
        // sub-lesson is not walked again.
        STEP(expectHub(i + 1));
        QCOMPARE(w->windowTitle(), hubCaption);
        QVERIFY(pupil->visible(f.tick));
        QVERIFY(!pupil->control(f.link)->isEnabled());
        QVERIFY(!pupil->visible(f.definition));
    }

    STEP(pupil->pass(ExerciseStep::Open));
    QTRY_COMPARE(w->frameGeometry().size(), lessonSize);
    QCOMPARE(w->windowTitle(), exerciseCaption);
    QVERIFY(pupil->visible("Panel23"));
    QCOMPARE(pupil->focused(), pupil->control("Edit28"));

    // Works through the three lists and their reasons, and stops before the "Ok" so that Label127
    // can be checked first.
    STEP(pupil->walkTo(ExerciseStep::BackToHub));
    QVERIFY(pupil->visible("Label127"));
    STEP(pupil->pass(ExerciseStep::BackToHub));
    QTRY_COMPARE(w->frameGeometry().size(), hubSize);
    QTRY_COMPARE(w->frameGeometry().topLeft(), centredPosition(w));
    QCOMPARE(w->windowTitle(), exerciseCaption); // kept on the hub after the exercise
    QVERIFY(!pupil->visible("Panel23"));
    // The offer is gone although three sub-lessons are finished, so expectHub(3) would not fit the
    // hub at this point.
    QVERIFY(!pupil->visible("Label118"));
    QVERIFY(pupil->visible("Label120"));
    QVERIFY(pupil->visible("Button20"));

    MainMenu *menu = pupil->windows().mainMenu();
    // Checked before the final button too, which shows that the mark comes from Finish and not
    // from the exercise itself.
    QVERIFY(!menu->topicTick(2)->isVisible());
    STEP(pupil->pass(ExerciseStep::Finish));
    QVERIFY(!w->isVisible());
    QVERIFY(menu->topicTick(2)->isVisible());
    QVERIFY(!menu->topicButton(2)->isEnabled());
    // The whole topic, answered correctly, raises no message box.
    QCOMPARE(pupil->boxes().count(), 0);
}

// These orders end with the qualitative and the possessive sub-lesson, and the walk in lesson
// order ends with the relative one, so each of the three comes last once.
void HubTest::exerciseOfferedExactlyAfterTheThird_data()
{
    QTest::addColumn<QList<SubLesson>>("order");
    QTest::newRow("relative, possessive, qualitative")
            << QList<SubLesson>{SubLesson::Relative, SubLesson::Possessive, SubLesson::Qualitative};
    QTest::newRow("qualitative, relative, possessive")
            << QList<SubLesson>{SubLesson::Qualitative, SubLesson::Relative, SubLesson::Possessive};
}

void HubTest::exerciseOfferedExactlyAfterTheThird()
{
    QFETCH(QList<SubLesson>, order);
    STEP(pupil->openFromMenu());
    for (int i = 0; i < 3; ++i) {
        STEP(pupil->finish(order[i]));
        STEP(expectHub(i + 1));
        for (SubLesson s : inLessonOrder) {
            // Take the order relative, possessive, qualitative with i at 1: the positions are 0, 1
            // and 2, so the first two count as done and the qualitative one does not. An order
            // must name all three, as indexOf() gives -1 for a missing one and that would count as
            // done.
            const bool done = order.indexOf(s) <= i;
            QCOMPARE(pupil->visible(frame(s).tick), done);
            QCOMPARE(pupil->control(frame(s).link)->isEnabled(), !done);
        }
    }
    QCOMPARE(pupil->boxes().count(), 0);
}

// A link keeps its colour after the mouse has left it; only crossing the panel's free area resets
// the links.
void HubTest::hoverColoursUntilTheFreeAreaIsCrossed()
{
    STEP(pupil->openFromMenu());
    pupil->moveMenuAside();
    QWidget *possessive = pupil->control("Label2");
    QWidget *qualitative = pupil->control("Label3");
    QWidget *relative = pupil->control("Label4");
    QWidget *hub = pupil->control("Panel1");
    for (QWidget *link : {possessive, qualitative, relative})
        QCOMPARE(background(link), lesson::look::infoTip);

    QTest::mouseMove(possessive);
    QCOMPARE(background(possessive), lesson::look::window);
    QCOMPARE(background(qualitative), lesson::look::infoTip);

    QTest::mouseMove(qualitative); // straight onto the next link
    // Still coloured, because the mouse went from link to link without touching free area.
    QCOMPARE(background(possessive), lesson::look::window);
    QCOMPARE(background(qualitative), lesson::look::window);

    QTest::mouseMove(pupil->control("Label1")); // the heading is no free area
    QCOMPARE(background(qualitative), lesson::look::window);

    // A point 10 pixels in from the right edge at half height, taken as free area; all the links
    // lose their colour together.
    QTest::mouseMove(hub, QPoint(hub->width() - 10, hub->height() / 2));
    for (QWidget *link : {possessive, qualitative, relative})
        QCOMPARE(background(link), lesson::look::infoTip);

    // A link clicked while coloured comes back coloured, until the free area.
    QTest::mouseMove(relative);
    STEP(pupil->finish(SubLesson::Relative));
    STEP(expectHub(1));
    // The link is disabled by now, yet it keeps the colour it had when it was clicked.
    QCOMPARE(background(relative), lesson::look::window);
    QTest::mouseMove(hub, QPoint(hub->width() - 12, 12));
    QCOMPARE(background(relative), lesson::look::infoTip);
}

void HubTest::finishedLinkIsGreyedAndDeaf()
{
    STEP(pupil->openFromMenu());
    pupil->moveMenuAside();
    STEP(pupil->finish(SubLesson::Possessive));
    STEP(expectHub(1));
    lesson::LessonWindow *w = pupil->form3();
    QWidget *finished = pupil->control("Label2");
    QWidget *open = pupil->control("Label3");
    QVERIFY(!finished->isEnabled());

    // Hover: the greyed link is not coloured, and counts as free panel area.
    QTest::mouseMove(open);
    QCOMPARE(background(open), lesson::look::window);
    // Moving from an open link onto the greyed one resets the open link, just as free area would.
    QTest::mouseMove(finished);
    QCOMPARE(background(finished), lesson::look::infoTip);
    QCOMPARE(background(open), lesson::look::infoTip);

    // Click: nothing opens again.
    driver::click(finished);
    // Title, size and both panels are compared, since opening a sub-lesson changes every one of
    // them.
    QCOMPARE(w->windowTitle(), hubCaption);
    QCOMPARE(w->frameGeometry().size(), hubSize);
    QVERIFY(pupil->visible("Panel1"));
    QVERIFY(!pupil->visible("Panel2"));
}

// The first six rows pair each sub-lesson with both ways of looking back while topic 1 is
// unfinished. The last two repeat each way once with topic 1 finished, when its menu button is
// disabled.
void HubTest::recapLooksBackAtTopicOne_data()
{
    QTest::addColumn<SubLesson>("subLesson");
    QTest::addColumn<bool>("givingUp"); // "Сдаюсь" with the fields, otherwise "Нет"
    QTest::addColumn<bool>("topicOneFinished");
    QTest::newRow("possessive, no") << SubLesson::Possessive << false << false;
    QTest::newRow("possessive, give up") << SubLesson::Possessive << true << false;
    QTest::newRow("qualitative, no") << SubLesson::Qualitative << false << false;
    QTest::newRow("qualitative, give up") << SubLesson::Qualitative << true << false;
    QTest::newRow("relative, no") << SubLesson::Relative << false << false;
    QTest::newRow("relative, give up") << SubLesson::Relative << true << false;
    QTest::newRow("topic 1 finished, no") << SubLesson::Qualitative << false << true;
    QTest::newRow("topic 1 finished, give up") << SubLesson::Relative << true << true;
}

void HubTest::recapLooksBackAtTopicOne()
{
    QFETCH(SubLesson, subLesson);
    QFETCH(bool, givingUp);
    QFETCH(bool, topicOneFinished);
    const Frame &f = frame(subLesson);
    // Form 2 is the window of topic 1; the topic under test lives in form3().
    lesson::LessonWindow *topicOne = pupil->windows().form(2);
    MainMenu *menu = pupil->windows().mainMenu();
    if (topicOneFinished) {
        // Topic 1's final button, as its last step presses it.
        driver::click(menu->topicButton(1));
        // Qt signals are public, so the test can emit this one itself and need not work through
        // topic 1.
        Q_EMIT topicOne->topicFinished();
        QVERIFY(!menu->topicButton(1)->isEnabled());
    }
    // Topic 1 must be hidden at the start in either case, or its being visible later would prove
    // nothing.
    QVERIFY(!topicOne->isVisible());

    STEP(pupil->openFromMenu());
    STEP(pupil->openSubLesson(subLesson));
    // Giving up is possible only once the "Да" has brought up the fields. The half-typed answer is
    // there to show later that the look back leaves it alone.
    if (givingUp) {
        STEP(pupil->click(f.recapYes));
        STEP(pupil->type(f.recapFirst, u"Прилагательным"_s));
    }
    STEP(pupil->click(givingUp ? f.recapGiveUp : f.recapNo));

    QTRY_VERIFY(topicOne->isVisible());
    // Form3 stays as it was underneath.
    QVERIFY(pupil->form3()->isVisible());
    QCOMPARE(pupil->form3()->windowTitle(), f.caption);
    QVERIFY(pupil->visible(f.page));
    if (givingUp) {
        QVERIFY(pupil->visible(f.recapCheck));
        QCOMPARE(pupil->text(f.recapFirst), u"Прилагательным"_s);
    } else {
        QVERIFY(pupil->visible(f.recapYes));
        // The question is still live after the "Нет", so answering it now brings up the fields as
        // usual.
        STEP(pupil->click(f.recapYes)); // the pupil may still answer "Да"
        QVERIFY(pupil->visible(f.recapFirst));
    }
    // Looking back does not change topic 1's standing: its button stays enabled if the topic was
    // unfinished and disabled if it was finished.
    QCOMPARE(menu->topicButton(1)->isEnabled(), !topicOneFinished);
    QCOMPARE(pupil->boxes().count(), 0);
}

// Closing the window only hides it: the next opening from the menu shows the same page in the same
// place.
void HubTest::closingTheWindowKeepsTheLesson()
{
    STEP(pupil->openFromMenu());
    STEP(pupil->walkTo(QualitativeStep::Examples)); // the recap passed, and its "Дальше"
    lesson::LessonWindow *w = pupil->form3();
    // Taken while the window is still open, for comparison after it has been reopened.
    const QPoint place = w->frameGeometry().topLeft();

    w->close(); // the title bar's close box
    QVERIFY(!w->isVisible());
    STEP(pupil->openFromMenu());
    QCOMPARE(w->windowTitle(), frame(SubLesson::Qualitative).caption);
    QCOMPARE(w->frameGeometry().size(), lessonSize);
    // The old position is kept; the window is not expected to be centred again.
    QCOMPARE(w->frameGeometry().topLeft(), place);
    QVERIFY(pupil->visible("Panel6"));
    // Button26 belongs to the Examples step, which was pending at the close and is still waiting.
    QVERIFY(pupil->visible("Button26"));
    // Closing early must not count as finishing the topic.
    QVERIFY(!pupil->windows().mainMenu()->topicTick(2)->isVisible());
}

// HubTest carries Q_OBJECT inside a .cpp file, so the moc output has to be included at the end,
// after the class definition.
DRIVER_TEST_MAIN(HubTest)
#include "tst_hub.moc"
