// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Topic 3 walked as a pupil does: from the main menu to the tick with the
// lesson's answers and with the capitalised ones it accepts too, the window
// closed and reopened on each page, "Дальше" pressed again after the fable
// lines are done, and the Enter key.

#include "FullShortPupil.h"

#include "Colours.h"
#include "ControlText.h"
#include "MainMenu.h"
#include "ShownControls.h"
#include "TestMain.h"
#include "WindowSet.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = FullShortPupil::Step;
using Answers = FullShortPupil::Answers;

// Step and Answers are column types of the data tables below, which QTest stores by metatype. The
// macro has to stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(FullShortPupil::Step)
Q_DECLARE_METATYPE(FullShortPupil::Answers)

namespace {

// What the pupil sees after each right answer of the walk.
using Expected = driver::AfterStep<Step>;

// Each row gives the step to pass, the controls that must then be visible, those that must not,
// and the one with the focus. After A1, Edit2 and Button2 have come, Button1 has gone and Label4
// is still to come. The rows must stay in lesson order, because wholeLesson passes them one after
// another on the same pupil. Finish has no row: it closes the window, so wholeLesson passes it by
// itself at the end.
const QList<Expected> walk = {
        {Step::A1, {"Label3", "Edit2", "Button2"}, {"Button1", "Label4", "Label14"}, "Edit2"},
        {Step::A2, {"Label4", "Edit3", "Button3"}, {"Button2", "Label5"}, "Edit3"},
        {Step::A3, {"Label5", "Edit4", "Button4"}, {"Button3", "Edit5"}, "Edit4"},
        {Step::A4,
         {"Label14", "Label6", "Edit5", "Button5"},
         {"Label1", "Button4", "Label15"},
         "Edit5"},
        {Step::B1, {"Edit6", "Button6"}, {"Button5", "Edit7"}, "Edit6"},
        {Step::B2, {"Edit7", "Button7"}, {"Button6", "Edit8"}, "Edit7"},
        {Step::B3, {"Edit8", "Button8"}, {"Button7", "Label10"}, "Edit8"},
        {Step::B4, {"Label15", "Label10", "Button9"}, {"Label6", "Button8", "Label8"}, "Button9"},
        {Step::C1, {"Label8", "Edit9", "Button10"}, {"Button9", "Label7"}, "Edit9"},
        {Step::C2, {"Label7", "Button15"}, {"Button10", "Label27"}, "Button15"},
        {Step::C3,
         {"Label27", "Label11", "Label12", "Edit11", "Button12"},
         {"Button15", "Label13"},
         "Edit11"},
        {Step::C4, {"Label13", "Edit12", "Button13"}, {"Button12", "Label16"}, "Edit12"},
        {Step::C5, {"Label16", "Label25", "Button14"}, {"Button13", "Label9"}, "Button14"},
        {Step::C6, {"Label9", "Edit10", "Button11"}, {"Label25", "Button14", "Label17"}, "Edit10"},
        {Step::D1, {"Label17", "Button16"}, {"Button11", "Label18"}, "Button16"},
        {Step::D2,
         {"Label18", "Label19", "Label20", "Edit13", "Button17"},
         {"Button16", "Label21"},
         "Edit13"},
        {Step::D3, {"Label21", "Edit14", "Button18"}, {"Button17", "Label22"}, "Edit14"},
        {Step::D4, {"Label22", "Edit15", "Button19"}, {"Button18", "Label23"}, "Edit15"},
        {Step::D5, {"Label23", "Edit16", "Button20"}, {"Button19", "Label24"}, "Edit16"},
        {Step::D6, {"Label24", "Label26", "Button21"}, {"Button20", "Label28"}, "Button21"},
        {Step::D7, {"Label28", "Button22"}, {"Label26", "Button21"}, "Button22"},
        {Step::D8,
         {"Panel3", "Label29", "Label30", "Edit17", "Button23"},
         {"Panel1", "Label31", "Edit18", "Panel4"},
         "Edit17"},
        {Step::K1, {"Label31", "Edit18", "Button24"}, {"Button23", "Label32"}, "Edit18"},
        {Step::K2, {"Label32", "Edit19", "Button25"}, {"Button24", "Label33"}, "Edit19"},
        {Step::K3, {"Label33", "Edit20", "Button26"}, {"Button25", "Label34"}, "Edit20"},
        {Step::K4, {"Label34", "Edit21", "Button27"}, {"Button26", "Label35"}, "Edit21"},
        {Step::L, {"Label35", "Label36", "Edit22", "Button28"}, {"Button27", "Edit23"}, "Edit22"},
        {Step::M, {"Edit23", "Label37", "Edit24", "Button29"}, {"Button28", "Label38"}, "Edit24"},
        {Step::N, {"Label38", "ComboBox1", "Button30"}, {"Button29", "Label87"}, "ComboBox1"},
        {Step::O,
         {"Label87", "Label88", "Button44", "Button45"},
         {"Button30", "Image4", "Button46"},
         "Button44"},
        {Step::P, {"Image4", "Button46"}, {"Button44", "Button45", "Label42"}, "Button46"},
        {Step::Q,
         {"Label42", "CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox17",
          "Button47", "Button46"},
         {"Label41", "Button32"},
         "Button46"},
        {Step::R, {"Label41", "Button32"}, {"Button47"}, "Button32"},
        {Step::S,
         {"Panel7", "Label39", "Label40", "Button31", "Panel3"},
         {"Label45", "Edit27", "Panel8"},
         "Button31"},
        {Step::Examples,
         {"Label45", "Label46", "Edit27", "ComboBox3", "Button36"},
         {"Button31", "Label47"},
         "Edit27"},
        {Step::Relative,
         {"Label47", "Edit28", "Button37", "Button38"},
         {"Button36", "Label48"},
         "Edit28"},
        {Step::GiveUp, {"Label48", "Button39"}, {"Button37", "Button38", "Label49"}, "Button39"},
        {Step::OnToPossessive, {"Label49", "Button40"}, {"Button39", "Label89"}, "Button40"},
        {Step::Possessive, {"Label89", "Button48"}, {"Button40", "Label90"}, "Button48"},
        {Step::SoftSignRule,
         {"Label90", "Label91", "Label92", "Label93", "CheckBox18", "CheckBox22", "CheckBox23",
          "CheckBox27", "Button49"},
         {"Button48", "Label94"},
         "Button49"},
        {Step::SoftSignBoxes, {"Label94", "Button50"}, {"Button49", "Label95"}, "Button50"},
        {Step::ExtraWords, {"Label95", "Edit37", "Button51"}, {"Button50", "Label96"}, "Edit37"},
        {Step::Nouns, {"Label96", "ComboBox2", "Button52"}, {"Button51", "Label97"}, "ComboBox2"},
        {Step::PartOfSpeech, {"Label97", "BitBtn1"}, {"Button52"}, "BitBtn1"},
};

// Locked means read-only, not disabled: the field can still be clicked and hold the focus, which
// enterPressesOkOnceVisible relies on with Edit37.
bool isLocked(const QWidget *field)
{
    // The cast's result is used as it comes, so the field passed must be a QLineEdit; the names of
    // lists, labels and check boxes from the walk table do not belong here.
    return qobject_cast<const QLineEdit *>(field)->isReadOnly();
}

// The soft sign words as the pupil sees them after the right ticks.
struct WrittenWord {
    // Object name, looked up through pupil.control.
    const char *box;
    // The complete caption after the step, compared letter for letter.
    QString text;
    // True for a red caption, false for a black one; wholeLesson compares with exactly these two
    // colours.
    bool red;
};

// The four red words are those written with the soft sign, the six black ones those without it. A
// word added here needs its box, its final spelling and its colour changed together.
const WrittenWord writtenWords[10] = {
        {"CheckBox18", u"слышишь"_s, true}, {"CheckBox19", u"горяч"_s, false},
        {"CheckBox20", u"сберечь"_s, true}, {"CheckBox21", u"прячьте"_s, true},
        {"CheckBox22", u"хорош"_s, false},  {"CheckBox23", u"плащ"_s, false},
        {"CheckBox24", u"блажь"_s, true},   {"CheckBox25", u"смерч"_s, false},
        {"CheckBox26", u"пахуч"_s, false},  {"CheckBox27", u"дремуч"_s, false},
};

// Texts whose runs of blanks a careless edit would lose.
const std::pair<const char *, QString> blankedTexts[] = {
        {"Label16", u"В полной форме прилагательные имеют окончание из двух или трёх букв. "_s},
        {"Label35", u"Договорились указывать только вопрос к прилагательным мужского рода. "_s},
        {"Label46", u"Выпиши прилагательное.                                   Определи разряд."_s},
        {"Label47", u"Образуй краткую форму. "_s},
        {"Label49", u" К притяжательным прилагательным перейдём? "_s},
        {"Label87",
         u"Краткие качественные прилагательные изменяются по числам и родам, но не "
         u"склоняются. В предложении являются сказуемыми. "_s},
        {"Label90", u"У кратких прилагательных на конце   не пишется."_s},
        {"Label92", u"Отметь слова, в которых не пишется   на конце:"_s},
        {"Label94",
         u"Прочитай отмеченные  слова.  Мне кажется, что среди них есть слова, которые не "
         u"имеют отношения к рассматриваемой теме.            И тебе кажется? "_s},
        {"Label97", u"Эта тема закончена. Славно потрудились.  Жми ->"_s},
};

} // namespace

// Every test builds its own FullShortPupil, so no answer, tick or focus carries over from one test
// or data row to the next. A slot ending in _data fills the table for the slot of the same name,
// which QTest then runs once per row.
class LessonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeLesson_data();
    void wholeLesson();
    void reopenedFromTheMenu_data();
    void reopenedFromTheMenu();
    void pageOpensOnItsFirstControl_data();
    void pageOpensOnItsFirstControl();
    void menuButtonOnTheOpenWindow();
    void fableLinesShownOnce();
    void coveredPageOutOfTheTabChain();
    void overlaysLieInTheirGaps_data();
    void overlaysLieInTheirGaps();
    void enterPressesOkOnceVisible();
};

// Both sets of answers are held to the same walk table and the same checks, so a capitalised
// answer must show, lock and colour exactly what the lesson's own answer does.
void LessonTest::wholeLesson_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::newRow("the lesson's own answers") << Answers::Own;
    QTest::newRow("the capitalised answers") << Answers::Capitalised;
}

// The table row is checked after every step, then the switch adds what the table cannot say:
// locks, colours and changed texts. Finish comes last, because after it the window is closed and
// the topic can't be opened again from the menu.
void LessonTest::wholeLesson()
{
    QFETCH(Answers, answers);
    FullShortPupil pupil(answers);
    lesson::LessonWindow *form4 = pupil.form4();
    MainMenu *menu = pupil.windows().mainMenu();
    QCOMPARE(form4->windowTitle(), u"Полные и краткие прилагательные"_s);
    QCOMPARE(pupil.focused(), pupil.control("Edit1"));
    // Before any answer just the first question is there. Panel2, the teasing boy of this page,
    // must be hidden too.
    STEP(driver::expectShown(
            form4, {"Panel1", "Label1", "Label2", "Edit1", "Button1"},
            {"Label3", "Edit2", "Button2", "Edit5", "Label14", "Label10", "Panel2"},
            "at the start"));
    // The plain background is read from Edit1 before anything is answered, since Edit1 turns green
    // later. Edit7 and Edit24 are compared with this same value further down.
    const QColor white = driver::fieldBackground(pupil.control("Edit1"));

    // Made before the first answer and kept to the end of the test, so that the count of 0 checked
    // after the loop covers all the steps of the walk.
    driver::BoxCatcher boxes;
    for (const Expected &expected : walk) {
        STEP(pupil.pass(expected.step));
        // A Step turns into its number here, so a failure message names the step by its place in
        // the enumeration and not by its name.
        const QByteArray where = "after step " + QByteArray::number(expected.step);
        STEP(driver::expectShown(pupil.form4(), expected.shown, expected.hidden, where));
        // The focus is compared as a widget, so it must be on that very control, not merely
        // somewhere on the right page.
        QVERIFY2(pupil.focused() == pupil.control(expected.focused),
                 QByteArray(where + ": the focus is in " + expected.focused).constData());

        switch (expected.step) {
        case Step::A3:
            // The full forms are locked as they come, coloured only all at once.
            for (const char *name : {"Edit1", "Edit2", "Edit3"}) {
                QVERIFY2(isLocked(pupil.control(name)), name);
                QCOMPARE(driver::fieldBackground(pupil.control(name)), white);
            }
            break;
        // The fourth answer completes the group: the three fields that were still white after A3
        // turn green together with Edit4.
        case Step::A4:
            for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
                QVERIFY2(isLocked(pupil.control(name)), name);
                QCOMPARE(driver::fieldBackground(pupil.control(name)), lesson::look::lightGreen);
            }
            break;
        // Edit7 holds the third of the four short forms, just answered. It must stay white until
        // B4 completes the group, as with the full forms.
        case Step::B3:
            QCOMPARE(driver::fieldBackground(pupil.control("Edit7")), white);
            break;
        case Step::B4:
            for (const char *name : {"Edit5", "Edit6", "Edit7", "Edit8"}) {
                QVERIFY2(isLocked(pupil.control(name)), name);
                QCOMPARE(driver::fieldBackground(pupil.control(name)), lesson::look::lightPink);
            }
            // The four leading blanks belong to both captions and are part of the comparison.
            QCOMPARE(driver::textOf(pupil.control("Label14")), u"    Это полные прилагательные."_s);
            QCOMPARE(driver::textOf(pupil.control("Label15")),
                     u"    Это краткие прилагательные."_s);
            QCOMPARE(driver::textOf(pupil.control("Label10")),
                     u"Поговорим об окончаниях прилагательных?"_s);
            break;
        // Passing C1 turns the question in Label10 into a statement: the question mark checked
        // after B4 is now a full stop, the words are the same.
        case Step::C1:
            QCOMPARE(driver::textOf(pupil.control("Label10")),
                     u"Поговорим об окончаниях прилагательных."_s);
            break;
        // The field numbers do not follow the order of the answers: Edit10 is answered at D1,
        // after Edit11 and Edit12, and belongs to the pink group. Sorting the names by number into
        // the two loops would mix the colours.
        case Step::D6:
            for (const char *name : {"Edit9", "Edit11", "Edit12"})
                QCOMPARE(driver::fieldBackground(pupil.control(name)), lesson::look::lightGreen);
            for (const char *name : {"Edit10", "Edit13", "Edit14", "Edit15", "Edit16"}) {
                QVERIFY2(isLocked(pupil.control(name)), name);
                QCOMPARE(driver::fieldBackground(pupil.control(name)), lesson::look::lightPink);
            }
            break;
        case Step::D8:
            // Pink from the start, and open for typing.
            QCOMPARE(driver::fieldBackground(pupil.control("Edit17")), lesson::look::lightPink);
            QVERIFY(!isLocked(pupil.control("Edit17")));
            break;
        // The braces give edit23 a scope of its own; without them the later case labels would jump
        // over its initialisation, which C++ does not allow.
        case Step::M: {
            auto *edit23 = pupil.control<QLineEdit>("Edit23");
            // The pupil types into Edit22 at this step; Edit23 appears already filled in and
            // read-only.
            QCOMPARE(edit23->text(), u"1"_s);
            QVERIFY(edit23->isReadOnly());
            QCOMPARE(driver::fieldBackground(pupil.control("Edit22")), lesson::look::lightPink);
            QCOMPARE(driver::textOf(pupil.control("Label37")), u"вопрос пишем, а      в уме!"_s);
            break;
        }
        case Step::N:
            // Locked, but not coloured.
            QVERIFY(isLocked(pupil.control("Edit24")));
            QCOMPARE(driver::fieldBackground(pupil.control("Edit24")), white);
            break;
        case Step::Examples:
            QCOMPARE(driver::textOf(pupil.control("Label40")), u"Обратимся к примерам."_s);
            break;
        case Step::Relative:
            QVERIFY(isLocked(pupil.control("Edit27")));
            break;
        // No pupil typed this text: the right answer to the step before is an empty field, and
        // giving up fills it in.
        case Step::GiveUp:
            QCOMPARE(pupil.control<QLineEdit>("Edit28")->text(), u"?!!"_s);
            break;
        case Step::SoftSignBoxes:
            for (const WrittenWord &w : writtenWords) {
                auto *box = pupil.control<QCheckBox>(w.box);
                QCOMPARE(box->text(), w.text);
                // The colour is read from the Active group by name, so the result does not depend
                // on whether the test window happens to be the active one.
                QCOMPARE(box->palette().color(QPalette::Active, QPalette::WindowText),
                         w.red ? QColor(Qt::red) : QColor(Qt::black));
            }
            break;
        case Step::Nouns:
            QVERIFY(isLocked(pupil.control("Edit37")));
            break;
        // The labels of all three pages are read here in one go. That works although the first
        // page is hidden by now, because control finds hidden controls as well.
        case Step::PartOfSpeech:
            // The blanks at either end and inside are part of the texts.
            for (const auto &[name, text] : blankedTexts)
                QCOMPARE(driver::textOf(pupil.control(name)), text);
            break;
        // For the remaining steps the row of the walk table is the whole check.
        default:
            break;
        }
    }
    // All the questions are answered, yet the window is still open and the topic has no tick: only
    // the Finish step completes it.
    QCOMPARE(boxes.count(), 0);
    QVERIFY(form4->isVisible());
    QVERIFY(!menu->topicTick(3)->isVisible());
    QVERIFY(menu->topicButton(3)->isEnabled());

    STEP(pupil.pass(Step::Finish));
    QVERIFY(!form4->isVisible());
    QVERIFY(menu->topicTick(3)->isVisible());
    QVERIFY(!menu->topicButton(3)->isEnabled());
    // The finished topic's button does nothing.
    driver::click(menu->topicButton(3));
    // The topic's button is disabled, so the click must not bring the window back.
    QVERIFY(!form4->isVisible());
}

void LessonTest::reopenedFromTheMenu_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("focusedAfter"); // empty: where the pupil left it

    // On the first page the focus does not return to Edit11, where the pupil was writing, but to
    // Edit1, which was answered and locked long before.
    QTest::newRow("first page") << Step::C4 << "Edit11"_ba
                                << "Panel1"_ba
                                << "Edit1"_ba;
    // On the later pages Edit1 is out of sight with Panel1, so the focus must stay where it was:
    // in Edit22 here, in Edit37 in the next row.
    QTest::newRow("second page") << Step::M << "Edit22"_ba
                                 << "Panel3"_ba << QByteArray();
    QTest::newRow("last page") << Step::Nouns << "Edit37"_ba
                               << "Panel7"_ba << QByteArray();
}

// An unfinished text is left in the field and the window closed without a check. Reopening must
// bring back the same page and the same text, with no warning and no tick in the menu.
void LessonTest::reopenedFromTheMenu()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, focusedAfter);

    FullShortPupil pupil;
    driver::BoxCatcher boxes;
    STEP(pupil.walkTo(step));
    STEP(pupil.write(field, u"вку"_s));
    // Taken before the window closes, and compared after reopening as a pointer, so the controls
    // must be the same objects and not new ones with the same names.
    QWidget *focusedBefore = pupil.focused();
    pupil.form4()->close();
    QVERIFY(!pupil.form4()->isVisible());

    STEP(pupil.openFromMenu());
    QVERIFY(pupil.form4()->isVisible());
    QVERIFY(pupil.visible(page));
    QVERIFY(pupil.visible(field));
    QCOMPARE(pupil.control<QLineEdit>(field)->text(), u"вку"_s);
    QWidget *expectedFocus = focusedAfter.isEmpty() ? focusedBefore : pupil.control(focusedAfter);
    QCOMPARE(pupil.focused(), expectedFocus);
    // Guards against the focus landing on a control of a page that is no longer shown.
    QVERIFY(pupil.focused()->isVisible());
    QVERIFY(!pupil.windows().mainMenu()->topicTick(3)->isVisible());
    QCOMPARE(boxes.count(), 0);
}

// The topic button is pressed while the lesson is still open: the window stays, but the focus goes
// back to Edit1, just as when the first page is reopened.
void LessonTest::menuButtonOnTheOpenWindow()
{
    FullShortPupil pupil;
    // walkTo stops before the step it is given. A3 is still to be answered, and the focus is in
    // Edit3, where A2 left it.
    STEP(pupil.walkTo(Step::A3));
    QCOMPARE(pupil.focused(), pupil.control("Edit3"));
    STEP(pupil.openFromMenu());
    QVERIFY(pupil.form4()->isVisible());
    QCOMPARE(pupil.focused(), pupil.control("Edit1"));
}

// Button46 stays visible after it has shown the fable lines, so it can be pressed again. Two
// moments are tried: with the lines still to be judged, and after they were judged right.
void LessonTest::fableLinesShownOnce()
{
    FullShortPupil pupil;
    driver::BoxCatcher boxes;
    STEP(pupil.walkTo(Step::R));
    // Pressed again before the lines are judged: the ticks stay as they are.
    STEP(pupil.tick({"CheckBox13", "CheckBox14"}));
    // CheckBox14 is a wrong line, ticked on purpose: a second showing that reset the boxes would
    // lose this tick.
    STEP(pupil.click("Button46"));
    QVERIFY(pupil.control<QCheckBox>("CheckBox14")->isChecked());
    QVERIFY(pupil.visible("Button47"));

    // The wrong tick has to go before R is passed, or the check would answer with a warning.
    STEP(pupil.tick({"CheckBox14"}, false));
    STEP(pupil.pass(Step::R));
    QVERIFY(pupil.visible("Button32"));
    // Pressed after the lines are judged right: nothing is asked again.
    STEP(pupil.click("Button46"));
    QVERIFY(pupil.visible("Button46"));
    // The check button went when R was passed and must not return; the way on, Button32, must
    // still be there.
    QVERIFY(!pupil.visible("Button47"));
    QVERIFY(pupil.visible("Label41"));
    QVERIFY(pupil.visible("Button32"));
    QVERIFY(pupil.visible("CheckBox13"));
    STEP(pupil.pass(Step::S));
    QVERIFY(pupil.visible("Panel7"));
    QCOMPARE(boxes.count(), 0);
}

// Each step is the first one of its page, so walkTo stops right after the page has opened and
// before anything on it is touched. The last page starts on a button, Button31, because its first
// field, Edit27, comes only after that step.
void LessonTest::pageOpensOnItsFirstControl_data()
{
    QTest::addColumn<Step>("firstStep");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("control");

    QTest::newRow("first page") << Step::A1 << "Panel1"_ba
                                << "Edit1"_ba;
    QTest::newRow("second page") << Step::K1 << "Panel3"_ba
                                 << "Edit17"_ba;
    QTest::newRow("last page") << Step::Examples << "Panel7"_ba
                               << "Button31"_ba;
}

// The keyboard starts each page where its lesson starts, never on the
// pressed button of the page before or out of sight.
void LessonTest::pageOpensOnItsFirstControl()
{
    QFETCH(Step, firstStep);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, control);

    FullShortPupil pupil;
    STEP(pupil.walkTo(firstStep));
    QVERIFY(pupil.visible(page));
    QCOMPARE(pupil.focused(), pupil.control(control));
}

// Panel3 stays visible when Panel7 opens over it, so hiding does not keep its controls out of the
// Tab order. This test checks that they can't be reached by keyboard.
void LessonTest::coveredPageOutOfTheTabChain()
{
    FullShortPupil pupil;
    STEP(pupil.walkTo(Step::SoftSignRule));
    QWidget *panel3 = pupil.control("Panel3");
    QWidget *panel7 = pupil.control("Panel7");
    for (int press = 0; press < 30; ++press) {
        // The key goes to whatever has the focus at that moment, so each press moves on from where
        // the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = pupil.focused();
        QVERIFY(focused);
        // Being inside Panel3 is wrong only for controls outside Panel7. The second half of the
        // condition lets Panel7's own controls pass even if Panel7 lies inside Panel3.
        QVERIFY2(!panel3->isAncestorOf(focused) || panel7->isAncestorOf(focused),
                 qPrintable(focused->objectName()));
    }
}

// Each page is looked at just before the step that leaves it: D8 hides Panel1, S opens Panel7 over
// Panel3, Finish closes the window. By then all the overlays of that page have appeared.
void LessonTest::overlaysLieInTheirGaps_data()
{
    QTest::addColumn<Step>("step"); // by then the overlay is shown
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("overlay");

    const auto row = [](Step step, const char *page, const char *overlay) {
        // The overlay's name is also the name of the row, so a failure tells at once which control
        // is meant.
        QTest::newRow(overlay) << step << QByteArray(page) << QByteArray(overlay);
    };
    row(Step::D8, "Panel1", "Label19");
    for (const char *field : {"Edit13", "Edit14", "Edit15"})
        row(Step::D8, "Panel1", field);
    for (const char *field : {"Edit17", "Edit18", "Edit19", "Edit20", "Edit24"})
        row(Step::S, "Panel3", field);
    for (const char *overlay : {"Edit27", "Label91", "Label93"})
        row(Step::Finish, "Panel7", overlay);
}

// Whatever the font, a field or a word laid into a sentence's gap covers no
// letter of the sentence: with it hidden, its place shows only the page.
void LessonTest::overlaysLieInTheirGaps()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, overlay);

    FullShortPupil pupil;
    driver::BoxCatcher boxes;
    STEP(pupil.walkTo(step));
    QWidget *laid = pupil.control(overlay);
    QVERIFY(laid->isVisible());
    // Hidden for the picture only, so that the grab shows what lies beneath it.
    laid->hide();
    // geometry() counts from the overlay's parent, so the rectangle is right only for an overlay
    // that is a direct child of the page named in its row.
    const QImage place = pupil.control(page)->grab(laid->geometry()).toImage();
    laid->show();
    // The limits come from the picture and not from geometry(), since on a scaled screen the grab
    // holds more pixels than the widget has units.
    for (int y = 0; y < place.height(); ++y) {
        for (int x = 0; x < place.width(); ++x) {
            // The match must be exact: even the pale edge of a smoothed letter differs from the
            // page colour and fails the test.
            if (place.pixelColor(x, y) != lesson::look::infoTip)
                QFAIL(qPrintable(
                        u"the sentence shows under %1 at %2, %3"_s.arg(QString::fromLatin1(overlay))
                                .arg(x)
                                .arg(y)));
        }
    }
}

// Enter has two meanings here. While answers are still due it does nothing in a field; once
// BitBtn1 is visible it finishes the lesson from any field tried, here Edit37.
void LessonTest::enterPressesOkOnceVisible()
{
    FullShortPupil pupil;
    driver::BoxCatcher boxes;
    // Enter in a field checks nothing.
    driver::type(pupil.control("Edit1"), u"быстрый"_s);
    // The text is the right answer, so if Enter did check it, Button1 would go and Edit2 would
    // appear.
    QTest::keyClick(pupil.control("Edit1"), Qt::Key_Return);
    QVERIFY(pupil.visible("Button1"));
    QVERIFY(!pupil.visible("Edit2"));

    STEP(pupil.walkTo(Step::Finish));
    // Edit37 has been locked since Nouns but still takes the focus. Enter is thus pressed away
    // from BitBtn1, and the button has to react without being focused.
    driver::click(pupil.control("Edit37"));
    QCOMPARE(pupil.focused(), pupil.control("Edit37"));
    QTest::keyClick(pupil.control("Edit37"), Qt::Key_Return);
    // The outcome is the same as passing Finish in wholeLesson: window closed, topic ticked, its
    // button disabled.
    QVERIFY(!pupil.form4()->isVisible());
    QVERIFY(pupil.windows().mainMenu()->topicTick(3)->isVisible());
    QVERIFY(!pupil.windows().mainMenu()->topicButton(3)->isEnabled());
    QCOMPARE(boxes.count(), 0);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included after it.
DRIVER_TEST_MAIN(LessonTest)
#include "tst_lesson.moc"
