// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Topic 1 worked through as a pupil does: from the main menu to the tick,
// with the wrong answers that matter, the timed memory step, the jumps of
// the focus, giving up and the Enter key.

#include "ConceptPupil.h"

#include "BoxExpectation.h"
#include "Colours.h"
#include "ControlText.h"
#include "Driver.h"
#include "MainMenu.h"
#include "ShownControls.h"
#include "TestMain.h"
#include "TestStep.h"
#include "controls/Look.h"
#include "window/LessonWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = ConceptPupil::Step;

// Plays the lesson through its controls, found by name, and compares visibility, texts, colours
// and focus with what a pupil should meet. Each test slot builds its own ConceptPupil, usually
// walks it to the step of interest and acts there by hand. The walk table holds the expected state
// after each right answer, and wholeLesson goes through it in order. Three tests take their cases
// from a _data slot of the same name; two of those tables have a column of type Step, declared a
// metatype here. The event filters record moments that are gone by the time a click or a wait
// returns.
Q_DECLARE_METATYPE(ConceptPupil::Step)

namespace {

const QString attention = u"Внимание"_s;
const QColor yellow{0xFF, 0xFF, 0x00};
const QColor paleGreen{0xDC, 0xFF, 0xB9};

// Calls back when the watched widget is shown, before anything else happens.
class OnShow : public QObject
{
public:
    // The watched widget becomes the parent and so deletes the filter with itself; a test can
    // create one with new and keep no pointer.
    OnShow(QWidget *watched, std::function<void()> callback)
        : QObject(watched), m_callback(std::move(callback))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The exchange empties m_callback before the call, so the callback runs once at most, even
        // if it causes another Show event itself.
        if (event->type() == QEvent::Show && m_callback)
            std::exchange(m_callback, {})();
        // The event is only observed: returning true would keep it from the widget.
        return false;
    }

private:
    std::function<void()> m_callback;
};

// Calls back whenever the watched widget is pressed with the mouse, before
// it takes the press itself, for as long as the watch lives.
class PressWatch : public QObject
{
public:
    PressWatch(QWidget *watched, std::function<void()> callback)
        : m_watched(watched), m_callback(std::move(callback))
    {
        watched->installEventFilter(this);
    }
    // The watch has no parent and is meant to live on the stack. The widget has to outlive it,
    // because the destructor still uses the pointer; in the tests the pupil is declared first and
    // so is destroyed last.
    ~PressWatch() override { m_watched->removeEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only mouse presses count. A button worked from the keyboard gets no such event, and the
        // second press of a double click arrives as another event type.
        if (event->type() == QEvent::MouseButtonPress)
            m_callback();
        return false;
    }

private:
    QWidget *m_watched;
    std::function<void()> m_callback;
};

// The visibility changes of the instruction that blinks after reciting:
// hidden, shown, hidden, shown, and then it stays.
class BlinkWatch : public QObject
{
    Q_OBJECT

public:
    // Nothing is recorded about the state at this moment, only the changes after it. The expected
    // sequence begins with a hide, so the watch has to start while the widget is visible and
    // before the blinking does.
    explicit BlinkWatch(QWidget *watched) : m_watched(watched)
    {
        watched->installEventFilter(this);
    }
    ~BlinkWatch() override { m_watched->removeEventFilter(this); }

    const QList<bool> &changes() const { return m_changes; }
    // The whole list is compared, so this is true at exactly four changes: a fifth would make it
    // false again. For the same reason over() is emitted at most once per watch.
    bool isOver() const { return m_changes == QList<bool>{false, true, false, true}; }

Q_SIGNALS:
    void over();

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            // Shown is recorded as true and hidden as false. Hiding or showing a parent sends
            // these events to its visible children too, so closing the window during a watch would
            // add entries that are no part of the blink.
            m_changes.append(event->type() == QEvent::Show);
            if (isOver())
                Q_EMIT over();
        }
        return false;
    }

private:
    QWidget *m_watched;
    QList<bool> m_changes;
};

// What the pupil sees after each right answer of the walk.
using Expected = driver::AfterStep<Step>;

// Each row gives the step, what is then shown, what is hidden and where the focus is; nullptr
// leaves the focus unchecked. The hidden names cover controls that should have gone as well as
// those not due yet: after Q1, Button1 has gone and Label5 waits for Q2. Rows have to keep the
// enum's order without gaps, since each answer builds on the steps before. Finish has no row
// because it closes the window.
const QList<Expected> walk = {
        {Step::Q1, {"Label4", "Edit2", "Button2"}, {"Button1", "Label5"}, "Edit2"},
        {Step::Q2, {"Label5", "Edit3", "Button3"}, {"Button2", "Label6"}, "Edit3"},
        {Step::Q3, {"Label6", "Edit4", "Button4"}, {"Button3", "Label7"}, "Edit4"},
        {Step::Q4, {"Label7", "Edit5", "Button5"}, {"Button4", "Label8"}, "Edit5"},
        {Step::Q5, {"Label8", "Edit6", "Button6"}, {"Button5", "Label9"}, "Edit6"},
        {Step::Q6, {"Label9", "Edit7", "Button7"}, {"Button6", "Label10"}, "Edit7"},
        {Step::Q7, {"Label10", "Edit8", "Button8"}, {"Button7", "Label11"}, "Edit8"},
        {Step::Q8,
         {"Label11", "Label13", "Label27", "Edit9", "Button9", "Label3", "Label10"},
         {"Label2", "Label12", "Button8", "Label14"},
         "Edit9"},
        {Step::L1, {"Label14", "Button10"}, {"Button9", "Button11"}, nullptr},
        {Step::M, {"Button11", "Label11"}, {"Label14", "Button10", "Label15"}, "Edit9"},
        {Step::L2,
         {"Label15", "Label16", "Label17", "Label18", "Button12", "Label32", "Label33", "Label34",
          "Label35", "Label36", "Label37", "Label38", "Label39"},
         {"Button11", "Label20"},
         nullptr},
        {Step::N, {"Label20", "Edit10", "Button20"}, {"Button12", "Label21"}, "Edit10"},
        {Step::C, {"Label21", "Label22", "Edit11", "Button21"}, {"Button20", "Label19"}, "Edit11"},
        {Step::T,
         {"Label19", "Label23", "Label24", "Label25", "Label28", "Label29", "Edit12", "Edit13",
          "Button22"},
         {"Button21", "Label26"},
         nullptr},
        {Step::D, {"Label26", "Button23"}, {"Button22"}, "Button23"},
        {Step::Y,
         {"Panel2", "Label30", "Edit14", "Edit15", "Button24", "Button25"},
         {"Panel1", "Panel3", "Image1", "Label31", "BitBtn1"},
         "Edit14"},
        {Step::F,
         {"Panel3", "Image2", "Label31", "BitBtn1", "Edit14", "Edit15"},
         {"Button24", "Button25", "Label30", "Image1"},
         "BitBtn1"},
};

} // namespace

class ConceptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void wholeLesson();
    void wrongAnswer_data();
    void wrongAnswer();
    void memoryStepHandlesInputGivenMeanwhile();
    void listBackwardsDuringOrAfterTheBlink_data();
    void listBackwardsDuringOrAfterTheBlink();
    void autoAdvance_data();
    void autoAdvance();
    void firstHalfTakesAtMost75Characters();
    void giveUpAndComeBack();
    void enterInAFieldChecksNothing();
    void enterPressesOkOnceVisible();
    void closedHalfWayReopensAsLeft();
};

void ConceptTest::wholeLesson()
{
    ConceptPupil pupil;
    // This pointer is used again after the final OK, so the test relies on the window being hidden
    // then, not deleted.
    lesson::LessonWindow *form2 = pupil.form2();
    MainMenu *menu = pupil.windows().mainMenu();
    QVERIFY(form2->isVisible());
    QCOMPARE(form2->windowTitle(), u"Понятие о прилагательном"_s);
    QCOMPARE(QApplication::focusWidget(), pupil.control("Edit1"));
    STEP(driver::expectShown(form2, {"Label1", "Label2", "Label12", "Label3", "Edit1", "Button1"},
                             {"Label4", "Edit2", "Button2", "Label11", "Label32", "Panel2"},
                             "at the start"));

    // Made before the first answer and counted after the last row, so a message box raised by any
    // right answer on the way fails the test.
    driver::BoxCatcher boxes;
    for (const Expected &expected : walk) {
        pupil.pass(expected.step);
        // The number is the enum value, counted from 0: "after step 8" means L1, not Q8.
        const QByteArray where = "after step " + QByteArray::number(expected.step);
        STEP(driver::expectShown(pupil.form2(), expected.shown, expected.hidden, where));
        if (expected.focused)
            QVERIFY2(QApplication::focusWidget() == pupil.control(expected.focused),
                     QByteArray(where + ": the focus is in " + expected.focused).constData());

        // The table knows nothing of colours and texts, so the steps that change them get their
        // extra checks here.
        switch (expected.step) {
        case Step::M:
            // Recited: the answers are unreadable and the list is written anew.
            for (int row = 0; row < 8; ++row) {
                QWidget *field = pupil.control("Edit" + QByteArray::number(row + 1));
                QCOMPARE(driver::fieldBackground(field), QColor(Qt::black));
                // Blacking out changes the background only: the text is still in the field and
                // still the right answer.
                QCOMPARE(driver::textOf(field), ConceptPupil::question(row));
            }
            QCOMPARE(driver::textOf(pupil.control("Edit9")), QString());
            QCOMPARE(qobject_cast<QLabel *>(pupil.control("Label11"))->text(),
                     u"Выпиши вопросы в обратном порядке."_s);
            QCOMPARE(pupil.control("Label11")->palette().color(QPalette::WindowText),
                     QColor(Qt::blue));
            break;
        case Step::L2:
            for (int row = 0; row < 8; ++row) {
                QWidget *field = pupil.control("Edit" + QByteArray::number(row + 1));
                // The two colours part the question families: rows 0 to 3, "какой?" to "какие?",
                // are yellow, and rows 4 to 7, "чей?" to "чьи?", are pale green.
                QCOMPARE(driver::fieldBackground(field), row < 4 ? yellow : paleGreen);
            }
            break;
        case Step::F:
            for (const char *name : {"Edit14", "Edit15"}) {
                QCOMPARE(driver::fieldBackground(pupil.control(name)), lesson::look::infoTip);
                QCOMPARE(driver::textColour(pupil.control(name)), QColor(Qt::black));
            }
            QCOMPARE(driver::textOf(pupil.control("Edit14")), ConceptPupil::firstHalf);
            QCOMPARE(driver::textOf(pupil.control("Edit15")), ConceptPupil::secondHalf);
            break;
        default:
            break;
        }
    }
    QCOMPARE(boxes.count(), 0);
    // With every answer given but the final OK not pressed, the menu must still show the topic as
    // open. This proves that the change checked below comes from Finish alone.
    QVERIFY(!driver::findControl(menu, "Image1")->isVisible());
    QVERIFY(driver::findControl(menu, "sButton1")->isEnabled());

    pupil.pass(Step::Finish);
    QVERIFY(!form2->isVisible());
    QVERIFY(driver::findControl(menu, "Image1")->isVisible());
    QVERIFY(!driver::findControl(menu, "sButton1")->isEnabled());
    QVERIFY(menu->isVisible());
}

void ConceptTest::wrongAnswer_data()
{
    QTest::addColumn<Step>("step");
    // Fields and texts run in parallel: texts[i] goes into fields[i]. Most steps have one pair, D
    // and F have two.
    QTest::addColumn<QByteArrayList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("message");
    // True if the fields are emptied after the box. The rows follow one pattern: the single
    // questions, the number and the definition from memory are cleared and the focus goes to the
    // first field, while the lists, the named questions and the completed definition stay and the
    // focus remains on the check button.
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QByteArray>("focused");
    // Whether Image1 is visible while the box is open; only the rows for F expect it.
    QTest::addColumn<bool>("picture");

    // The blanks at the end belong to the messages and have to be kept when a text is edited.
    const QString dontHurry = u"Не спеши!!   "_s;
    const QString somethingWrong = u"Что-то не так!   "_s;
    const QString questionMark = u"Что-то не так! Вопросительный знак ставишь?  "_s;
    const QString onceMore = u"Ещё разок!   "_s;
    const QString fullStop = u"Не торопись! Точку в конце предложения ставишь?  "_s;
    const QString forward = ConceptPupil::forwardList;

    // Streams the values in the order of the columns above, which has to stay the same in both
    // places. It also turns the plain strings into QByteArray, because the type of each value must
    // match its column.
    const auto row = [](const char *name, Step step, QByteArrayList fields, QStringList texts,
                        const char *button, const QString &message, bool cleared,
                        const char *focused, bool picture = false) {
        QTest::newRow(name) << step << fields << texts << QByteArray(button) << message << cleared
                            << QByteArray(focused) << picture;
    };

    // The check is exact: a capital letter, a missing question mark or one blank too many each
    // makes the answer wrong.
    row("Q1 capital letter", Step::Q1, {"Edit1"}, {u"Какой?"_s}, "Button1", dontHurry, true,
        "Edit1");
    row("Q1 no question mark", Step::Q1, {"Edit1"}, {u"какой"_s}, "Button1", dontHurry, true,
        "Edit1");
    row("Q1 trailing blank", Step::Q1, {"Edit1"}, {u"какой? "_s}, "Button1", dontHurry, true,
        "Edit1");
    // The empty string makes wrongAnswer type nothing, so the button is pressed on an empty field.
    row("Q1 empty", Step::Q1, {"Edit1"}, {QString()}, "Button1", dontHurry, true, "Edit1");
    // A right answer in the wrong place: "какой?" passed at Q1 but must fail at Q2.
    row("Q2 the first row's question", Step::Q2, {"Edit2"}, {u"какой?"_s}, "Button2",
        somethingWrong, true, "Edit2");
    row("Q7 е for ё", Step::Q7, {"Edit7"}, {u"чье?"_s}, "Button7", somethingWrong, true, "Edit7");

    row("L1 full stop at the end", Step::L1, {"Edit9"}, {forward + u'.'}, "Button9", questionMark,
        false, "Button9");
    row("L1 no blanks after the commas", Step::L1, {"Edit9"},
        {u"какой?,какая?,какое?,какие?,чей?,чья?,чьё?,чьи?"_s}, "Button9", questionMark, false,
        "Button9");
    // The words are all right and only their order is wrong; the L2 row with the forward list is
    // its counterpart.
    row("L1 another order", Step::L1, {"Edit9"}, {ConceptPupil::reverseList}, "Button9",
        questionMark, false, "Button9");
    row("L1 no question marks", Step::L1, {"Edit9"},
        {u"какой, какая, какое, какие, чей, чья, чьё, чьи"_s}, "Button9", questionMark, false,
        "Button9");

    row("L2 the forward list", Step::L2, {"Edit9"}, {forward}, "Button11", somethingWrong, false,
        "Button11");
    row("L2 е for ё", Step::L2, {"Edit9"},
        {u"чьи?, чье?, чья?, чей?, какие?, какое?, какая?, какой?"_s}, "Button11", somethingWrong,
        false, "Button11");

    // Only the digit is accepted, so even the right number fails when written as a word.
    row("C in words", Step::C, {"Edit10"}, {u"восемь"_s}, "Button20", onceMore, true, "Edit10");
    row("C another number", Step::C, {"Edit10"}, {u"4"_s}, "Button20", onceMore, true, "Edit10");

    row("T no blank after the comma", Step::T, {"Edit11"}, {u"какой?,чей?"_s}, "Button21",
        somethingWrong, false, "Button21");
    row("T a feminine question", Step::T, {"Edit11"}, {u"какая?, чья?"_s}, "Button21",
        somethingWrong, false, "Button21");

    // In each D row one field is right and the other wrong. A single mistake is enough for the
    // box, and both texts stay for correction.
    row("D capital letter in the questions", Step::D, {"Edit12", "Edit13"},
        {u"Какой?, чей?"_s, ConceptPupil::definitionEnd}, "Button22", fullStop, false, "Button22");
    row("D no full stop", Step::D, {"Edit12", "Edit13"},
        {ConceptPupil::namedQuestions, u"признак предмета или принадлежность"_s}, "Button22",
        fullStop, false, "Button22");

    // Here too the first half is right, yet both fields are emptied, and the focus returns to
    // Edit14 even when the mistake is in Edit15.
    row("F no full stop", Step::F, {"Edit14", "Edit15"},
        {ConceptPupil::firstHalf,
         u"какой?, чей? и обозначает признак предмета или принадлежность"_s},
        "Button24", somethingWrong, true, "Edit14", true);
    row("F capital letter in the second half", Step::F, {"Edit14", "Edit15"},
        {ConceptPupil::firstHalf,
         u"Какой?, чей? и обозначает признак предмета или принадлежность."_s},
        "Button24", somethingWrong, true, "Edit14", true);
    row("F first half alone", Step::F, {"Edit14", "Edit15"}, {ConceptPupil::firstHalf, QString()},
        "Button24", somethingWrong, true, "Edit14", true);
}

void ConceptTest::wrongAnswer()
{
    QFETCH(Step, step);
    QFETCH(QByteArrayList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, button);
    QFETCH(QString, message);
    QFETCH(bool, cleared);
    QFETCH(QByteArray, focused);
    QFETCH(bool, picture);

    ConceptPupil pupil;
    pupil.walkTo(step);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Erasing first makes the content exactly texts[i], whatever the field held before.
        driver::erase(pupil.control(fields[i]));
        if (!texts[i].isEmpty())
            driver::type(pupil.control(fields[i]), texts[i]);
    }
    QWidget *wrongPicture = pupil.control("Image1");
    QVERIFY(!wrongPicture->isVisible());

    // The picture is hidden both before the click and after it, so its state during the box can't
    // be read from here. It is handed to the catcher, and the expectation below carries the wanted
    // visibility.
    driver::BoxCatcher boxes({wrongPicture});
    driver::click(pupil.control(button));

    driver::expectWarning(boxes, {message, attention, {picture}});
    QVERIFY(!wrongPicture->isVisible());

    // Either every field of the row is empty or each still holds exactly what was typed.
    for (qsizetype i = 0; i < fields.size(); ++i)
        QCOMPARE(driver::textOf(pupil.control(fields[i])), cleared ? QString() : texts[i]);
    // Where the window's focus is (the box's closing leaves no window active
    // on a headless screen).
    QCOMPARE(pupil.form2()->focusWidget(), pupil.control(focused));
    // The step is still pending and can be tried again.
    QVERIFY(pupil.control(button)->isVisible());
}

void ConceptTest::memoryStepHandlesInputGivenMeanwhile()
{
    ConceptPupil pupil;
    pupil.walkTo(Step::M);
    auto *edit9 = qobject_cast<QLineEdit *>(pupil.control("Edit9"));
    auto *button11 = qobject_cast<QAbstractButton *>(pupil.control("Button11"));
    auto *button10 = qobject_cast<QAbstractButton *>(pupil.control("Button10"));

    // The moment "Да" reveals the next check button, the pupil types the
    // reverse list and clicks that button; the input waits in the queue while
    // the instruction blinks.
    new OnShow(button11, [&] {
        // The events are posted, not sent: they stay in the queue until the event loop gets to
        // them, which is what input given while the program is busy looks like. The key code is 0
        // because the line edit inserts the event's text. Qt deletes posted events after delivery.
        for (const QChar c : ConceptPupil::reverseList) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(edit9, new QKeyEvent(type, 0, Qt::NoModifier, c));
        }
        const QPointF centre = QRectF(button11->rect()).center();
        const QPointF global = button11->mapToGlobal(centre);
        // Posted events of equal priority are delivered in the order of posting, even to different
        // widgets, so the click comes after the last letter. If it overtook the typing, an
        // unfinished list would be checked.
        QCoreApplication::postEvent(button11,
                                    new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                    Qt::LeftButton, Qt::LeftButton,
                                                    Qt::NoModifier));
        // A click needs the release as well. No button is held any more at that point, hence
        // NoButton for the buttons still down.
        QCoreApplication::postEvent(button11,
                                    new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    });

    // The memory step is over once the instruction has blinked twice.
    const BlinkWatch blink(pupil.control("Label11"));
    // Set by the fourth visibility change, so the press can be placed before or after the end of
    // the blink.
    bool memoryStepOver = false;
    connect(&blink, &BlinkWatch::over, this, [&] { memoryStepOver = true; });
    bool pressedDuringTheStep = false;
    QList<QColor> answersAtTheClick;
    QString listAtTheClick;
    // Made after what it writes to, so that it ends first.
    const PressWatch press(button11, [&] {
        // This runs before the button sees the press, so it keeps the state the check is about to
        // meet: the list as typed so far and the colours of the eight answers. Afterwards the
        // colours would no longer tell, as an accepted list uncovers them.
        pressedDuringTheStep = !memoryStepOver;
        listAtTheClick = edit9->text();
        for (int row = 1; row <= 8; ++row)
            answersAtTheClick.append(
                    driver::fieldBackground(pupil.control("Edit" + QByteArray::number(row))));
    });

    driver::BoxCatcher boxes;
    driver::click(button10);
    // The wait runs the event loop, which delivers the queued input and lets the blink go on. A
    // plain sleep would do neither.
    QTRY_VERIFY_WITH_TIMEOUT(memoryStepOver, 5000);

    QVERIFY(memoryStepOver);
    QVERIFY(pressedDuringTheStep);
    // The full list was in the field at the moment of the press, so every queued key had arrived
    // by then.
    QCOMPARE(listAtTheClick, ConceptPupil::reverseList);
    QCOMPARE(answersAtTheClick, QList<QColor>(8, QColor(Qt::black)));
    // Nothing typed was lost, and the click came after the typing: the list
    // backwards was accepted.
    QCOMPARE(edit9->text(), ConceptPupil::reverseList);
    QCOMPARE(boxes.count(), 0);
    // The check button disappears only when the list is accepted.
    QVERIFY(!button11->isVisible());
    QVERIFY(pupil.control("Label15")->isVisible());
    QVERIFY(pupil.control("Button12")->isVisible());
    // The blinking went on to its end: the instruction stays visible.
    QVERIFY(pupil.control("Label11")->isVisible());
}

void ConceptTest::listBackwardsDuringOrAfterTheBlink_data()
{
    QTest::addColumn<bool>("duringTheBlink");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("accepted");

    // The right words in the wrong order.
    const QString wrong = ConceptPupil::forwardList;
    QTest::newRow("right, while hidden") << true << ConceptPupil::reverseList << true;
    QTest::newRow("right, after") << false << ConceptPupil::reverseList << true;
    QTest::newRow("wrong, while hidden") << true << wrong << false;
    QTest::newRow("wrong, after") << false << wrong << false;
}

// The instruction blinks on while the pupil works: the program answers at
// once, and a check pressed during the blink acts as it does after it.
void ConceptTest::listBackwardsDuringOrAfterTheBlink()
{
    QFETCH(bool, duringTheBlink);
    QFETCH(QString, list);
    QFETCH(bool, accepted);

    ConceptPupil pupil;
    pupil.walkTo(Step::M);
    QWidget *instruction = pupil.control("Label11");
    // Installed before the click that starts the blink, so that the first hide is not missed.
    const BlinkWatch blink(instruction);
    driver::BoxCatcher boxes;
    driver::click(pupil.control("Button10"));
    QVERIFY(instruction->isVisible());

    // The first branch goes on as soon as the instruction is hidden for the first time, with three
    // changes still to come; the second waits for all four.
    if (duringTheBlink)
        QTRY_VERIFY_WITH_TIMEOUT(!instruction->isVisible(), 2000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(blink.isOver(), 5000);
    driver::type(pupil.control("Edit9"), list);
    driver::click(pupil.control("Button11"));
    // Handled there and then, not queued behind the blink.
    QCOMPARE(blink.isOver(), !duringTheBlink);

    QCOMPARE(boxes.count(), accepted ? 0 : 1);
    if (!accepted)
        QCOMPARE(boxes.last().text, u"Что-то не так!   "_s);
    QCOMPARE(pupil.control("Button11")->isVisible(), !accepted);
    QCOMPARE(pupil.control("Label15")->isVisible(), accepted);
    QCOMPARE(pupil.control("Button12")->isVisible(), accepted);
    // Acceptance uncovers the answers, and Edit1 is in the yellow half. After a wrong list they
    // stay black, so the pupil can't copy from them.
    QCOMPARE(driver::fieldBackground(pupil.control("Edit1")),
             accepted ? yellow : QColor(Qt::black));
    QCOMPARE(driver::textOf(pupil.control("Edit9")), list);

    // The blink runs to its end whatever the pupil did meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(blink.isOver(), 5000);
    // The pause gives a stray fifth change time to happen, which the comparison below would then
    // catch.
    QTest::qWait(600);
    QCOMPARE(blink.changes(), (QList<bool>{false, true, false, true}));
    QVERIFY(instruction->isVisible());
    QCOMPARE(qobject_cast<QLabel *>(instruction)->text(), u"Выпиши вопросы в обратном порядке."_s);
}

void ConceptTest::autoAdvance_data()
{
    // The column holds a plain int, and autoAdvance declares the same enum again. The order has to
    // be the same in both: Typed 0, Pasted 1, PastedThenErased 2.
    enum How { Typed, Pasted, PastedThenErased };
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("moves");

    const QString questions = ConceptPupil::namedQuestions;
    const QString half = ConceptPupil::firstHalf;
    // The rows below are built on these lengths: left(11) is one short of 12 and an added blank
    // makes 13, likewise 64 and 66 around 65. If a text changes, this fails before the rows can
    // mislead.
    QCOMPARE(questions.size(), 12);
    QCOMPARE(half.size(), 65);

    // The focus jumps when the text is exactly as long as the answer: 11 characters stay, 12 move
    // on.
    QTest::newRow("Edit12 typed 11") << Step::D << "Edit12"_ba
                                     << "Edit13"_ba << questions.left(11) << int(Typed) << false;
    QTest::newRow("Edit12 typed 12") << Step::D << "Edit12"_ba
                                     << "Edit13"_ba << questions << int(Typed) << true;
    QTest::newRow("Edit12 pasted 11") << Step::D << "Edit12"_ba
                                      << "Edit13"_ba << questions.left(11) << int(Pasted) << false;
    QTest::newRow("Edit12 pasted 12") << Step::D << "Edit12"_ba
                                      << "Edit13"_ba << questions << int(Pasted) << true;
    // One character too many doesn't count as complete: a paste goes from 0 to 13 without ever
    // being 12 long.
    QTest::newRow("Edit12 pasted 13") << Step::D << "Edit12"_ba
                                      << "Edit13"_ba << questions + u' ' << int(Pasted) << false;
    // Reaching the length from above counts as well: 13 pasted, one erased, and the focus moves at
    // 12.
    QTest::newRow("Edit12 erased back to 12")
            << Step::D << "Edit12"_ba
            << "Edit13"_ba << questions + u' ' << int(PastedThenErased) << true;
    QTest::newRow("Edit14 typed 64") << Step::F << "Edit14"_ba
                                     << "Edit15"_ba << half.left(64) << int(Typed) << false;
    QTest::newRow("Edit14 typed 65") << Step::F << "Edit14"_ba
                                     << "Edit15"_ba << half << int(Typed) << true;
    QTest::newRow("Edit14 pasted 64") << Step::F << "Edit14"_ba
                                      << "Edit15"_ba << half.left(64) << int(Pasted) << false;
    QTest::newRow("Edit14 pasted 65") << Step::F << "Edit14"_ba
                                      << "Edit15"_ba << half << int(Pasted) << true;
    QTest::newRow("Edit14 pasted 66") << Step::F << "Edit14"_ba
                                      << "Edit15"_ba << half + u' ' << int(Pasted) << false;
    QTest::newRow("Edit14 erased back to 65")
            << Step::F << "Edit14"_ba
            << "Edit15"_ba << half + u' ' << int(PastedThenErased) << true;
}

void ConceptTest::autoAdvance()
{
    enum How { Typed, Pasted, PastedThenErased };
    QFETCH(Step, step);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, target);
    QFETCH(QString, text);
    QFETCH(int, how);
    QFETCH(bool, moves);

    ConceptPupil pupil;
    pupil.walkTo(step);
    QWidget *first = pupil.control(field);
    if (how == Typed) {
        driver::type(first, text);
    } else {
        driver::paste(first, text);
        if (how == PastedThenErased) {
            // The pasted text is one character too long, so the focus must not have moved yet;
            // otherwise the Backspace would not test a length reached by erasing.
            QCOMPARE(QApplication::focusWidget(), first);
            QTest::keyClick(first, Qt::Key_Backspace);
        }
    }
    // The text stays whole in the first field, also when the focus moves on; after the Backspace
    // it lacks its last character.
    QCOMPARE(driver::textOf(first), how == PastedThenErased ? text.chopped(1) : text);
    QCOMPARE(QApplication::focusWidget(), moves ? pupil.control(target) : first);
}

void ConceptTest::firstHalfTakesAtMost75Characters()
{
    ConceptPupil pupil;
    pupil.walkTo(Step::F);
    // 65 characters and 15 more make 80. The first 75 are kept, so the text ends after " какой?,
    // ч" and the last five are dropped.
    const QString tooLong = ConceptPupil::firstHalf + u" какой?, чей? и"_s;
    QVERIFY(tooLong.size() > 75);
    driver::paste(pupil.control("Edit14"), tooLong);
    QCOMPARE(driver::textOf(pupil.control("Edit14")), tooLong.left(75));
}

void ConceptTest::giveUpAndComeBack()
{
    ConceptPupil pupil;
    pupil.walkTo(Step::F);
    driver::type(pupil.control("Edit14"), ConceptPupil::firstHalf);
    // Both fields are left with text, so that finding them empty on the return means something.
    driver::type(pupil.control("Edit15"), u"какой?"_s);

    driver::BoxCatcher boxes;
    driver::click(pupil.control("Button25"));
    QVERIFY(!pupil.control("Panel2")->isVisible());
    QVERIFY(pupil.control("Panel1")->isVisible());
    // Everything reached so far is there to reread, "Да" included.
    for (const char *name : {"Label24", "Edit12", "Label25", "Edit13", "Label26", "Button23"})
        QVERIFY2(pupil.control(name)->isVisible(), name);
    // Only the definition from memory is emptied by giving up; the one completed at D keeps its
    // text.
    QCOMPARE(driver::textOf(pupil.control("Edit13")), ConceptPupil::definitionEnd);

    // The button that step Y pressed works a second time and opens an empty definition page with
    // the focus in its first field.
    driver::click(pupil.control("Button23"));
    QVERIFY(pupil.control("Panel2")->isVisible());
    QVERIFY(!pupil.control("Panel1")->isVisible());
    QCOMPARE(driver::textOf(pupil.control("Edit14")), QString());
    QCOMPARE(driver::textOf(pupil.control("Edit15")), QString());
    QCOMPARE(QApplication::focusWidget(), pupil.control("Edit14"));
    STEP(driver::expectShown(pupil.form2(), {"Label30", "Button24", "Button25"},
                             {"Panel3", "Label31", "BitBtn1", "Image1"}, "back at the definition"));
    QCOMPARE(boxes.count(), 0);

    // And the definition can still be written.
    pupil.pass(Step::F);
    QVERIFY(pupil.control("BitBtn1")->isVisible());
}

void ConceptTest::enterInAFieldChecksNothing()
{
    ConceptPupil pupil;
    driver::BoxCatcher boxes;
    // The answer is right on purpose: if Enter pressed the check button, Edit2 would appear. A
    // wrong one would leave it hidden either way.
    driver::type(pupil.control("Edit1"), u"какой?"_s);
    QTest::keyClick(pupil.control("Edit1"), Qt::Key_Return);
    QVERIFY(pupil.control("Button1")->isVisible());
    QVERIFY(!pupil.control("Edit2")->isVisible());

    // No step has been passed so far, so the walk starts at Q1 and replaces the text left in
    // Edit1.
    pupil.walkTo(Step::F);
    driver::type(pupil.control("Edit14"), ConceptPupil::firstHalf);
    driver::type(pupil.control("Edit15"), ConceptPupil::secondHalf);
    // Again both halves are right, so a check set off by Enter would bring up Panel3 and hide
    // Button24.
    QTest::keyClick(pupil.control("Edit15"), Qt::Key_Return);
    QVERIFY(pupil.control("Button24")->isVisible());
    QVERIFY(!pupil.control("Panel3")->isVisible());
    QVERIFY(pupil.form2()->isVisible());
    QCOMPARE(boxes.count(), 0);
}

void ConceptTest::enterPressesOkOnceVisible()
{
    ConceptPupil pupil;
    pupil.walkTo(Step::Finish);
    QVERIFY(pupil.control("BitBtn1")->isVisible());

    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    // The key goes to whatever has the focus, not to BitBtn1 by name, so the test also fails if
    // the focus is left where Enter does nothing.
    QTest::keyClick(focused, Qt::Key_Return);

    MainMenu *menu = pupil.windows().mainMenu();
    QVERIFY(!pupil.form2()->isVisible());
    QVERIFY(driver::findControl(menu, "Image1")->isVisible());
    QVERIFY(!driver::findControl(menu, "sButton1")->isEnabled());
}

void ConceptTest::closedHalfWayReopensAsLeft()
{
    ConceptPupil pupil;
    pupil.walkTo(Step::C);
    // A wrong answer, typed but not checked: it must survive the closing just as it stands,
    // without a message or a correction.
    driver::type(pupil.control("Edit10"), u"7"_s);
    pupil.form2()->close();
    QVERIFY(!pupil.form2()->isVisible());

    MainMenu *menu = pupil.windows().mainMenu();
    // The topic isn't finished, so its menu button still works and brings the lesson back.
    driver::click(driver::findControl(menu, "sButton1"));
    QVERIFY(pupil.form2()->isVisible());
    QCOMPARE(driver::textOf(pupil.control("Edit10")), u"7"_s);
    // The names reach back over two steps: Label15 and Label32 came with L2, the rest with N.
    for (const char *name : {"Label20", "Edit10", "Button20", "Label15", "Label32"})
        QVERIFY2(pupil.control(name)->isVisible(), name);
    // Closing the window is not finishing: the menu shows no tick.
    QVERIFY(!driver::findControl(menu, "Image1")->isVisible());
}

DRIVER_TEST_MAIN(ConceptTest)
#include "ConceptTest.moc"
