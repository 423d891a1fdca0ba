// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of the classes window where a pupil can go wrong, give up or go
// round again: the per-sub-lesson differences of the shared recap and
// definition, the typed answers of each sub-lesson, the "Нет" loops, the
// trick question without an answer and the exercise's checks.

#include "Pupil.h"

#include "BoxExpectation.h"
#include "TestMain.h"
#include "controls/Look.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace topic2;

// Drives topic 2 through a Pupil, answers one step rightly or wrongly, and checks what the window
// then shows, keeps and focuses. The table-driven tests open a sub-lesson or the exercise, walk to
// the step, set up a box catcher, type or tick, and branch on the expected result: a right answer
// raises no box, a wrong one raises a given warning. The tests of "Нет" click it directly, tell
// the walker with resumeAt which step is pending again, and go through the same steps a second
// time. The enums declared here serve as data columns; RelativeStep is not one of them, since its
// steps are named outright in the tests.
Q_DECLARE_METATYPE(topic2::SubLesson)
Q_DECLARE_METATYPE(topic2::PossessiveStep)
Q_DECLARE_METATYPE(topic2::QualitativeStep)
Q_DECLARE_METATYPE(topic2::ExerciseStep)

namespace {

// The three blanks at the end are part of the expected text; the other warnings expected below end
// the same way.
const QString somethingWrong = u"Что-то не так!   "_s;

// Both signs must hold: the field is locked and its background has exactly the given colour. The
// colour is a parameter because finished definitions use infoTip and finished possessive answers
// use window.
bool isDone(const QLineEdit *field, const QColor &colour)
{
    return field->isReadOnly() && field->palette().color(QPalette::Base) == colour;
}

// The possessive chain in lesson order, from the rooster's tail to the cat's
// owner: the ten fields, their "Ок" and answers.
struct TailStep {
    // The two names are handed to Pupil, which finds the controls by them; a misspelt one shows up
    // only when the test runs.
    const char *field;
    const char *check;
    QString answer;
};
// Rows are reached by position, as the step minus PossessiveStep::Rooster, so their order must
// follow the enum. Row index + 1 is read as the next step, which the last row does not have.
const TailStep tailSteps[10] = {
        {"Edit3", "Button6", u"петушиный"_s}, {"Edit4", "Button7", u"павлиний"_s},
        {"Edit5", "Button8", u"тигриный"_s},  {"Edit6", "Button9", u"беличий"_s},
        {"Edit7", "Button10", u"кошачий"_s},  {"Edit8", "Button11", u"петуху"_s},
        {"Edit9", "Button12", u"павлину"_s},  {"Edit10", "Button13", u"тигру"_s},
        {"Edit11", "Button14", u"белке"_s},   {"Edit12", "Button15", u"кошке"_s},
};

} // namespace

// Qt Test pairs each _data function with the test of the same name and runs that test once per
// row. The tests share nothing but pupil.
class StepsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each row, so typed texts, ticks and the position in the lesson cannot leak from
    // one row into the next.
    void init() { pupil = std::make_unique<Pupil>(); }
    // Destroys the old pupil before init() makes another. Assignment alone would build the new one
    // first, and two would exist at once for a moment.
    void cleanup() { pupil.reset(); }

    void subLessonDifferences_data();
    void subLessonDifferences();
    void tailAnswers_data();
    void tailAnswers();
    void comparatives_data();
    void comparatives();
    void featuresAgainAfterNo();
    void comparativeAgainAfterNo();
    void meaninglessComparative_data();
    void meaninglessComparative();
    void noComparativeAtAll_data();
    void noComparativeAtAll();
    void examplesAgainAfterNo();
    void exerciseLists_data();
    void exerciseLists();
    void exerciseTicks_data();
    void exerciseTicks();

private:
    void startSubLesson(SubLesson s); // opened, its recap passed

    // Set only between init() and cleanup(), so the test bodies can use it without a null check.
    std::unique_ptr<Pupil> pupil;
};

// The order matters: the menu leads to the topic, the topic to the sub-lesson, and only then is
// there a recap to pass. RecapNext is still pending afterwards, which is why some tests pass it
// themselves.
void StepsTest::startSubLesson(SubLesson s)
{
    STEP(pupil->openFromMenu());
    STEP(pupil->openSubLesson(s));
    STEP(pupil->passRecap(s));
}

// The flags tell whether the typed texts vanish after a wrong recap and after giving up the
// definition. No two sub-lessons share the same pair, so behaviour copied from one to another
// would fail a row.
void StepsTest::subLessonDifferences_data()
{
    QTest::addColumn<SubLesson>("subLesson");
    QTest::addColumn<bool>("wrongRecapClears");
    QTest::addColumn<bool>("definitionGiveUpClears");
    QTest::newRow("possessive") << SubLesson::Possessive << true << false;
    QTest::newRow("qualitative") << SubLesson::Qualitative << true << true;
    QTest::newRow("relative") << SubLesson::Relative << false << true;
}

// Takes one sub-lesson through a wrong and a right recap, a half-right definition, giving up, and
// a right definition. The flags decide only whether texts are kept; focus, pictures and warnings
// must be alike in all three.
void StepsTest::subLessonDifferences()
{
    QFETCH(SubLesson, subLesson);
    QFETCH(bool, wrongRecapClears);
    QFETCH(bool, definitionGiveUpClears);
    // The frame supplies this sub-lesson's control names, texts and enclosing page, so one test
    // body serves all three.
    const Frame &f = frame(subLesson);
    STEP(pupil->openFromMenu());
    STEP(pupil->openSubLesson(subLesson));
    auto *recapFirst = pupil->control<QLineEdit>(f.recapFirst);
    auto *recapSecond = pupil->control<QLineEdit>(f.recapSecond);

    // The recap: "е" for "ё" in the second half is wrong.
    STEP(pupil->pass(subLesson, FrameStep::RecapYes));
    // Differs from the text accepted further down only by the missing full stop, so the check has
    // to compare the punctuation too.
    const QString unlikeTopicOne =
            u"чей?, какой? и обозначает признак предмета или принадлежность"_s;
    STEP(pupil->type(f.recapFirst, recapFirstText));
    STEP(pupil->type(f.recapSecond, unlikeTopicOne));
    QWidget *recapPicture = pupil->control(f.wrongPicture);
    // Set up before the click so that the catcher is there when the box appears. The picture is
    // watched because it must be visible together with the warning and hidden again once the click
    // is over.
    driver::BoxCatcher &boxes = pupil->catchBoxes({recapPicture});
    STEP(pupil->click(f.recapCheck));
    STEP(driver::expectWarning(boxes, {.text = somethingWrong, .watchedVisible = {true}}));
    QVERIFY(!recapPicture->isVisible());
    // In the relative row the flag is false and both texts stay; in the other two rows both fields
    // must be empty, although the first half was right.
    QCOMPARE(recapFirst->text(), wrongRecapClears ? QString() : recapFirstText);
    QCOMPARE(recapSecond->text(), wrongRecapClears ? QString() : unlikeTopicOne);
    QCOMPARE(pupil->focused(), recapFirst);
    QVERIFY(!recapFirst->isReadOnly());
    QVERIFY(pupil->visible(f.recapCheck));

    // Needed for the relative row, where the refused texts are still in the fields and new typing
    // would mix with them.
    STEP(pupil->erase(f.recapFirst));
    STEP(pupil->erase(f.recapSecond));
    STEP(pupil->type(f.recapFirst, recapFirstText));
    STEP(pupil->type(f.recapSecond,
                     u"чей?, какой? и обозначает признак предмета или принадлежность."_s));
    STEP(pupil->click(f.recapCheck));
    // The count includes the earlier warning, so 1 means that the right answer added no box.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(recapFirst->isReadOnly() && recapSecond->isReadOnly());
    // The recap was finished by direct typing and clicks, not through the walker, so the walker
    // has to be told that RecapNext comes next before workThrough() goes on.
    pupil->resumeAt(subLesson, FrameStep::RecapNext);

    // The definition: a right first half and a wrong second half keep both texts.
    STEP(pupil->workThrough(subLesson));
    auto *first = pupil->control<QLineEdit>(f.definitionFirst);
    auto *second = pupil->control<QLineEdit>(f.definitionSecond);
    QWidget *definitionPicture = pupil->control(f.definitionPicture);
    // The right second half with one blank added: it must be refused, which shows that the answer
    // is not trimmed before the comparison.
    const QString almost = f.definitionSecondText + u' ';
    STEP(pupil->type(f.definitionFirst, f.definitionFirstText));
    QCOMPARE(pupil->focused(), second); // the first half complete: on to the second
    STEP(pupil->type(f.definitionSecond, almost));
    // This catcher counts afresh: at the end its count must be 1, although the recap had already
    // raised a warning.
    driver::BoxCatcher &definitionBoxes = pupil->catchBoxes({definitionPicture});
    STEP(pupil->click(f.definitionCheck));
    STEP(driver::expectWarning(definitionBoxes,
                               {.text = somethingWrong, .watchedVisible = {true}}));
    QVERIFY(!definitionPicture->isVisible());
    QCOMPARE(first->text(), f.definitionFirstText);
    QCOMPARE(second->text(), almost);
    // Focus goes to the first half even though the mistake is in the second.
    QCOMPARE(pupil->focused(), first);

    // "Сдаюсь": back to the lesson, where the "Да" that led here still stands.
    STEP(pupil->click(f.definitionGiveUp));
    QVERIFY(!pupil->visible(f.definition));
    QVERIFY(pupil->visible(f.page));
    // Only the possessive sub-lesson keeps the two halves after giving up; the qualitative and the
    // relative ones empty them.
    QCOMPARE(first->text(), definitionGiveUpClears ? QString() : f.definitionFirstText);
    QCOMPARE(second->text(), definitionGiveUpClears ? QString() : almost);
    // The same "Да" is clicked a second time, so giving up must leave it usable and must not count
    // as having done the definition.
    STEP(pupil->click(f.lastYes));
    QVERIFY(pupil->visible(f.definition));
    QCOMPARE(pupil->focused(), first);

    // In the possessive row the old texts are still there, and passDefinition() needs empty fields
    // to type into.
    STEP(pupil->erase(f.definitionFirst));
    STEP(pupil->erase(f.definitionSecond));
    STEP(pupil->passDefinition(subLesson));
    // Still the single warning from the half-right attempt; the right definition raises none.
    QCOMPARE(definitionBoxes.count(), 1);
    QVERIFY(isDone(first, lesson::look::infoTip));
    QVERIFY(isDone(second, lesson::look::infoTip));
    // Finishing swaps the buttons: the way on appears and giving up is no longer offered.
    QVERIFY(pupil->visible(f.ok));
    QVERIFY(!pupil->visible(f.definitionGiveUp));
}

// Covers the edges of the comparison: capitals, a one-letter slip, a trailing blank and an empty
// field are all wrong. The rows of right answers carry an empty warning, and tailAnswers()
// branches on that.
void StepsTest::tailAnswers_data()
{
    using S = PossessiveStep;
    QTest::addColumn<PossessiveStep>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning"); // empty: the answer is right
    QTest::newRow("rooster") << S::Rooster << u"петушиный"_s << QString();
    QTest::newRow("rooster, capitalised") << S::Rooster << u"Петушиный"_s << somethingWrong;
    QTest::newRow("peacock, another adjective") << S::Peacock << u"павлиный"_s << somethingWrong;
    QTest::newRow("cat") << S::Cat << u"кошачий"_s << QString();
    // The cat's adjective has a warning of its own, given for a capital as well as for a
    // misspelling; the other wrong rows expect the general text.
    QTest::newRow("cat, capitalised") << S::Cat << u"Кошачий"_s << u"Там кошка!   "_s;
    QTest::newRow("cat, misspelt") << S::Cat << u"кошачей"_s << u"Там кошка!   "_s;
    QTest::newRow("squirrel's owner") << S::SquirrelOwner << u"белке"_s << QString();
    // The last step takes either of two nouns, so both need a row; a change that keeps just one of
    // them would otherwise go unnoticed.
    QTest::newRow("cat's owner, кошке") << S::CatOwner << u"кошке"_s << QString();
    QTest::newRow("cat's owner, коту") << S::CatOwner << u"коту"_s << QString();
    QTest::newRow("cat's owner, trailing blank") << S::CatOwner << u"коту "_s << somethingWrong;
    QTest::newRow("cat's owner, empty") << S::CatOwner << QString() << somethingWrong;
}

// Checks one link of the chain: a right answer locks its field and opens the next one, a wrong
// answer empties the field and keeps the next one hidden. Either way the links before it must stay
// finished.
void StepsTest::tailAnswers()
{
    QFETCH(PossessiveStep, step);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    // Relies on the enum values from Rooster on being consecutive. For example, Cat is the fifth
    // of them and gives 4, the row with Edit7 and Button10; CatOwner gives 9, the last row.
    const int index = int(step) - int(PossessiveStep::Rooster); // in tailSteps
    STEP(startSubLesson(SubLesson::Possessive));
    STEP(pupil->walkTo(step));
    const TailStep &t = tailSteps[index];
    auto *field = pupil->control<QLineEdit>(t.field);
    QCOMPARE(pupil->focused(), field);

    // Panel3 is watched for the wrong answers: it has to be visible with the warning and hidden
    // after it.
    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel3")});
    STEP(pupil->type(t.field, typed));
    STEP(pupil->click(t.check));
    if (warning.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(isDone(field, lesson::look::window));
        QVERIFY(!pupil->visible(t.check));
        // CatOwner has index 9, so tailSteps[10] would lie outside the array. What follows the
        // last answer is therefore checked by name.
        if (step == PossessiveStep::CatOwner) {
            QVERIFY(pupil->visible("Label28"));
            QVERIFY(pupil->visible("Button17"));
        } else {
            QVERIFY(pupil->visible(tailSteps[index + 1].check));
            QCOMPARE(pupil->focused(), pupil->control(tailSteps[index + 1].field));
        }
    } else {
        STEP(driver::expectWarning(boxes, {.text = warning, .watchedVisible = {true}}));
        // A refused answer is removed, so the pupil starts from an empty field that has the focus
        // and can still be edited.
        QCOMPARE(field->text(), QString());
        QCOMPARE(pupil->focused(), field);
        QVERIFY(!field->isReadOnly());
        QVERIFY(pupil->visible(t.check));
        QVERIFY(!pupil->visible("Panel3"));
        // The same bound as above: the last row has no next field to look at.
        if (step != PossessiveStep::CatOwner)
            QVERIFY(!pupil->visible(tailSteps[index + 1].field));
    }
    // The steps answered before stay answered.
    for (int i = 0; i < index; ++i)
        QVERIFY(isDone(pupil->control<QLineEdit>(tailSteps[i].field), lesson::look::window));
}

// The first two steps take both endings, -ее and -ей, and a capital first letter, but not a word
// all in capitals. The third takes "ниже" in small letters only. The last row gives an answer that
// is right for another step.
void StepsTest::comparatives_data()
{
    using S = QualitativeStep;
    QTest::addColumn<QualitativeStep>("step"); // добрая, синяя, низкая
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("добрее") << S::Kinder << u"добрее"_s << true;
    QTest::newRow("Добрей") << S::Kinder << u"Добрей"_s << true;
    QTest::newRow("добрее with a trailing blank") << S::Kinder << u"добрее "_s << false;
    QTest::newRow("более добрая") << S::Kinder << u"более добрая"_s << false;
    QTest::newRow("Синее") << S::Bluer << u"Синее"_s << true;
    QTest::newRow("синей") << S::Bluer << u"синей"_s << true;
    QTest::newRow("СИНЕЕ") << S::Bluer << u"СИНЕЕ"_s << false;
    QTest::newRow("ниже") << S::Lower << u"ниже"_s << true;
    QTest::newRow("Ниже") << S::Lower << u"Ниже"_s << false;
    QTest::newRow("another adjective's") << S::Lower << u"добрее"_s << false;
}

// Tests one of the three rows at a time; walkTo() fills in the rows above it, so the tested field
// is the one with the focus.
void StepsTest::comparatives()
{
    QFETCH(QualitativeStep, step);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // Fields and buttons are matched by position: Kinder gives row 0, Bluer 1 and Lower 2. Both
    // arrays must keep the order of the enum.
    const char *fields[] = {"Edit17", "Edit18", "Edit19"};
    const char *checks[] = {"Button44", "Button45", "Button46"};
    const int row = int(step) - int(QualitativeStep::Kinder);
    STEP(startSubLesson(SubLesson::Qualitative));
    STEP(pupil->walkTo(step));
    auto *field = pupil->control<QLineEdit>(fields[row]);
    QCOMPARE(pupil->focused(), field);

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel7")});
    STEP(pupil->type(fields[row], typed));
    STEP(pupil->click(checks[row]));
    if (right) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!pupil->visible(checks[row]));
        QVERIFY(!field->isReadOnly()); // a right comparative stays editable
        QCOMPARE(field->text(), typed);
        // Rows 0 and 1 hand the focus to the next field. Row 2 is the last, so there fields[3]
        // must not be read and Panel12 has to appear instead.
        if (row < 2)
            QCOMPARE(pupil->focused(), pupil->control(fields[row + 1]));
        else
            QVERIFY(pupil->visible("Panel12"));
    } else {
        STEP(driver::expectWarning(boxes, {.text = somethingWrong, .watchedVisible = {true}}));
        QCOMPARE(field->text(), QString());
        QCOMPARE(pupil->focused(), field);
        QVERIFY(pupil->visible(checks[row]));
        // Panel12 comes only after the third right answer, so it must still be hidden after a
        // refusal in any row.
        QVERIFY(!pupil->visible("Panel12"));
    }
}

// Goes through the examples twice in one window, answering "Нет" the first time and "Да" the
// second. What the first round showed must be hidden again, or the second would begin with lines
// already on the screen.
void StepsTest::featuresAgainAfterNo()
{
    STEP(startSubLesson(SubLesson::Qualitative));
    // Label37 is a question while the step is pending and a statement once it is passed. The same
    // question is expected again after "Нет", which shows that the text is reset too.
    STEP(pupil->pass(QualitativeStep::RecapNext));
    QCOMPARE(pupil->text("Label37"), u"К примерам обратимся?"_s);
    STEP(pupil->pass(QualitativeStep::Examples));
    QCOMPARE(pupil->text("Label37"), u"Обратимся к примерам."_s);
    // walkTo() stops just before the named step, so Panel8 is still up here and the swap to
    // Panel10 is seen in the next pass().
    STEP(pupil->walkTo(QualitativeStep::AgeExample));
    QVERIFY(pupil->visible("Panel8"));
    // The second example panel takes the first one's place.
    STEP(pupil->pass(QualitativeStep::AgeExample));
    QVERIFY(!pupil->visible("Panel8"));
    QVERIFY(pupil->visible("Panel10"));
    QCOMPARE(pupil->text("Label43"), u"пожилой."_s);
    STEP(pupil->walkTo(QualitativeStep::ToComparative));
    // The ten lines the examples reveal on the way. They are checked twice from this one list: all
    // visible before "Нет", all hidden after it.
    const char *lines[] = {"Label48", "Label49", "Label51", "Label53", "Label54",
                           "Label55", "Label56", "Label57", "Label58", "Label59"};
    for (const char *line : lines)
        QVERIFY2(pupil->visible(line), line);

    STEP(pupil->click("Button41")); // "Нет"
    // "Нет" was clicked behind the walker's back; without this it would still take ToComparative
    // for the pending step.
    pupil->resumeAt(QualitativeStep::Examples);
    for (const char *line : lines)
        QVERIFY2(!pupil->visible(line), line);
    // Panels, question and answer buttons have to go as well as the lines. QVERIFY2 puts the
    // control's name in the failure message, since the loop line alone would not tell which one
    // failed.
    for (const char *hidden :
         {"Label47", "Label60", "Label61", "Panel8", "Panel9", "Panel10", "Button40", "Button41"})
        QVERIFY2(!pupil->visible(hidden), hidden);
    QCOMPARE(pupil->text("Label37"), u"К примерам обратимся?"_s);

    // Once more from the hair example, the lines coming back one by one.
    STEP(pupil->pass(QualitativeStep::Examples));
    QVERIFY(pupil->visible("Panel8"));
    QCOMPARE(pupil->text("Label38"), u"У правого волосы (какие?)"_s);
    QCOMPARE(pupil->text("Label41"), u"жёлтые."_s);
    QVERIFY(!pupil->visible("Panel9"));
    // Stops after one feature to see that a single line has come back: Label48 is visible while
    // Label49 is not. A check at the end of the round could not tell this from all lines appearing
    // at once.
    STEP(pupil->pass(QualitativeStep::ColourFeature));
    QVERIFY(pupil->visible("Label48"));
    QVERIFY(!pupil->visible("Label49"));
    STEP(pupil->walkTo(QualitativeStep::ToComparative));

    STEP(pupil->pass(QualitativeStep::ToComparative)); // "Да": on to the comparative, for good
    QVERIFY(pupil->visible("Label65"));
    QVERIFY(!pupil->visible("Label64"));
    // The example panels share one place in turn, and none of them may remain once the lesson has
    // moved on to the comparative.
    QVERIFY(!pupil->visible("Panel8") && !pupil->visible("Panel9") && !pupil->visible("Panel10"));
    QCOMPARE(pupil->control("Label37")->palette().color(QPalette::WindowText),
             lesson::look::fuchsia);
    QVERIFY(pupil->visible("Button42"));
    QVERIFY(!pupil->visible("Button26"));
    // Neither round contains a wrong answer, so no message box may have appeared at any point.
    QCOMPARE(pupil->boxes().count(), 0);
}

// Repeats the comparative rows after "Нет". Unlike the example lines, the typed answers survive
// the reset: the rows are hidden, but their texts stay and can be confirmed without typing.
void StepsTest::comparativeAgainAfterNo()
{
    STEP(startSubLesson(SubLesson::Qualitative));
    STEP(pupil->walkTo(QualitativeStep::ComparativeExamples));
    // Each field is paired with its own button, in the same order as the answers below, so one
    // index serves both arrays.
    const std::pair<const char *, const char *> rows[] = {
            {"Edit17", "Button44"}, {"Edit18", "Button45"}, {"Edit19", "Button46"}};
    const QString answers[] = {u"Добрей"_s, u"синей"_s, u"ниже"_s};
    STEP(pupil->pass(QualitativeStep::ComparativeExamples));
    QCOMPARE(pupil->text("Label37"), u"Обратимся к примерам."_s);
    QVERIFY(!pupil->visible("Edit17"));
    STEP(pupil->pass(QualitativeStep::ComparativeRows));
    // Each in a form of its own, also accepted.
    for (int i = 0; i < 3; ++i) {
        STEP(pupil->type(rows[i].first, answers[i]));
        STEP(pupil->click(rows[i].second));
    }
    STEP(pupil->click("Button48")); // "Нет"
    // Sends the walker back to the question before the rows, the point to which "Нет" returns the
    // window.
    pupil->resumeAt(QualitativeStep::ComparativeExamples);
    QVERIFY(!pupil->visible("Panel11"));
    QVERIFY(!pupil->visible("Panel12"));
    QCOMPARE(pupil->text("Label37"), u"К примерам обратимся?"_s);

    // Once more: the rows hidden again, then each answer accepted at once.
    STEP(pupil->pass(QualitativeStep::ComparativeExamples));
    QVERIFY(pupil->visible("Panel11"));
    for (const auto &[field, check] : rows)
        QVERIFY(!pupil->visible(field));
    STEP(pupil->pass(QualitativeStep::ComparativeRows));
    // Nothing is typed this time. The texts must equal those of the first round, and a click on
    // each button is enough to reach Panel12.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pupil->text(rows[i].first), answers[i]);
        STEP(pupil->click(rows[i].second));
    }
    QVERIFY(pupil->visible("Panel12"));
    STEP(pupil->pass(QualitativeStep::Understood));
    QVERIFY(pupil->visible("Label81"));
    // Only the closing sentence is compared, so the rest of the label may change without breaking
    // the test.
    QVERIFY(pupil->text("Label81").endsWith(u"Обсудим всё это в уроке №4."_s));
    QVERIFY(!pupil->visible("Label82"));
    STEP(pupil->pass(QualitativeStep::ComparativeRead));
    QVERIFY(pupil->visible("Panel13"));
    QVERIFY(!pupil->visible("Panel12"));
    QCOMPARE(pupil->boxes().count(), 0);
}

// Both endings and a capital first letter are accepted; a form with "более" and a trailing blank
// are not.
void StepsTest::meaninglessComparative_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("футбольнее") << u"футбольнее"_s << true;
    QTest::newRow("Футбольней") << u"Футбольней"_s << true;
    QTest::newRow("более футбольный") << u"более футбольный"_s << false;
    QTest::newRow("trailing blank") << u"футбольней "_s << false;
}

// Right and wrong answers to the football step. The warning has its own text here, and a right
// answer locks the field, whereas the qualitative comparatives stay editable.
void StepsTest::meaninglessComparative()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    STEP(startSubLesson(SubLesson::Relative));
    STEP(pupil->walkTo(RelativeStep::FootballComparative));
    QCOMPARE(pupil->focused(), pupil->control("Edit24"));

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel17")});
    STEP(pupil->type("Edit24", typed));
    STEP(pupil->click("Button71"));
    auto *field = pupil->control<QLineEdit>("Edit24");
    if (right) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(field->isReadOnly());
        QVERIFY(pupil->visible("Label111"));
        QVERIFY(pupil->visible("Button72"));
        QVERIFY(!pupil->visible("Button71"));
    } else {
        STEP(driver::expectWarning(
                boxes, {.text = u"Есть вариант получше!   "_s, .watchedVisible = {true}}));
        QCOMPARE(field->text(), QString());
        QCOMPARE(pupil->focused(), field);
        QVERIFY(pupil->visible("Button71"));
    }
}

// There is no column for right answers because this step has none; the rows differ in how the
// lesson refuses them.
void StepsTest::noComparativeAtAll_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing") << QString();
    QTest::newRow("a single blank") << u" "_s;
    QTest::newRow("a made-up form") << u"пизанее"_s;
}

// An empty field and a filled one are treated differently, but both lead to giving up, which is
// the way on and is checked for every row.
void StepsTest::noComparativeAtAll()
{
    QFETCH(QString, typed);
    STEP(startSubLesson(SubLesson::Relative));
    STEP(pupil->walkTo(RelativeStep::NoPisaComparative));
    auto *field = pupil->control<QLineEdit>("Edit25");
    QCOMPARE(pupil->focused(), field);

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel17")});
    STEP(pupil->type("Edit25", typed));
    STEP(pupil->click("Button73"));
    // isEmpty() does not trim, so the row with a single blank takes the other branch: it earns the
    // warning, while an untouched field only loses its check button.
    if (typed.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!pupil->visible("Button73")); // only "Сдаюсь" is left
    } else {
        // The picture must stay hidden with this warning, unlike in the other tests that watch
        // one.
        STEP(driver::expectWarning(boxes,
                                   {.text = u"Это что за ужас?!   "_s, .watchedVisible = {false}}));
        QCOMPARE(field->text(), QString());
        QCOMPARE(pupil->focused(), field);
        QVERIFY(pupil->visible("Button73"));
    }
    QVERIFY(!pupil->visible("Label114"));

    STEP(pupil->pass(RelativeStep::NoPisaComparative)); // "Сдаюсь", the way on
    // Giving up writes its own mark into the field, whatever stood there before.
    QCOMPARE(field->text(), u"?!!"_s);
    QVERIFY(pupil->visible("Label114"));
    QVERIFY(pupil->visible("Label115"));
    QVERIFY(!pupil->visible("Button73") && !pupil->visible("Button74"));
    QVERIFY(pupil->visible("Button75") && pupil->visible("Button76"));
}

// The "Нет" loop of the relative sub-lesson, where the two typed fields are treated differently:
// Edit24 keeps its answer and its lock, Edit25 is emptied.
void StepsTest::examplesAgainAfterNo()
{
    STEP(startSubLesson(SubLesson::Relative));
    STEP(pupil->pass(RelativeStep::RecapNext));
    QCOMPARE(pupil->text("Label95"), u"К примерам обратимся?"_s);
    STEP(pupil->walkTo(RelativeStep::PlaceFeature));
    // The tower stands alone beside one line of example text.
    QVERIFY(pupil->visible("Image20"));
    QVERIFY(!pupil->visible("Image19"));
    QCOMPARE(pupil->text("Label99"), u"пизанская."_s);
    // The labels beside the tower are checked by text, not visibility: the unused ones must be
    // empty so that no words of the first example remain.
    QCOMPARE(pupil->text("Label100"), QString());
    QCOMPARE(pupil->text("Label101"), QString());
    STEP(pupil->walkTo(RelativeStep::FootballComparative));
    STEP(pupil->type("Edit24", u"футбольней"_s)); // a form of its own, also accepted
    STEP(pupil->click("Button71"));
    STEP(pupil->pass(RelativeStep::Senseless));
    // Typed but not checked, so no warning comes up. It gives the reset something to remove
    // besides what giving up writes.
    STEP(pupil->type("Edit25", u"пизанее"_s));
    STEP(pupil->pass(RelativeStep::NoPisaComparative));

    STEP(pupil->click("Button76")); // "Нет"
    pupil->resumeAt(RelativeStep::Examples);
    for (const char *hidden : {"Panel18", "Label102", "Label103", "Label108", "Label109", "Label96",
                               "Label97", "Label110", "Label111", "Label112", "Label113",
                               "Label114", "Label115", "Edit24", "Edit25", "Button75", "Button76"})
        QVERIFY2(!pupil->visible(hidden), hidden);
    // The wording differs from the question at the start, "К примерам обратимся?", so the second
    // round can be told from the first.
    QCOMPARE(pupil->text("Label95"), u"Обратимся к примерам?"_s);
    QVERIFY(pupil->visible("Label88")); // the definition stays

    // Once more: from the first example; the comparative typed before is
    // accepted at once, the pisa field is emptied again.
    STEP(pupil->pass(RelativeStep::Examples));
    // The first example must replace the tower completely: its picture is back and its labels have
    // their texts again.
    QVERIFY(pupil->visible("Image19"));
    QVERIFY(!pupil->visible("Image20"));
    QCOMPARE(pupil->text("Label99"), u"кожаный."_s);
    QCOMPARE(pupil->text("Label101"), u"деревянная."_s);
    QVERIFY(!pupil->visible("Label103"));
    STEP(pupil->walkTo(RelativeStep::FootballComparative));
    auto *football = pupil->control<QLineEdit>("Edit24");
    // The lock from the first round is still on, so the pupil cannot retype the answer; the button
    // has to accept the text that is there.
    QVERIFY(football->isReadOnly());
    QCOMPARE(football->text(), u"футбольней"_s);
    STEP(pupil->click("Button71")); // accepted as it stands
    STEP(pupil->pass(RelativeStep::Senseless));
    // Shows that the earlier text was cleared, by the time the step is reached again at the
    // latest, and that the field is ready for typing.
    QCOMPARE(pupil->text("Edit25"), QString());
    QCOMPARE(pupil->focused(), pupil->control("Edit25"));
    STEP(pupil->pass(RelativeStep::NoPisaComparative));
    STEP(pupil->pass(RelativeStep::Understood));
    QCOMPARE(pupil->text("Label115"),
             u"Будешь писать, какие прилагательные называются относительными?"_s);
    QVERIFY(pupil->visible("Button77"));
    QCOMPARE(pupil->boxes().count(), 0);
}

// Each list must match its text exactly: order, blanks, capitals and the end all count.
// "большой,красивый" fails for one missing blank, and a full stop after the last word fails too.
void StepsTest::exerciseLists_data()
{
    using S = ExerciseStep;
    QTest::addColumn<ExerciseStep>("step"); // one of the three lists
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("qualitative") << S::QualitativeList << u"большой, красивый, мягкий, коричневый"_s
                                 << true;
    QTest::newRow("qualitative, changed order")
            << S::QualitativeList << u"красивый, большой, мягкий, коричневый"_s << false;
    QTest::newRow("qualitative, a blank missing")
            << S::QualitativeList << u"большой,красивый, мягкий, коричневый"_s << false;
    QTest::newRow("qualitative, full stop")
            << S::QualitativeList << u"большой, красивый, мягкий, коричневый."_s << false;
    QTest::newRow("qualitative, capital")
            << S::QualitativeList << u"Большой, красивый, мягкий, коричневый"_s << false;
    QTest::newRow("relative") << S::RelativeList << u"плюшевый, игрушечный"_s << true;
    QTest::newRow("relative, changed order")
            << S::RelativeList << u"игрушечный, плюшевый"_s << false;
    QTest::newRow("possessive") << S::PossessiveList << u"девочкин"_s << true;
    QTest::newRow("possessive, a qualitative one too")
            << S::PossessiveList << u"девочкин, мягкий"_s << false;
}

// Tests one list of the exercise. A right list opens its group of reasons; a wrong one is left in
// the field for correcting, unlike the refused one-word answers elsewhere.
void StepsTest::exerciseLists()
{
    QFETCH(ExerciseStep, step);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // Three rows for six steps: lists and reasons alternate in the enum, so the distance from
    // QualitativeList is halved. RelativeList is 2 steps on and gives row 1, PossessiveList 4
    // steps on and gives row 2.
    const struct {
        const char *field, *check, *group;
    } lists[] = {{"Edit28", "Button80", "GroupBox1"},
                 {"Edit29", "Button81", "GroupBox2"},
                 {"Edit30", "Button82", "GroupBox3"}};
    // Each list, then its reasons.
    const auto &list = lists[(int(step) - int(ExerciseStep::QualitativeList)) / 2];
    STEP(pupil->reachExercise());
    STEP(pupil->walkTo(step));
    auto *field = pupil->control<QLineEdit>(list.field);
    QCOMPARE(pupil->focused(), field);

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Image25")});
    STEP(pupil->type(list.field, typed));
    STEP(pupil->click(list.check));
    if (right) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(pupil->visible(list.group));
        QVERIFY(!pupil->visible(list.check));
        // The first list stays editable.
        QCOMPARE(field->isReadOnly(), step != ExerciseStep::QualitativeList);
    } else {
        STEP(driver::expectWarning(boxes, {.text = somethingWrong, .watchedVisible = {true}}));
        QCOMPARE(field->text(), typed); // kept for correcting
        QCOMPARE(pupil->focused(), field);
        QVERIFY(!pupil->visible("Image25"));
        QVERIFY(!pupil->visible(list.group));
    }
}

// The set of ticks must match exactly: a missing reason is as wrong as an extra one, and so is one
// right tick beside one wrong tick.
void StepsTest::exerciseTicks_data()
{
    using S = ExerciseStep;
    using Boxes = QList<QByteArray>;
    QTest::addColumn<ExerciseStep>("step"); // one of the three sets of reasons
    QTest::addColumn<QList<QByteArray>>("ticked");
    QTest::addColumn<bool>("right");
    QTest::newRow("qualitative") << S::QualitativeReasons << Boxes{"CheckBox2", "CheckBox3"}
                                 << true;
    QTest::newRow("qualitative, one reason missing")
            << S::QualitativeReasons << Boxes{"CheckBox2"} << false;
    QTest::newRow("qualitative, all four")
            << S::QualitativeReasons << Boxes{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}
            << false;
    QTest::newRow("relative") << S::RelativeReasons << Boxes{"CheckBox6", "CheckBox8"} << true;
    QTest::newRow("relative, one tick too many")
            << S::RelativeReasons << Boxes{"CheckBox6", "CheckBox7", "CheckBox8"} << false;
    QTest::newRow("possessive") << S::PossessiveReasons << Boxes{"CheckBox9", "CheckBox12"} << true;
    QTest::newRow("possessive, the relative reasons")
            << S::PossessiveReasons << Boxes{"CheckBox10", "CheckBox12"} << false;
}

// Ticks one set of reasons and checks it. The lists and reasons before it are filled in rightly by
// walkTo(), so only the ticks made here decide the result.
void StepsTest::exerciseTicks()
{
    QFETCH(ExerciseStep, step);
    QFETCH(QList<QByteArray>, ticked);
    QFETCH(bool, right);
    const char *checks[] = {"Button84", "Button85", "Button86"};
    // Reasons stand at odd distances from QualitativeList, and integer division drops the half: 1,
    // 3 and 5 become 0, 1 and 2.
    const char *check = checks[(int(step) - int(ExerciseStep::QualitativeList)) / 2];
    STEP(pupil->reachExercise());
    STEP(pupil->walkTo(step));

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Image25")});
    // A click toggles a check box, so the row's set is right only because each box starts unticked
    // in a new pupil's window.
    for (const QByteArray &box : ticked)
        STEP(pupil->click(box.constData()));
    STEP(pupil->click(check));
    if (right) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!pupil->visible(check));
        // The possessive reasons end the exercise, so there is no next list and the closing label
        // and button are expected. The other two sets must open the next list and put the focus in
        // it.
        if (step == ExerciseStep::PossessiveReasons) {
            QVERIFY(pupil->visible("Label127"));
            QVERIFY(pupil->visible("Button83"));
        } else {
            const char *next = step == ExerciseStep::QualitativeReasons ? "Edit29" : "Edit30";
            QVERIFY(pupil->visible(next));
            QCOMPARE(pupil->focused(), pupil->control(next));
        }
    } else {
        STEP(driver::expectWarning(boxes, {.text = somethingWrong, .watchedVisible = {true}}));
        QVERIFY(pupil->visible(check));
        for (const QByteArray &box : ticked) // the boxes stay as the pupil set them
            QVERIFY(pupil->control<QCheckBox>(box.constData())->isChecked());
        // The closing label must not appear after a wrong set, not even after the last one.
        QVERIFY(!pupil->visible("Label127"));
    }
}

// The class with Q_OBJECT is defined in this source file, so the moc file has to be included here,
// after the class.
DRIVER_TEST_MAIN(StepsTest)
#include "tst_steps.moc"
