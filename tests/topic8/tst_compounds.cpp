// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Topic 8 worked through as a pupil does: from the main menu through both
// methods and the drop-down test to the tick, with the wrong answers that
// matter, where the focus goes, and the window closed half-way.

#include "CompoundsPupil.h"

#include "BoxExpectation.h"
#include "Driver.h"
#include "MainMenu.h"
#include "ShownControls.h"
#include "TestMain.h"
#include "TestStep.h"
#include "controls/Look.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = CompoundsPupil::Step;

// Checks the topic 8 window from the outside, by what is visible, what the texts say, where the
// focus is and which message boxes appear. Each test builds its own CompoundsPupil, walks it with
// right answers to the step of interest and only then does the thing under test, so no test
// depends on another. Boxes are caught by a BoxCatcher that is set up before the click that may
// raise one. The metatype declaration lets the data functions use Step as a column type and the
// tests fetch it back.
Q_DECLARE_METATYPE(CompoundsPupil::Step)

namespace {

const QString attention = u"Внимание"_s;
// The blanks at the end are part of the expected message and must stay.
const QString somethingWrong = u"Что-то не так!   "_s;
const QString toTheExamples = u"Обратимся к примерам."_s;

// What the pupil sees after each step of the walk.
using Expected = driver::AfterStep<Step>;

// One row for each step from the first up to Check, in lesson order, because wholeLesson passes
// them one after another. A row gives the step, the controls that must be visible after it, those
// that must be hidden, and the control that must have the focus; nullptr there means the focus is
// not checked. The hidden names are mostly the button just used and the controls that the next
// step reveals. Finish has no row, since it closes the window.
const QList<Expected> walk = {
        {Step::Rule1Read, {"Label6", "Button1"}, {"Button9", "ExampleLine1"}, nullptr},
        {Step::Examples1,
         {"Label6", "ExampleLine1", "ExampleGroup1", "ExampleCompound1", "Button10"},
         {"Button1", "ExampleLine2", "Edit4"},
         nullptr},
        {Step::FirstLine,
         {"ExampleLine2", "ExampleGroup2", "Edit4", "Button2"},
         {"Button10", "ExampleLine3", "Edit5"},
         "Edit4"},
        {Step::LineB, {"ExampleLine3", "ExampleGroup3", "Edit5", "Button3"}, {"Button2"}, "Edit5"},
        {Step::LineV, {"ExampleLine4", "ExampleGroup4", "Edit6", "Button4"}, {"Button3"}, "Edit6"},
        {Step::LineG, {"ExampleLine5", "ExampleGroup5", "Edit7", "Button5"}, {"Button4"}, "Edit7"},
        {Step::LineD, {"ExampleLine6", "ExampleGroup6", "Edit8", "Button6"}, {"Button5"}, "Edit8"},
        {Step::LineYe, {"ExampleLine7", "ExampleGroup7", "Edit9", "Button7"}, {"Button6"}, "Edit9"},
        {Step::LineZh,
         {"ExampleLine8", "ExampleGroup8", "Edit10", "Button8"},
         {"Button7", "Label35"},
         "Edit10"},
        {Step::LineZ, {"Label35", "Button11"}, {"Button8", "Panel2"}, nullptr},
        {Step::SecondMethod,
         {"Panel2", "Label23", "Label26", "Label31", "Label8", "Button12"},
         {"Label32", "Panel4"},
         nullptr},
        {Step::Rule2Read, {"Label32", "Button13"}, {"Button12", "Label3"}, nullptr},
        {Step::Examples2,
         {"Label32", "Label3", "Label2", "Button21"},
         {"Button13", "Label5"},
         nullptr},
        {Step::FirstPrompt, {"Label5", "Edit1", "Button14"}, {"Button21", "Label4"}, nullptr},
        {Step::Prompt1, {"Label4", "Edit2", "Button15"}, {"Button14", "Label7"}, "Edit2"},
        {Step::Prompt2, {"Label7", "Edit3", "Button16"}, {"Button15", "Label33"}, "Edit3"},
        {Step::Prompt3, {"Label33", "Edit11", "Button17"}, {"Button16", "Label34"}, "Edit11"},
        {Step::Prompt4, {"Label34", "Edit12", "Button18"}, {"Button17", "Label36"}, "Edit12"},
        {Step::Prompt5, {"Label36", "Edit13", "Button19"}, {"Button18", "Label37"}, "Edit13"},
        {Step::Prompt6, {"Label37", "Button20"}, {"Button19", "Panel4"}, nullptr},
        {Step::Test,
         {"Panel4", "Label38", "ComboBox1", "Label39", "ComboBox2", "GroupBox1", "Label40",
          "ComboBox3", "Label47", "ComboBox10", "Button22"},
         {"Label48", "BitBtn1", "Panel8"},
         nullptr},
        {Step::Check, {"Label48", "BitBtn1"}, {"Button22", "Panel8"}, "BitBtn1"},
};

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the test of the same name, which then runs once for each row. The class has no fields;
// everything a test needs lives in its own local variables.
class CompoundsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void wholeLesson();
    void textsWithTheirBlanks_data();
    void textsWithTheirBlanks();
    void wrongCompound_data();
    void wrongCompound();
    void focusAfterTheRevealingButtons();
    void coveredPagesAreOutOfTheTabChain();
    void dropDownTest_data();
    void dropDownTest();
    void closedHalfWayReopensAsLeft();
};

void CompoundsTest::wholeLesson()
{
    CompoundsPupil pupil;
    lesson::LessonWindow *form10 = pupil.form10();
    MainMenu *menu = pupil.windows().mainMenu();
    QCOMPARE(form10->windowTitle(), u"Словообразование прилагательных с помощью сложения основ"_s);
    STEP(driver::expectShown(
            form10, {"Panel1", "Label1", "Panel3", "Label9", "Label10", "Label11", "Button9"},
            {"Label6", "ExampleLine1", "Panel2", "Panel4", "Panel8"}, "at the start"));

    // Set up before the first step, so that the count of 0 after the loop covers the whole walk:
    // right answers raise no box.
    driver::BoxCatcher boxes;
    for (const Expected &expected : walk) {
        pupil.pass(expected.step);
        // The step appears in a failure message as its enum number, counted from 0: LineB is
        // reported as "after step 3".
        const QByteArray where = "after step " + QByteArray::number(expected.step);
        STEP(driver::expectShown(form10, expected.shown, expected.hidden, where));
        if (expected.focused)
            QVERIFY2(form10->focusWidget() == pupil.control(expected.focused),
                     QByteArray(where + ": the focus is in " + expected.focused).constData());
    }
    QCOMPARE(pupil.text("Label6"), toTheExamples);
    QCOMPARE(pupil.text("Label32"), toTheExamples);
    QCOMPARE(pupil.text("Label48"), u" Всё правильно!  Жми -> "_s);
    QCOMPARE(boxes.count(), 0);
    // Before the final OK the menu must still show the topic as open. The same two controls are
    // checked the other way round after Finish, so the change is tied to that step alone.
    QVERIFY(!driver::findControl(menu, "Image7")->isVisible());
    QVERIFY(driver::findControl(menu, "sButton8")->isEnabled());

    pupil.pass(Step::Finish);
    QVERIFY(!form10->isVisible());
    QVERIFY(driver::findControl(menu, "Image7")->isVisible());
    QVERIFY(!driver::findControl(menu, "sButton8")->isEnabled());
}

void CompoundsTest::textsWithTheirBlanks_data()
{
    // The step is the one still pending when the text is read. Rule1Read therefore means the
    // window as it opens, and FirstPrompt means that Examples2, which reveals Label2, has been
    // passed.
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label10") << Step::Rule1Read << "Label10"_ba
                             << u"Словосочетания сочинительные. "_s;
    QTest::newRow("Label11")
            << Step::Rule1Read << "Label11"_ba
            << u"В этом  случае  слова словосочетания  равноправны  (между ними можно поставить "
               u"союз И), и писать их надо через дефис."_s;
    QTest::newRow("Label26") << Step::Rule2Read << "Label26"_ba
                             << u"Словосочетания подчинительные. "_s;
    QTest::newRow("Label2") << Step::FirstPrompt << "Label2"_ba << u" трудолюбивый "_s;
    QTest::newRow("Label38")
            << Step::Check << "Label38"_ba
            << u"Если  сложное   прилагательное образовано от подчинительного словосочетания, то "
               u"оно пишется "_s;
    QTest::newRow("GroupBox1") << Step::Check << "GroupBox1"_ba
                               << u" Выбери правильный вариант написания. "_s;
    QTest::newRow("Label39")
            << Step::Check << "Label39"_ba
            << u"Если  сложное  прилагательное образовано  от  сочинительного словосочетания, то "
               u"оно пишется "_s;
}

void CompoundsTest::textsWithTheirBlanks()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, name);
    QFETCH(QString, text);

    CompoundsPupil pupil;
    pupil.walkTo(step);
    // The text has to be on view at that point of the lesson, not merely set in a control that is
    // still hidden.
    QVERIFY(pupil.control(name)->isVisible());
    QCOMPARE(pupil.text(name), text);
}

void CompoundsTest::wrongCompound_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("text");

    QTest::newRow("б) a blank for the hyphen") << Step::LineB << u"плодово ягодные"_s;
    QTest::newRow("б) capital letter") << Step::LineB << u"Плодово-ягодные"_s;
    // An empty text makes wrongCompound skip the typing, so the button is clicked on an untouched
    // field.
    QTest::newRow("б) empty") << Step::LineB << QString();
    QTest::newRow("г) е for the first ё") << Step::LineG << u"желто-зелёный"_s;
    QTest::newRow("г) е for the second ё") << Step::LineG << u"жёлто-зеленый"_s;
    QTest::newRow("д) one hyphen missing") << Step::LineD << u"серо-буромалиновый"_s;
    // This is the right answer to the line before, LineYe, so it also shows that each line is
    // judged by its own word order.
    QTest::newRow("ж) the words swapped") << Step::LineZh << u"русско-немецкий"_s;
    QTest::newRow("the railway with a hyphen") << Step::Prompt1 << u"железно-дорожный"_s;
    QTest::newRow("the railway with a trailing blank") << Step::Prompt1 << u"железнодорожный "_s;
    QTest::newRow("purposeful, е for ё") << Step::Prompt3 << u"целеустремленный"_s;
    // The given example in Label2 is shown with a blank at either end; an answer typed in that
    // manner is still wrong.
    QTest::newRow("the given example's blanks") << Step::Prompt1 << u" железнодорожный "_s;
}

void CompoundsTest::wrongCompound()
{
    QFETCH(Step, step);
    QFETCH(QString, text);

    // The table row supplies the field and button for the step, and its position is used below to
    // find the line that follows.
    const auto t = std::find_if(CompoundsPupil::typed.cbegin(), CompoundsPupil::typed.cend(),
                                [step](const CompoundsPupil::Typed &t) { return t.step == step; });
    QVERIFY(t != CompoundsPupil::typed.cend());
    CompoundsPupil pupil;
    pupil.walkTo(step);
    QWidget *field = pupil.control(t->field);
    QWidget *check = pupil.control(t->button);
    if (!text.isEmpty())
        driver::type(field, text);
    // Whatever a pupil does, the next line stays hidden and the boy stays away.
    const auto next = std::next(t);
    // The next row counts only if its step comes directly after this one. LineB (3) is followed by
    // LineV (4), but LineZ (9) is followed in the table by Prompt1 (14), which is on another page,
    // so there would be no next field to check.
    QWidget *nextField = next != CompoundsPupil::typed.cend() && next->step == step + 1
            ? pupil.control(next->field)
            : nullptr;

    // The catcher must exist before the click that raises the box. It is handed Panel8, and the
    // false in the expected warning differs from the true in dropDownTest, where the same panel is
    // handed over.
    driver::BoxCatcher boxes({pupil.control("Panel8")});
    driver::click(check);

    driver::expectWarning(boxes, {somethingWrong, attention, {false}});
    // The text stays for correcting, with the pupil back in the field.
    QCOMPARE(pupil.text(t->field), text);
    QCOMPARE(pupil.form10()->focusWidget(), field);
    QVERIFY(check->isVisible());
    if (nextField)
        QVERIFY(!nextField->isVisible());

    // Corrected, it is accepted.
    pupil.pass(step);
    // The count still stands at 1, from the wrong answer, so the corrected one raised no further
    // box.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!check->isVisible());
}

void CompoundsTest::focusAfterTheRevealingButtons()
{
    CompoundsPupil pupil;
    pupil.walkTo(Step::FirstLine);
    pupil.pass(Step::FirstLine);
    QCOMPARE(pupil.form10()->focusWidget(), pupil.control("Edit4"));

    // The same pupil goes on from where it stands: the steps from LineB to Examples2 are passed
    // here.
    pupil.walkTo(Step::FirstPrompt);
    pupil.pass(Step::FirstPrompt);
    QWidget *edit1 = pupil.control("Edit1");
    QVERIFY(edit1->isVisible());
    // There may be no focus widget at all, so the checks below accept null.
    QWidget *focused = pupil.form10()->focusWidget();
    QVERIFY2(focused != edit1, "the pupil clicks into the first field");
    // Nor does the focus hide where the pupil cannot see it.
    QVERIFY(!focused || focused->isVisible());
    // Qt counts a widget as visible even when another one covers it, so isVisible alone would not
    // notice a focus left on the covered first page.
    QVERIFY(!focused || !pupil.control("Panel3")->isAncestorOf(focused));

    // Typing before clicking into the field writes nothing into it.
    if (focused)
        QTest::keyClicks(focused, u"abc"_s);
    QCOMPARE(pupil.text("Edit1"), QString());
    driver::type(edit1, u"железнодорожный"_s);
    driver::click(pupil.control("Button14"));
    // After the first prompt the focus does move on by itself, unlike after the button that
    // revealed that prompt.
    QCOMPARE(pupil.form10()->focusWidget(), pupil.control("Edit2"));
}

void CompoundsTest::coveredPagesAreOutOfTheTabChain()
{
    CompoundsPupil pupil;
    lesson::LessonWindow *form10 = pupil.form10();
    QWidget *panel3 = pupil.control("Panel3");
    QWidget *panel2 = pupil.control("Panel2");

    // Tab walks all the way round the window; it never lands on a covered page.
    const auto tabRound = [&](QWidget *covered) {
        QWidget *start = form10->focusWidget();
        // The limit ends the loop even if the focus never returns to where it started.
        for (int i = 0; i < 40; ++i) {
            // Without a focus widget the key goes to the window itself, so that the round can
            // still begin.
            QTest::keyClick(form10->focusWidget() ? form10->focusWidget() : form10, Qt::Key_Tab);
            QWidget *now = form10->focusWidget();
            QVERIFY2(!now || !covered->isAncestorOf(now), qPrintable(now->objectName()));
            if (now == start)
                break;
        }
    };
    pupil.walkTo(Step::Rule2Read);
    tabRound(panel3);
    // A failed check inside the lambda returns only from the lambda, so the test has to ask for
    // the failure itself before it walks on.
    if (QTest::currentTestFailed())
        return;
    // With Check pending the test page is open and both earlier pages lie beneath it, so the round
    // is made once for each of them.
    pupil.walkTo(Step::Check);
    tabRound(panel3);
    if (QTest::currentTestFailed())
        return;
    tabRound(panel2);
}

void CompoundsTest::dropDownTest_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed"); // by hand, rather than picked
    QTest::addColumn<bool>("right");

    // An empty text and one with an added blank are not items of a list, so these rows have to be
    // written by hand; pick would fail to find them.
    QTest::newRow("one list left empty") << "ComboBox7"_ba << QString() << true << false;
    // The right text is accepted however it got into the list: what counts is the text, not the
    // picking.
    QTest::newRow("the right item typed by hand")
            << "ComboBox5"_ba << u"через дефис"_s << true << true;
    QTest::newRow("an item picked, then a blank added")
            << "ComboBox3"_ba << u"слитно "_s << true << false;
    // This item is the right answer in none of the lists. The other wrong rows use the one of the
    // two right items that does not belong there.
    QTest::newRow("first rule wrong") << "ComboBox1"_ba << u"раздельно"_s << false << false;
    QTest::newRow("second rule wrong") << "ComboBox2"_ba << u"слитно"_s << false << false;
    QTest::newRow("first row wrong") << "ComboBox3"_ba << u"через дефис"_s << false << false;
    QTest::newRow("last row wrong") << "ComboBox10"_ba << u"слитно"_s << false << false;
}

void CompoundsTest::dropDownTest()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(bool, right);

    CompoundsPupil pupil;
    pupil.walkTo(Step::Check);
    for (const auto &[name, item] : CompoundsPupil::testAnswers) {
        // The list under test is left out here and filled last. Comparing a const char pointer
        // with a QByteArray compares the characters, not the addresses.
        if (name != list)
            pupil.pick(name, item);
    }
    if (typed)
        pupil.write(list, text);
    else
        pupil.pick(list, text);
    // Taken before the button is clicked, to be compared with the texts afterwards.
    QStringList chosen;
    for (const auto &[name, item] : CompoundsPupil::testAnswers)
        chosen.append(pupil.text(name));

    QWidget *teasing = pupil.control("Panel8");
    driver::BoxCatcher boxes({teasing});
    driver::click(pupil.control("Button22"));

    if (right)
        QCOMPARE(boxes.count(), 0);
    else
        driver::expectWarning(boxes, {somethingWrong, attention, {true}});
    QVERIFY(!teasing->isVisible());
    // The button and the praise with its OK exclude each other: a wrong answer leaves the button
    // for another try, and a right one replaces it.
    QCOMPARE(pupil.control("Button22")->isVisible(), !right);
    QCOMPARE(pupil.control("Label48")->isVisible(), right);
    QCOMPARE(pupil.control("BitBtn1")->isVisible(), right);
    // The lists keep what the pupil chose; nothing typed becomes an item.
    QStringList after;
    for (const auto &[name, item] : CompoundsPupil::testAnswers) {
        after.append(pupil.text(name));
        // An editable QComboBox can add typed text to its items, depending on its insert policy.
        // The count of 3 shows that this did not happen, in the typed rows above all.
        QCOMPARE(qobject_cast<QComboBox *>(pupil.control(name))->count(), 3);
    }
    QCOMPARE(after, chosen);

    if (!right) {
        // Put right, the test passes.
        const auto answer = std::find_if(CompoundsPupil::testAnswers.cbegin(),
                                         CompoundsPupil::testAnswers.cend(),
                                         [&](const auto &a) { return list == a.first; });
        // The list named in a data row must be one of those in testAnswers, since the search
        // result is used directly. Only this list is changed, so the second click also shows that
        // the other answers were kept.
        pupil.pick(list, answer->second);
        driver::click(pupil.control("Button22"));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(pupil.control("BitBtn1")->isVisible());
    }
}

void CompoundsTest::closedHalfWayReopensAsLeft()
{
    CompoundsPupil pupil;
    // Prompt1 is passed and Prompt2 is pending, so there is one finished answer and, after the
    // typing below, one half-written answer to find again.
    pupil.walkTo(Step::Prompt2);
    driver::type(pupil.control("Edit2"), u"громко"_s);
    // The position has to be read before the window closes, to be compared once it is open again.
    const QPoint place = pupil.form10()->pos();
    pupil.form10()->close();
    QVERIFY(!pupil.form10()->isVisible());

    MainMenu *menu = pupil.windows().mainMenu();
    // Reopened as a pupil would do it, by the topic's button in the main menu, which must
    // therefore still be enabled.
    driver::click(driver::findControl(menu, "sButton8"));
    QVERIFY(pupil.form10()->isVisible());
    QCOMPARE(pupil.form10()->pos(), place);
    QCOMPARE(pupil.text("Edit2"), u"громко"_s);
    QCOMPARE(pupil.text("Edit1"), u"железнодорожный"_s);
    // These are the second page and the controls that passing Prompt1 revealed, so the lesson
    // resumes at the same prompt and not at its start.
    for (const char *name : {"Panel2", "Label4", "Edit2", "Button15"})
        QVERIFY2(pupil.control(name)->isVisible(), name);
    QVERIFY(!pupil.control("Panel4")->isVisible());
    // Closing half-way must not count as finishing: the menu looks as it does in wholeLesson
    // before the final OK.
    QVERIFY(!driver::findControl(menu, "Image7")->isVisible());
    QVERIFY(driver::findControl(menu, "sButton8")->isEnabled());
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without that its meta-object code would be missing when linking.
DRIVER_TEST_MAIN(CompoundsTest)
#include "tst_compounds.moc"
