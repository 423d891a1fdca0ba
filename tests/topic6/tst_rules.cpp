// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Topic 6's rules page worked through as a pupil does: the reveal steps and
// their texts, the synonyms judged exactly, the growth of the page for the
// second block, the pages laid over it, and what the main menu's button does
// when the window is opened again at each stage.

#include "BoxExpectation.h"
#include "ControlText.h"
#include "Driver.h"
#include "MainMenu.h"
#include "NePupil.h"
#include "ScreenGeometry.h"
#include "ShownControls.h"
#include "TestMain.h"
#include "TestStep.h"
#include "controls/Look.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = NePupil::Step;

// The data tables below keep a Step in a column, and addColumn and QFETCH need the enum known to
// Qt's meta-type system. The macro has to stand outside any namespace, so it comes before the
// unnamed one.
Q_DECLARE_METATYPE(NePupil::Step)

namespace {

// One label carries both texts in turn: Label5, Label31 and Label32 hold the question when the
// page opens and the answered form once the walk is over.
const QString question = u"К примерам обратимся?"_s;
const QString answered = u"Обратимся к примерам."_s;

// Outer sizes, compared with frameGeometry(), so title bar and borders count. The width stays at
// 736; only the height changes, from 287 to 578.
constexpr QSize smallWindow{736, 287};
constexpr QSize fullWindow{736, 578};

// What the pupil sees after each step of the rules page.
using Expected = driver::AfterStep<Step>;

// A row holds the step, what must show after it, what must not, and the control with the focus.
// The hidden list looks both ways: after Synonym1, Button2 has done its work and is gone, while
// Label8 belongs to the next step and must not show yet. Rows stand in lesson order, because
// rulesPage passes them one after another in a single window.
const QList<Expected> walk = {
        {Step::Examples, {"Label6", "Edit1", "Button2"}, {"Button1", "Label7", "Edit2"}, "Edit1"},
        {Step::Synonym1, {"Label7", "Edit2", "Button3"}, {"Button2", "Label8"}, "Edit2"},
        {Step::Synonym2, {"Label8", "Edit3", "Button4"}, {"Button3", "Label9"}, "Edit3"},
        {Step::Synonym3, {"Label9", "Edit4", "Button5"}, {"Button4", "Button6"}, "Edit4"},
        {Step::Synonym4,
         {"Button6", "Edit1", "Edit4"},
         {"Button5", "Panel4", "Label11"},
         "Button6"},
        {Step::SecondRule,
         {"Panel4", "Label11", "Label12", "Button7"},
         {"Button6", "Label13", "Label14"},
         "Button7"},
        {Step::UnusedExamples,
         {"Label13", "Label14", "Label18", "Label19", "Button8"},
         {"Button7", "Panel2", "Panel6"},
         "Button8"},
        {Step::SecondBlock,
         {"Panel2", "Panel6", "Label15", "Label16", "Label17", "Label31", "Button9"},
         {"Button8", "Label20", "Label23", "Button10"},
         "Button9"},
        {Step::ContrastExamples,
         {"Label20", "Label21", "Label22", "Label23", "Label25", "Label26", "Button10"},
         {"Button9", "Panel5", "Label24", "Label27"},
         "Button10"},
        {Step::WordsRule,
         {"Panel5", "Label24", "Label27", "Label28", "Label29", "Label30", "Label33", "Label32",
          "Button11"},
         {"Button10", "Label34"},
         "Button11"},
        {Step::WordsExamples,
         {"Label34", "Label35", "Label36", "Label38", "Label39", "Label40", "Label41", "Label42",
          "Button12"},
         {"Button11", "Panel7"},
         "Button12"},
        {Step::Practice, {"Panel7", "ComboBox1", "Button14"}, {"Button12"}, "ComboBox1"},
};

} // namespace

// QTest runs the slots in the order they are declared, and a slot ending in _data fills the table
// for the slot named before the ending, which then runs once for each row. A test slot starts a
// NePupil of its own, so no progress in the lesson passes from one test to another.
class RulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rulesPage();
    void synonymWrongAnswer_data();
    void synonymWrongAnswer();
    void growsOnlyForTheSecondBlock();
    void coveredPagesAreOutOfReach_data();
    void coveredPagesAreOutOfReach();
    void reopenedFromTheMenu_data();
    void reopenedFromTheMenu();
};

// Checks the page three times: as it opens, after each step of the walk, and once more at the end
// for what the steps must have left behind.
void RulesTest::rulesPage()
{
    NePupil pupil;
    lesson::LessonWindow *form9 = pupil.form9();
    QCOMPARE(form9->windowTitle(), u"Правописание НЕ с прилагательными"_s);
    for (const char *name : {"Panel1", "Panel3", "Label1", "Label10", "Label3", "Label2", "Label4",
                             "Label5", "Button1"})
        QVERIFY2(pupil.control(name)->isVisible(), name);
    for (const char *name : {"Label6", "Edit1", "Button2", "Panel2", "Panel6", "Panel7", "Panel8"})
        QVERIFY2(!pupil.control(name)->isVisible(), name);
    // Texts are read from the controls themselves, so a label can be checked before it is
    // revealed: Label6 is in this list although the loop above has just found it hidden.
    const QList<std::pair<const char *, QString>> texts = {
            {"Label1", u"НЕ с прилагательными пишется слитно, если:"_s},
            {"Label3", u"прилагательное с НЕ"_s},
            {"Label2", u"можно заменить синонимом без НЕ."_s},
            {"Label4", u"синонимом без НЕ"_s},
            {"Label5", question},
            {"Label6", u"неширокий ->"_s},
            {"Label9", u"небольшой ->"_s},
            {"Label12", u"прилагательное без НЕ не употребляется."_s},
            {"Label15", u"НЕ с прилагательными пишется раздельно, если:"_s},
            {"Label17", u"в предложении есть или подразумевается противопоставление."_s},
            {"Label31", question},
            {"Label32", question},
    };
    // The three question labels must hold the question here, before any step is passed, or the
    // check for the answered text after the walk would prove no change.
    for (const auto &[name, text] : texts)
        QCOMPARE(driver::textOf(pupil.control(name)), text);
    QCOMPARE(pupil.control("Label1")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(pupil.control("Label4")->palette().color(QPalette::WindowText), lesson::look::fuchsia);
    QCOMPARE(pupil.control("Panel1")->palette().color(QPalette::Window), lesson::look::maroon);

    // In place before the first step, so that a message box brought up by a right answer is
    // counted. The count must still be 0 after the last row.
    driver::BoxCatcher boxes;
    for (const Expected &expected : walk) {
        // Passes just this one step, which works only if the row before it was the step before it.
        pupil.pass(expected.step);
        // The step appears as its enum number, which leads from a failure message back to the row
        // of the walk.
        const QByteArray where = "after step " + QByteArray::number(expected.step);
        STEP(driver::expectShown(pupil.form9(), expected.shown, expected.hidden, where));
        QVERIFY2(pupil.hasFocus(expected.focused),
                 QByteArray(where + ": the focus is on " + expected.focused).constData());
    }
    QCOMPARE(boxes.count(), 0);
    // Each question has had its answer.
    for (const char *name : {"Label5", "Label31", "Label32"})
        QCOMPARE(driver::textOf(pupil.control(name)), answered);
    // Answered fields stay as the pupil wrote them, and editable.
    for (int i = 0; i < 4; ++i) {
        // Fields are numbered from 1 and the synonyms from 0, so i = 2 compares Edit3 with
        // synonyms[2].
        auto *field = pupil.control<QLineEdit>("Edit" + QByteArray::number(i + 1));
        QCOMPARE(field->text(), NePupil::synonyms[i]);
        QVERIFY(!field->isReadOnly());
    }
    // The coloured phrases lie over their sentences.
    QCOMPARE(driver::textOf(pupil.control("Label21")), u"не лёгким"_s);
    QCOMPARE(pupil.control("Label21")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(pupil.control("Label22")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(pupil.control("Label14")->palette().color(QPalette::WindowText), lesson::look::green);
    QCOMPARE(driver::textOf(pupil.control("Label42")), u"нисколько не сильный"_s);
}

// Each row spoils the answer in one way: the case of a letter, a blank at the end, nothing typed,
// a wrong word or a missing letter. Field and button must belong to the row's step; the button's
// number is one above the field's, as with Edit4 and Button5 for Synonym4.
void RulesTest::synonymWrongAnswer_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("notYet"); // what the right answer reveals

    QTest::newRow("capital letter") << Step::Synonym1 << "Edit1"_ba
                                    << "Button2"_ba << u"Узкий"_s << "Label7"_ba;
    QTest::newRow("trailing blank") << Step::Synonym1 << "Edit1"_ba
                                    << "Button2"_ba << u"узкий "_s << "Label7"_ba;
    // The empty QString tells the test to type nothing, so the button is clicked with the field
    // erased.
    QTest::newRow("empty") << Step::Synonym1 << "Edit1"_ba
                           << "Button2"_ba << QString() << "Label7"_ba;
    QTest::newRow("the word with НЕ") << Step::Synonym2 << "Edit2"_ba
                                      << "Button3"_ba << u"нестарый"_s << "Label8"_ba;
    QTest::newRow("another row's synonym") << Step::Synonym3 << "Edit3"_ba
                                           << "Button4"_ba << u"узкий"_s << "Label9"_ba;
    QTest::newRow("a letter missing") << Step::Synonym4 << "Edit4"_ba
                                      << "Button5"_ba << u"маленкий"_s << "Button6"_ba;
}

// Stops at the row's step, gives the wrong answer, checks that nothing moved on, then passes the
// same step in the same window to show that a mistake does not block the lesson.
void RulesTest::synonymWrongAnswer()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, button);
    QFETCH(QString, text);
    QFETCH(QByteArray, notYet);

    NePupil pupil;
    // Passes the steps before this one and leaves it pending, so its field and button are on the
    // screen.
    pupil.walkTo(step);
    // Erased first, so that the field holds exactly the row's text and nothing in front of it.
    driver::erase(pupil.control(field));
    if (!text.isEmpty())
        driver::type(pupil.control(field), text);

    // Set up after the walk, so the count covers only the wrong answer and its correction.
    driver::BoxCatcher boxes;
    driver::click(pupil.control(button));
    driver::expectWarning(boxes, {u"Что-то не так!   "_s});

    // The text stays for correcting, with the cursor back in it.
    QCOMPARE(driver::textOf(pupil.control(field)), text);
    // Asks the window for its focus widget, not the application: the window remembers it even
    // while another window is active.
    QCOMPARE(pupil.form9()->focusWidget(), pupil.control(field));
    QVERIFY(pupil.control(button)->isVisible());
    // The control that a right answer reveals must stay hidden, which shows that the step was
    // refused and not merely complained about.
    QVERIFY(!pupil.control(notYet)->isVisible());

    // Put right, the same step passes.
    pupil.pass(step);
    // The two visibility checks from above, now the other way round: the button has gone and the
    // next control has appeared.
    QVERIFY(!pupil.control(button)->isVisible());
    QVERIFY(pupil.control(notYet)->isVisible());
    // Still the one box from the wrong answer; the corrected one brought no second.
    QCOMPARE(boxes.count(), 1);
}

// Moves the window away before each step and looks at size and place after it, so that a step
// which resizes or centres the window when it should not is caught by name.
void RulesTest::growsOnlyForTheSecondBlock()
{
    NePupil pupil;
    lesson::LessonWindow *form9 = pupil.form9();
    QWidget *panel1 = pupil.control("Panel1");
    // The window system may apply a size or a move later than the call, so geometry of the window
    // is waited for with the QTRY macros, while the panel inside is compared at once.
    QTRY_COMPARE(form9->frameGeometry().size(), smallWindow);
    QCOMPARE(panel1->height(), 234);

    // Counts with an int because an enum has no ++. This relies on the enumerators running in
    // lesson order without gaps, as each step can be passed only after the one before.
    for (int s = Step::Examples; s <= Step::Practice; ++s) {
        const auto step = Step(s);
        // Moved by hand: only the growing step centres the window again.
        form9->move(3, 4);
        // Waits until the move has taken effect; otherwise a late move could be mistaken for
        // something the step did.
        QTRY_COMPARE(form9->frameGeometry().topLeft(), QPoint(3, 4));
        pupil.pass(step);
        const QByteArray where = "after step " + QByteArray::number(step);
        // Growth is lasting, so it is decided by order: WordsExamples comes after SecondBlock and
        // expects the full size, Synonym4 comes before it and expects the small one.
        const bool grown = step >= Step::SecondBlock;
        QTRY_VERIFY2(form9->frameGeometry().size() == (grown ? fullWindow : smallWindow),
                     where.constData());
        // The panel grows with the window, from 234 to 519, but keeps its width of 699.
        QVERIFY2(panel1->height() == (grown ? 519 : 234), where.constData());
        QVERIFY2(panel1->width() == 699, where.constData());
        // For SecondBlock the centre is worked out from the full size, not the size before the
        // step. For later steps the window is already full size and must stay at (3, 4), where the
        // loop has just put it.
        const QPoint expectedPlace = step == Step::SecondBlock
                ? driver::centredPosition(form9, fullWindow)
                : QPoint(3, 4);
        QTRY_VERIFY2(form9->frameGeometry().topLeft() == expectedPlace, where.constData());
    }
}

// The step decides which page lies on top. Edit1 is in both covered lists, so a field of the rules
// page must be out of reach under the practice page and still be so when the test page is shown.
void RulesTest::coveredPagesAreOutOfReach_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArrayList>("covered");   // under the page now shown
    QTest::addColumn<QByteArrayList>("reachable"); // on it
    QTest::newRow("practice over the rules")
            << Step::Row1 << QByteArrayList{"Edit1", "Edit4", "Button12"}
            << QByteArrayList{"ComboBox1", "Button14"};
    QTest::newRow("test over the practice")
            << Step::Set1 << QByteArrayList{"ComboBox12", "CheckBox1", "Button13", "Edit1"}
            << QByteArrayList{"CheckBox7", "CheckBox10", "Button27"};
}

// Tries both ways of getting at a covered control, the Tab key and the mouse, since covering a
// control hides it from the mouse but does not by itself take it out of the tab chain.
void RulesTest::coveredPagesAreOutOfReach()
{
    QFETCH(Step, step);
    QFETCH(QByteArrayList, covered);
    QFETCH(QByteArrayList, reachable);

    NePupil pupil;
    pupil.walkTo(step);
    lesson::LessonWindow *form9 = pupil.form9();
    // QApplication::focusWidget() is null while no window of the program is active, so the loop
    // below cannot start before this.
    QVERIFY(QTest::qWaitForWindowActive(form9));

    // Round the tab chain: the controls under the page are never visited.
    QList<QWidget *> visited;
    // The number of presses has to be at least the length of the page's tab chain, or a control
    // late in it would not be visited. Raise it if the pages gain many controls.
    for (int i = 0; i < 60; ++i) {
        // Noted before the key is pressed, so the control that had the focus at the start is in
        // the list too.
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        visited.append(now);
        driver::pressKey(now, Qt::Key_Tab);
    }
    // A control made of several widgets may hold the focus in a child, so a visited widget counts
    // for its direct parent as well. Deeper nesting is not looked at.
    const auto wasVisited = [&](const char *name) {
        QWidget *w = pupil.control(name);
        return std::any_of(visited.cbegin(), visited.cend(),
                           [w](QWidget *v) { return v == w || v->parentWidget() == w; });
    };
    for (const QByteArray &name : covered) {
        QVERIFY2(!wasVisited(name.constData()),
                 QByteArray(name + " is reached with Tab").constData());
        // And the mouse lands on the covering page, not on the control.
        QWidget *w = pupil.control(name.constData());
        // childAt() takes a point in the window's own coordinates, while the control's rectangle
        // is in its own, hence the mapping.
        const QPoint centre = w->mapTo(form9, w->rect().center());
        QWidget *hit = form9->childAt(centre);
        // childAt() returns the innermost widget at the point, so hitting a part of the control
        // has to count as hitting the control.
        QVERIFY2(hit != w && !w->isAncestorOf(hit),
                 QByteArray(name + " is under the mouse").constData());
    }
    // Gives the first loop its weight: had the focus stuck on one control, the covered names would
    // be unvisited as well, and only this check would fail.
    for (const QByteArray &name : reachable)
        QVERIFY2(wasVisited(name.constData()),
                 QByteArray(name + " is not reached with Tab").constData());
}

// The pending button is the one that passes the row's step: WordsRule waits for Button10, which
// the walk lists as gone once that step is passed. The grown flag must agree with the step's place
// before or after SecondBlock.
void RulesTest::reopenedFromTheMenu_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("grown");
    QTest::addColumn<QByteArray>("pending"); // still showing where the pupil left it
    QTest::newRow("small, before the second block") << Step::Synonym3 << false << "Button4"_ba;
    QTest::newRow("the rules page grown") << Step::WordsRule << true << "Button10"_ba;
    QTest::newRow("the practice page") << Step::Row5 << true << "Button18"_ba;
    QTest::newRow("the test page") << Step::Set3 << true << "Button29"_ba;
}

// Opens the topic again twice in one window, first while it is still open and then after closing
// it. The second round also shows that the first did no harm to the lesson's state.
void RulesTest::reopenedFromTheMenu()
{
    QFETCH(Step, step);
    QFETCH(bool, grown);
    QFETCH(QByteArray, pending);

    NePupil pupil;
    pupil.walkTo(step);
    lesson::LessonWindow *form9 = pupil.form9();
    QWidget *panel1 = pupil.control("Panel1");

    for (const bool closedFirst : {false, true}) {
        const QByteArray where = closedFirst ? "closed first" : "left open";
        // The pupil moved the window by hand (and, while it is small, made it
        // larger), and perhaps closed it.
        if (!grown)
            form9->resize(700, 500);
        form9->move(20, 30);
        // The displacement must have taken effect first, or the window could still be at its old
        // place and the centring below would prove nothing.
        QTRY_COMPARE(form9->frameGeometry().topLeft(), QPoint(20, 30));
        if (closedFirst)
            form9->close();

        // The same window is expected back, so form9 and panel1 stay in use after close().
        pupil.openFromMenu();
        QVERIFY(QTest::qWaitForWindowExposed(form9));
        // Once grown, the window keeps its full size; before, it starts small.
        const QSize outerSize = grown ? fullWindow : smallWindow;
        QTRY_VERIFY2(form9->frameGeometry().size() == outerSize, where.constData());
        QTRY_VERIFY2(form9->frameGeometry().topLeft() == driver::centredPosition(form9, outerSize),
                     where.constData());
        // The panel keeps the height of the stage reached, even where the window around it was
        // resized by hand.
        QVERIFY2(panel1->height() == (grown ? 519 : 234), where.constData());
        // The step the pupil had reached is still the one waiting, so opening the topic again does
        // not start the lesson afresh.
        QVERIFY2(pupil.control(pending.constData())->isVisible(), where.constData());
    }
}

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included after
// it, at the end.
DRIVER_TEST_MAIN(RulesTest)
#include "tst_rules.moc"
