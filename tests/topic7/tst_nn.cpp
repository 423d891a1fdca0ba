// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Topic 7 worked through as a pupil does: from the main menu to the tick,
// with the wrong answers whose reactions differ, the praise of the riddle,
// the window growing for the second block and the menu opening it again.

#include "NnPupil.h"

#include "BoxExpectation.h"
#include "Colours.h"
#include "MainMenu.h"
#include "ScreenGeometry.h"
#include "ShownControls.h"
#include "TestMain.h"
#include "TestStep.h"
#include "WindowSet.h"
#include "controls/Look.h"
#include "controls/SkinButton.h"
#include "topic7_n_nn/NnWindow.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = NnPupil::Step;

// Needed for the Step columns of the data tables, which pass through Qt's meta-type system; it
// must stand outside any namespace.
Q_DECLARE_METATYPE(NnPupil::Step)

namespace {

// The blanks at the end belong to the messages and are compared with them. The first is used where
// one field was judged, the second where one button judged several fields and the message does not
// tell which is wrong.
const QString somethingWrong = u"Что-то не так!   "_s;
const QString somewhere = u"Что-то, где-то не так!   "_s;

// What the pupil sees after each step of the walk.
using Expected = driver::AfterStep<Step>;

// One row for each step from RuleOne to TestCheck, in lesson order. A focus of nullptr means that
// the focus is not checked after that step, not that nothing has it. Finish has no row because it
// closes the window; wholeLesson checks it after the loop.
const QList<Expected> walk = {
        {Step::RuleOne,
         {"Label2", "Label3", "Label4", "Edit1", "Button1"},
         {"Button20", "Label5"},
         "Edit1"},
        {Step::Goose, {"Label5", "Edit2", "Button2"}, {"Button1", "Label6"}, "Edit2"},
        {Step::Leather, {"Label6", "Edit3", "Button3"}, {"Button2", "Label7"}, "Edit3"},
        {Step::Bone, {"Label7", "Label8", "Button4"}, {"Button3", "Label9"}, nullptr},
        {Step::Exceptions,
         {"Label9", "Label10", "Label11", "Edit4", "Button5"},
         {"Button4"},
         "Edit4"},
        {Step::Riddle,
         {"Panel3", "Label39", "Label12", "Label13", "Button6"},
         {"Button5", "Label14", "Panel6"},
         nullptr},
        {Step::RuleTwo,
         {"Label14", "Label15", "Label16", "Label17", "Label33", "Button7"},
         {"Button6", "Label13", "Panel2", "Panel6"},
         nullptr},
        {Step::Grow,
         {"Panel2", "Panel6", "Label18", "Label41", "Button8"},
         {"Button7", "Label40", "Panel8"},
         nullptr},
        {Step::TwoNRule,
         {"Label41", "Label40", "Label19", "Label21", "Label20", "Edit5", "Button9"},
         {"Button8", "Label22"},
         "Edit5"},
        {Step::Stem, {"Label22", "Label23", "Edit6", "Button10"}, {"Button9", "Label24"}, "Edit6"},
        {Step::Pocket, {"Label24", "Edit7", "Button11"}, {"Button10"}, "Edit7"},
        {Step::Wagon, {"Label25", "Edit8", "Button12"}, {"Button11"}, "Edit8"},
        {Step::Platform, {"Label26", "Edit9", "Button13"}, {"Button12"}, "Edit9"},
        {Step::Concrete, {"Button18"}, {"Button13", "Panel4"}, nullptr},
        {Step::SuffixRule,
         {"Panel4", "Label42", "Label27", "Label28", "Edit10", "Button14"},
         {"Button18", "Label29"},
         "Edit10"},
        {Step::Straw, {"Label29", "Edit11", "Button15"}, {"Button14"}, "Edit11"},
        {Step::Excursion, {"Label30", "Edit12", "Button16"}, {"Button15"}, "Edit12"},
        {Step::Position, {"Label31", "Edit13", "Button17"}, {"Button16", "Button19"}, "Edit13"},
        {Step::Household,
         {"Button19", "Label32", "Label34", "Label35", "Label36"},
         {"Button17"},
         nullptr},
        // The rules page is left behind, out of sight and out of the tab chain.
        {Step::ShortForms,
         {"Panel7", "Label44", "Label43", "Label46", "Button21"},
         {"Label53", "ComboBox1", "Panel18", "Panel5", "Panel6", "Button19"},
         "Button21"},
        {Step::TryShortForms,
         {"Label53", "Label47", "ComboBox1", "Button22"},
         {"Button21", "Label50", "Edit14"},
         nullptr},
        {Step::Gender1, {"Label50", "Edit14", "Button25"}, {"Button22", "Label54"}, "Edit14"},
        {Step::Short1,
         {"Label54", "Label48", "ComboBox2", "Button23"},
         {"Button25", "Edit15"},
         nullptr},
        {Step::Gender2, {"Label51", "Edit15", "Button26"}, {"Button23"}, "Edit15"},
        {Step::Short2,
         {"Label55", "Label49", "ComboBox3", "Button24"},
         {"Button26", "Edit16"},
         nullptr},
        {Step::Gender3, {"Label52", "Edit16", "Button27"}, {"Button24"}, "Edit16"},
        {Step::Short3,
         {"Label57", "Edit17", "Label56", "Edit18", "Label58", "Edit19", "Button28"},
         {"Button27", "Label59", "Edit20"},
         "Edit17"},
        {Step::FullForms,
         {"Panel9", "Panel17", "Label59", "Label60", "Label61", "Label62", "Label63", "Label64",
          "Label65", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Button29"},
         {"Button28", "Button30"},
         nullptr},
        {Step::Table, {"Button30"}, {"Button29", "Label66", "Button31"}, nullptr},
        {Step::Nouns,
         {"Label66", "Label67", "Edit25", "Label80", "Edit38", "Button31"},
         {"Button30", "Label81"},
         nullptr},
        {Step::NounsCheck, {"Label81", "Button32"}, {"Button31", "Panel18"}, nullptr},
        {Step::Test,
         {"Panel18", "GroupBox1", "GroupBox7", "CheckBox28", "Button33"},
         {"BitBtn1", "Panel19", "Panel7"},
         "CheckBox1"},
        {Step::TestCheck, {"BitBtn1"}, {"Button33", "Panel19"}, "BitBtn1"},
};

} // namespace

// A test slot builds an NnPupil of its own, which starts at the main menu with topic 7 just
// opened, so the tests do not depend on one another. Slots ending in _data supply the rows for the
// slot of the same name.
class NnTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeLesson();
    void firstBlockFitsTheShortWindow();
    void riddleIsPraisedBeforeRuleTwo();
    void wrongAnswer_data();
    void wrongAnswer();
    void genderTypedByHand_data();
    void genderTypedByHand();
    void testOneBoxOff_data();
    void testOneBoxOff();
    void reopenFromMenu_data();
    void reopenFromMenu();
};

// Passes every row of the walk in one window, adds checks that make sense only after certain
// steps, and ends with what Finish changes in the main menu.
void NnTest::wholeLesson()
{
    NnPupil pupil;
    NnWindow *form8 = pupil.form8();
    MainMenu *menu = pupil.windows().mainMenu();
    QCOMPARE(form8->windowTitle(), u"Правописание Н и НН в суффиксах прилагательных "_s);
    STEP(driver::expectShown(form8,
                             {"Panel1", "Panel5", "Label37", "Label38", "Label1", "Button20"},
                             {"Label2", "Edit1", "Panel2", "Panel6", "Panel8"}, "at the start"));
    QCOMPARE(pupil.text("Label1"),
             u"прилагательное образовано с помощью суффиксов -ин-, -ан-, -ян-.  "_s);

    // The rows must not skip a step, since each one is pending only after the one before has been
    // passed.
    for (const Expected &expected : walk) {
        pupil.pass(expected.step);
        const QByteArray where = "after step " + QByteArray::number(expected.step);
        STEP(driver::expectShown(form8, expected.shown, expected.hidden, where));
        // Asks the lesson window for its focus widget, which it remembers whether or not it is the
        // active window.
        if (expected.focused)
            QVERIFY2(form8->focusWidget() == pupil.control(expected.focused),
                     QByteArray(where + ": the focus is in " + expected.focused).constData());

        // Extra checks tied to the moment when a step has just been passed; the steps without a
        // case are covered by the lists alone.
        switch (expected.step) {
        case Step::RuleTwo:
            // The walk has Label13 hidden by now, so this reads the text of a control that is out
            // of sight.
            QCOMPARE(pupil.text("Label13"), u"К примерам обратимся?"_s);
            break;
        case Step::TwoNRule:
            // Unlike Label13, this label stays on the screen after its step and by now bears the
            // answer instead of a question.
            QCOMPARE(pupil.text("Label41"), u"Обратимся к примерам."_s);
            QCOMPARE(driver::textColour(pupil.control("Edit5")), lesson::look::maroon);
            break;
        case Step::Short3:
            QCOMPARE(driver::textColour(pupil.control("Label47")), QColor(Qt::blue));
            QCOMPARE(driver::textColour(pupil.control("Label48")), lesson::look::fuchsia);
            QCOMPARE(driver::textColour(pupil.control("Label49")), lesson::look::fuchsia);
            // The three short forms must still stand in their fields after the last of them is
            // accepted.
            for (const char *field : {"Edit14", "Edit15", "Edit16"})
                QVERIFY2(!pupil.text(field).isEmpty(), field);
            break;
        case Step::Nouns:
            for (const NnPupil::FieldAnswer &a : NnPupil::nounAnswers)
                QCOMPARE(driver::textColour(pupil.control(a.field)), QColor(0x94, 0x09, 0xFB));
            break;
        case Step::Test:
            // Checked as soon as the test page is shown: no box may start out ticked, and the gap
            // in a word must be the single character … and not three dots.
            for (int i = 1; i <= 28; ++i) {
                const QByteArray name = "CheckBox" + QByteArray::number(i);
                auto *box = pupil.control<QCheckBox>(name.constData());
                QVERIFY2(!box->isChecked(), name.constData());
                QVERIFY2(!box->text().contains(u"..."_s) && box->text().contains(u'…'),
                         name.constData());
            }
            for (int i = 1; i <= 7; ++i) {
                const QByteArray name = "GroupBox" + QByteArray::number(i);
                const QString title = pupil.control<QGroupBox>(name.constData())->title();
                QVERIFY2(title.startsWith(u' ') && title.endsWith(u' '), name.constData());
            }
            break;
        default:
            break;
        }
    }
    // Looked at before Finish as well as after it, so that the change in the menu is known to come
    // from that last step and not from an earlier one.
    QVERIFY(!driver::findControl(menu, "Image5")->isVisible());
    QVERIFY(menu->topicButton(7)->isEnabled());
    // The only box of the walk is the praise of the riddle.
    QCOMPARE(pupil.boxes().count(), 1);

    // OK closes the lesson, shows Image5 in the menu and disables the topic's button, so a
    // finished topic cannot be started from that button.
    pupil.pass(Step::Finish);
    QVERIFY(!form8->isVisible());
    QVERIFY(driver::findControl(menu, "Image5")->isVisible());
    QVERIFY(!menu->topicButton(7)->isEnabled());
}

// Compares what is visible just before the window grows with the short backdrop, then passes the
// growing step and compares the new sizes. Moving a control of the first block too far down makes
// this test fail.
void NnTest::firstBlockFitsTheShortWindow()
{
    NnPupil pupil;
    NnWindow *form8 = pupil.form8();
    QWidget *backdrop = pupil.control("Panel1");
    // The outer size, with the frame, and waited for because the window system may apply it late.
    // The backdrop is an ordinary child and is compared at once.
    QTRY_COMPARE(form8->frameGeometry().size(), QSize(779, 323));
    QCOMPARE(backdrop->height(), 274);
    QVERIFY(!form8->hasGrown());

    // Stops with Grow still pending, so RuleTwo is the last step passed and the first block is
    // complete.
    pupil.walkTo(Step::Grow);
    // Everything revealed so far lies inside the short backdrop, and so inside the window.
    const auto shown = backdrop->findChildren<QWidget *>();
    // findChildren() also returns widgets nested in panels, so controls deep inside them are
    // measured too.
    for (QWidget *w : shown) {
        // Controls of later steps are hidden so far and may well lie below the short backdrop.
        if (!w->isVisible())
            continue;
        // A widget's position is relative to its own parent, which may be a panel, so it is mapped
        // to the backdrop before the rectangles are compared. The size needs no mapping.
        const QRect inBackdrop(w->mapTo(backdrop, QPoint(0, 0)), w->size());
        QVERIFY2(QRect(QPoint(0, 0), backdrop->size()).contains(inBackdrop),
                 qPrintable(w->objectName()));
    }
    // bottom() is the last row inside the rectangle, top + height - 1, so it must be strictly less
    // than the window's inner height.
    QVERIFY(backdrop->geometry().bottom() < form8->height());
    // The size once more: none of the steps so far may have changed it.
    QTRY_COMPARE(form8->frameGeometry().size(), QSize(779, 323));

    pupil.pass(Step::Grow);
    // The flag is set by the time the step is passed, while the window's new size and place may
    // come later and are waited for.
    QVERIFY(form8->hasGrown());
    QTRY_COMPARE(form8->frameGeometry().size(), QSize(779, 666));
    QCOMPARE(backdrop->height(), 618);
    // Growing also centres the window again, with the place worked out for the new size.
    QTRY_COMPARE(form8->frameGeometry().topLeft(), driver::centredPosition(form8, {779, 666}));
    QVERIFY(pupil.control("Panel6")->geometry().bottom() < backdrop->height());
}

// The order inside the step is the point here, praise first and rule 2 after it. It can be seen
// only while the box is open, so the catcher is told which controls to look at then.
void NnTest::riddleIsPraisedBeforeRuleTwo()
{
    NnPupil pupil;
    pupil.walkTo(Step::Riddle);
    // Has to be set up before the step is passed, because the box is already dismissed when pass()
    // returns. The watched controls and the values in watchedVisible go in the same order: Label12
    // is false, Button5 true.
    driver::BoxCatcher &boxes =
            pupil.catchBoxes({pupil.control("Label12"), pupil.control("Button5")});
    pupil.pass(Step::Riddle);

    // While the box is open, rule 2 is still hidden and the button still there.
    driver::expectWarning(boxes,
                          {.text = u"Ух, ты!  Верно!   "_s, .watchedVisible = {false, true}});
    // With the box dismissed both have changed over: rule 2 is shown and the button is gone.
    QVERIFY(pupil.control("Label12")->isVisible());
    QVERIFY(!pupil.control("Button5")->isVisible());
    QCOMPARE(pupil.text("Edit4"), u"окно"_s);
}

// The reactions differ from step to step. The rows up to Stem expect the field to be emptied,
// those from Pocket on expect the text to stay. The picture goes with Stem, Pocket and Household.
// The focus goes to the field in some rows and to the button in others, even between Short1 and
// Short3, so each row states it.
void NnTest::wrongAnswer_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArrayList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QByteArray>("focused");
    QTest::addColumn<bool>("picture"); // the teasing Panel8, shown while the box is open

    // Turns plain string literals into the types of the columns, because QTest compares the type
    // of each value streamed in with the type its column was declared with. The picture is off
    // unless a row asks for it.
    const auto row = [](const char *name, Step step, QByteArrayList fields, QStringList texts,
                        const char *button, const QString &message, bool cleared,
                        const char *focused, bool picture = false) {
        QTest::newRow(name) << step << fields << texts << QByteArray(button) << message << cleared
                            << QByteArray(focused) << picture;
    };

    row("step 2, two н", Step::Goose, {"Edit1"}, {u"гусинный"_s}, "Button1", somethingWrong, true,
        "Edit1");
    row("step 4, empty", Step::Bone, {"Edit3"}, {QString()}, "Button3", somethingWrong, true,
        "Edit3");
    row("step 6, the riddle", Step::Riddle, {"Edit4"}, {u"окна"_s}, "Button5",
        u"Нет. Не похоже.   "_s, true, "Edit4");
    // This step has a message of its own, and the letter is compared exactly: neither the capital
    // nor the blank in the next row is forgiven.
    row("step 10, capital", Step::Stem, {"Edit5"}, {u"Н"_s}, "Button9", u"Куда смотришь?   "_s,
        true, "Edit5", true);
    row("step 10, blank after", Step::Stem, {"Edit5"}, {u"н "_s}, "Button9", u"Куда смотришь?   "_s,
        true, "Edit5", true);
    row("step 11, one н", Step::Pocket, {"Edit6"}, {u"карманый"_s}, "Button10", somethingWrong,
        false, "Edit6", true);
    row("step 19, one н in -енн-", Step::Household, {"Edit13"}, {u"хозяйственый"_s}, "Button17",
        somethingWrong, false, "Edit13", true);
    // The text is the one the list shows from the start, so the test finds nothing to write and
    // clicks the button on an untouched list.
    row("gender list at its start text", Step::Gender1, {"ComboBox1"}, {u"выбери род"_s},
        "Button22", u"На какой вопрос отвечает?   "_s, false, "Button22");
    row("gender, another item", Step::Gender2, {"ComboBox2"}, {u"средний"_s}, "Button23",
        u"На какой вопрос отвечает?   "_s, false, "Button23");
    row("short form row 1", Step::Short1, {"Edit14"}, {u"ценнен"_s}, "Button25", somethingWrong,
        false, "Edit14");
    row("short form row 3", Step::Short3, {"Edit16"}, {u"ценное"_s}, "Button27", somethingWrong,
        false, "Button27");
    // Only the middle one of the three fields is wrong, which shows that one mistake among right
    // answers is enough to refuse them all.
    row("full forms, the middle one", Step::FullForms, {"Edit17", "Edit18", "Edit19"},
        {u"временна"_s, u"временное"_s, u"временен"_s}, "Button28", somewhere, false, "Button28");
    row("table, the last field", Step::Table, {"Edit20", "Edit21", "Edit22", "Edit23", "Edit24"},
        {u"длинно"_s, u"длинный"_s, u"длинен"_s, u"длинная"_s, u"длина"_s}, "Button29", somewhere,
        false, "Button29");

    // Both noun rows start from the full set of right answers and spoil a single one, so the
    // refusal can have no other cause.
    QByteArrayList nounFields;
    QStringList nounTexts;
    for (const NnPupil::FieldAnswer &a : NnPupil::nounAnswers) {
        nounFields.append(a.field);
        nounTexts.append(a.text);
    }
    QStringList windy = nounTexts;
    // Index 8 is Edit33, as the list starts with Edit25 at index 0.
    windy[8] = u"ветренный"_s; // "ветер", first of the right column
    row("fourteen nouns, ветер with НН", Step::NounsCheck, nounFields, windy, "Button31", somewhere,
        false, "Button31");
    QStringList lastEmpty = nounTexts;
    // Index 13 is the last entry, Edit38, so a check that stopped one field short would be
    // noticed.
    lastEmpty[13].clear();
    row("fourteen nouns, the last empty", Step::NounsCheck, nounFields, lastEmpty, "Button31",
        somewhere, false, "Button31");
}

// Walks to the step, fills its fields, clicks once, and then checks the message, the picture, the
// texts, the focus and that the step is still pending.
void NnTest::wrongAnswer()
{
    QFETCH(Step, step);
    QFETCH(QByteArrayList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, button);
    QFETCH(QString, message);
    QFETCH(bool, cleared);
    QFETCH(QByteArray, focused);
    QFETCH(bool, picture);

    NnPupil pupil;
    pupil.walkTo(step);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Writes only what differs. The row with an empty Edit3 therefore leaves the field
        // untouched, and in the noun rows every field is filled, since all of them start out
        // different or are already as wanted.
        if (pupil.text(fields[i]) != texts[i])
            pupil.write(fields[i], texts[i]);
    }
    QWidget *teasing = pupil.control("Panel8");
    // Asked for after the walk: on the way to a later step the riddle is praised in a box, which
    // must not be counted here.
    driver::BoxCatcher &boxes = pupil.catchBoxes({teasing});
    pupil.click(button);

    // The catcher noted whether the picture was visible while the box was open. By the next line
    // the box has been dismissed and the picture must be gone, in the rows that show it as well.
    driver::expectWarning(boxes, {.text = message, .watchedVisible = {picture}});
    QVERIFY(!teasing->isVisible());

    // Where the lesson does not clear, each field must hold exactly what was written, right
    // answers included.
    for (qsizetype i = 0; i < fields.size(); ++i)
        QCOMPARE(pupil.text(fields[i]), cleared ? QString() : texts[i]);
    QCOMPARE(pupil.form8()->focusWidget(), pupil.control(focused));
    // The button is still there, so the step was not passed.
    QVERIFY(pupil.control(button)->isVisible());
}

// An empty shortForm marks a row whose text must be refused, and the test takes its branch from
// that. One blank after the right item is enough, because the text is compared exactly.
void NnTest::genderTypedByHand_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("shortForm"); // shown when the gender is right
    QTest::newRow("the item typed") << Step::Gender1 << "ComboBox1"_ba
                                    << "Button22"_ba << u"мужской"_s << "Edit14"_ba;
    QTest::newRow("the item and a blank") << Step::Gender2 << "ComboBox2"_ba
                                          << "Button23"_ba << u"женский "_s << QByteArray();
}

// Writes into the list's edit line instead of picking an item, then expects either the next field
// or the message, depending on the row.
void NnTest::genderTypedByHand()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, button);
    QFETCH(QString, typed);
    QFETCH(QByteArray, shortForm);

    NnPupil pupil;
    pupil.walkTo(step);
    // A new catcher after the walk, so the praise of the riddle on the way here does not spoil the
    // count of 0 or 1.
    driver::BoxCatcher &boxes = pupil.catchBoxes();
    auto *box = pupil.control<QComboBox>(list.constData());
    QCOMPARE(box->currentText(), u"выбери род"_s);
    // Typed over the start text and confirmed with Enter: the list keeps its
    // three items, whatever was typed.
    pupil.write(list.constData(), typed);
    // An editable QComboBox by default adds a typed text to its list on Enter, so the count of
    // three below would become four if the lesson left that on.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(box->count(), 3);
    pupil.click(button.constData());

    if (shortForm.isEmpty()) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, u"На какой вопрос отвечает?   "_s);
        // The refused text stays as typed, with its blank, and is not replaced by the item it
        // resembles.
        QCOMPARE(box->currentText(), typed);
        QVERIFY(pupil.control(button.constData())->isVisible());
    } else {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(pupil.control(shortForm.constData())->isVisible());
        QVERIFY(!pupil.control(button.constData())->isVisible());
    }
}

// The two ways to be one box off: CheckBox2 is not among the nine to be ticked, CheckBox27 is.
void NnTest::testOneBoxOff_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("one more ticked") << "CheckBox2"_ba;
    QTest::newRow("a required one left unticked") << "CheckBox27"_ba;
}

// Builds the set of ticks from the right one by turning over the row's box, so the answer is wrong
// by exactly one box.
void NnTest::testOneBoxOff()
{
    QFETCH(QByteArray, box);
    NnPupil pupil;
    pupil.walkTo(Step::TestCheck);
    QList<QByteArray> ticked;
    for (const char *name : NnPupil::testBoxesTicked)
        ticked.append(name);
    // With CheckBox2 the list grows to ten names, with CheckBox27 it shrinks to eight.
    if (ticked.contains(box))
        ticked.removeOne(box);
    else
        ticked.append(box);
    for (const QByteArray &name : std::as_const(ticked))
        pupil.click(name.constData());

    QWidget *teasing = pupil.control("Panel19");
    // Replaces the catching from the walk, so only the click on Button33 is counted, and watches
    // the picture that belongs to the test page.
    driver::BoxCatcher &boxes = pupil.catchBoxes({teasing});
    pupil.click("Button33");
    driver::expectWarning(boxes, {.text = u"Вызывали?       "_s, .watchedVisible = {true}});
    QVERIFY(!teasing->isVisible());
    // Goes over all 28 boxes, not only the clicked ones: a refused test must neither clear a tick
    // nor set one.
    for (int i = 1; i <= 28; ++i) {
        const QByteArray name = "CheckBox" + QByteArray::number(i);
        QCOMPARE(pupil.control<QCheckBox>(name.constData())->isChecked(), ticked.contains(name));
    }
    QVERIFY(pupil.control("Button33")->isVisible());
    QVERIFY(!pupil.control("BitBtn1")->isVisible());

    // Set right, the test passes.
    pupil.click(box.constData());
    // The click above has turned the one box back, whichever way it was wrong: CheckBox2 comes
    // off, CheckBox27 goes on. The other boxes kept their state, so the nine are now right.
    pupil.click("Button33");
    // Still only the box from the wrong attempt, since the right one passes without a message.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(pupil.control("BitBtn1")->isVisible());
}

// All four pairs of the two flags, because growth decides the size that is expected and closing
// must make no difference to it.
void NnTest::reopenFromMenu_data()
{
    QTest::addColumn<bool>("grown");
    QTest::addColumn<bool>("closedFirst");
    QTest::newRow("short, open") << false << false;
    QTest::newRow("short, closed by its close box") << false << true;
    QTest::newRow("grown, open") << true << false;
    QTest::newRow("grown, closed by its close box") << true << true;
}

// Leaves a step half answered, changes the window by hand and opens the topic again, then checks
// the window's size and place and that the unfinished answer is still there.
void NnTest::reopenFromMenu()
{
    QFETCH(bool, grown);
    QFETCH(bool, closedFirst);
    NnPupil pupil;
    NnWindow *form8 = pupil.form8();
    QWidget *backdrop = pupil.control("Panel1");
    // Stem comes after Grow and Bone before it, which gives the window its two stages. Their field
    // and button, Edit5 with Button9 or Edit3 with Button3, are what is looked for at the end.
    pupil.walkTo(grown ? Step::Stem : Step::Bone);
    // Typed but never submitted, so it serves as a mark that would be lost if the lesson were
    // built anew.
    pupil.write(grown ? "Edit5" : "Edit3", u"к"_s);

    // The pupil drags the window elsewhere and makes it larger.
    form8->setGeometry(5, 5, 760, 700);
    // Has to be reached before the frame is measured on the next line, or the old size could be
    // taken for the hand-made one.
    QTRY_COMPARE(form8->geometry(), QRect(5, 5, 760, 700));
    // The size just set is that of the inner area, 760 by 700; the checks below use the outer
    // size, so it is read back with the frame added.
    const QSize handMade = form8->frameGeometry().size();
    if (closedFirst) {
        // Closing only hides the window. form8 and backdrop are used again below, so the window
        // must not be deleted on close.
        form8->close();
        QVERIFY(!form8->isVisible());
    }
    pupil.openFromMenu();
    QVERIFY(form8->isVisible());

    // Until the window has grown the menu starts it small; after that the
    // lesson needs its full height, and the menu only centres it.
    const QSize outer = grown ? handMade : QSize(779, 323);
    // For a grown window this expects the pupil's own size and not 779 by 666, the size it had
    // when it grew.
    QTRY_COMPARE(form8->frameGeometry().size(), outer);
    QTRY_COMPARE(form8->frameGeometry().topLeft(), driver::centredPosition(form8, outer));
    // The backdrop goes by the stage of the lesson and not by the window: the short one stays at
    // 274 although the window was pulled to a height of 700.
    QCOMPARE(backdrop->height(), grown ? 618 : 274);
    // Nothing of the lesson is lost.
    QCOMPARE(pupil.text(grown ? "Edit5" : "Edit3"), u"к"_s);
    QVERIFY(pupil.control(grown ? "Button9" : "Button3")->isVisible());
    // Closing the window before the end must not count as finishing the topic, so the menu still
    // shows no Image5.
    QVERIFY(!driver::findControl(pupil.windows().mainMenu(), "Image5")->isVisible());
}

// The moc output is included by hand because the class with Q_OBJECT is defined in this .cpp and
// not in a header.
DRIVER_TEST_MAIN(NnTest)
#include "tst_nn.moc"
