// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of the declension window where a pupil can go wrong: the choice
// of gender or number and the case rows of every kind, the cases with the
// short form, the old forms checked as a whole, and the exercise's two tasks,
// all or nothing. Each wrong answer gets its own box and caption, clears
// nothing, and shows a teasing picture only where the lesson has one.

#include "Pupil.h"

#include "BoxExpectation.h"
#include "TestMain.h"
#include "controls/Look.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace topic9;

// Feeds the lesson one wrong answer at a time and checks how it is refused. The data functions
// give the place to start from and the text to type; reachTable or reachExercise brings a new
// Pupil there with right answers, and the test puts in the odd one. A box catcher is then set up,
// the check button clicked and the caught box compared with the expected message, caption and
// picture. Last come the controls, which must be as the pupil left them. The catcher has to be
// ready before the click, because the click is what opens the box.
Q_DECLARE_METATYPE(topic9::Kind)

namespace {

using Typed = QList<std::pair<QByteArray, QString>>; // field, text

// The three blanks at the end are part of the message the box is expected to show.
const QString somethingWrong = u"Что-то не так!   "_s;
const QString askTheNoun = u"Задай вопрос к существительному!   "_s;
const QString attention = u"Внимание"_s;
const QString error = u"Ошибка"_s;

} // namespace

// QTest pairs each test slot with the slot of the same name plus _data and runs it once for each
// row there, so the names must be changed together.
class ChecksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row as well as each plain test. A Pupil remembers how far its two
    // walks have come, so a row that took over the last one's would start from the wrong place.
    void init() { pupil = std::make_unique<Pupil>(); }
    void cleanup() { pupil.reset(); }

    void caseTables_data();
    void caseTables();
    void shortFormCases_data();
    void shortFormCases();
    void swanAllOrNothing_data();
    void swanAllOrNothing();
    void swanDoneTurnsWhiteAndShowsTheRams();
    void ramsAllOrNothing_data();
    void ramsAllOrNothing();

private:
    // The given kind's table `table` reached, with its choice made and
    // `rowsPassed` of its rows done, where asked.
    void reachTable(Kind k, int table, bool choicePassed, int rowsPassed);
    void reachExercise();

    std::unique_ptr<Pupil> pupil;
};

// Stops just before the answer under test. For a qualitative kind the tables before `table` are
// passed whole: (Soft, 2, true, 2) passes tables 0 and 1, chooses "женский" and does the rows of
// Button14 and Button15, so that Button16 is next. The possessive tables have no choice of gender
// or number, so `choicePassed` isn't read for them.
void ChecksTest::reachTable(Kind k, int table, bool choicePassed, int rowsPassed)
{
    STEP(pupil->openFromMenu());
    STEP(pupil->open(k));
    if (k == Kind::Possessive) {
        const Place places[3] = {Place::PossessiveTableA, Place::PossessiveTableB,
                                 Place::PossessiveTableC};
        STEP(pupil->walkTo(places[table]));
        // Table 2 gets tableB here as well, so `rowsPassed` has to be 0 with it, as it is in its
        // data rows.
        const std::array<Row, 5> &rows = table == 0 ? tableA : tableB;
        for (int r = 0; r < rowsPassed; ++r) {
            STEP(pupil->fill(rows[r]));
            STEP(pupil->click(rows[r].button));
        }
        // Table C is filled in full with right answers, so the field the test then overwrites is
        // the only wrong one.
        if (table == 2) {
            for (const Row &row : tableC)
                STEP(pupil->fill(row));
        }
        return;
    }
    const KindWalk &walk = kind(k);
    if (walk.yes)
        STEP(pupil->click(walk.yes));
    for (int t = 0; t < table; ++t)
        STEP(pupil->passTable(k, t));
    // The list still holds its start text at this point, which the "start text left" rows rely on.
    if (!choicePassed)
        return;
    const KindTable &t = walk.tables[table];
    STEP(pupil->erase(t.list));
    STEP(pupil->type(t.list, t.choice));
    STEP(pupil->click(t.choiceButton));
    for (int r = 0; r < rowsPassed; ++r) {
        STEP(pupil->fill(t.rows[r]));
        STEP(pupil->click(t.rows[r].button));
    }
}

// In the case rows `rowsPassed` is also the index of the row under test, so it has to agree with
// `button`: Button48 is in row 2 of its table and needs two rows done before it. A row with empty
// `typed` clicks the button with the controls untouched.
void ChecksTest::caseTables_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("table");
    QTest::addColumn<bool>("choicePassed");
    QTest::addColumn<int>("rowsPassed");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("picture"); // shown while the box is open, if any

    // Values must be streamed in the order of the columns above. An empty `picture` means that no
    // panel is watched.
    const auto row = [](const char *name, Kind k, int table, bool choicePassed, int rowsPassed,
                        const Typed &typed, const char *button, const QString &message,
                        const QString &caption, const char *picture = "") {
        QTest::newRow(name) << k << table << choicePassed << rowsPassed << typed
                            << QByteArray(button) << message << caption << QByteArray(picture);
    };
    // The choice of gender or number.
    row("soft, start text left", Kind::Soft, 0, false, 0, {}, "Button2", askTheNoun, error);
    // One blank after the right word is enough to be refused.
    row("soft, item edited", Kind::Soft, 0, false, 0, {{"ComboBox1", u"мужской "_s}}, "Button2",
        askTheNoun, error);
    // The soft plural has a message of its own; the same slip in the hard and sibilant plurals
    // gets askTheNoun.
    row("soft plural, singular", Kind::Soft, 3, false, 0, {{"ComboBox4", u"единственное"_s}},
        "Button22", u"Ай-ай-ай!   "_s, error);
    row("soft plural, start text left", Kind::Soft, 3, false, 0, {}, "Button22", u"Ай-ай-ай!   "_s,
        error);
    row("hard plural, start text left", Kind::Hard, 3, false, 0, {}, "Button63", askTheNoun, error);
    row("hard plural, singular", Kind::Hard, 3, false, 0, {{"ComboBox8", u"единственное"_s}},
        "Button63", askTheNoun, error);
    row("sibilant plural, singular", Kind::Sibilant, 3, false, 0,
        {{"ComboBox12", u"единственное"_s}}, "Button92", askTheNoun, error);

    // The case rows: both fields exactly, in their places.
    row("soft, fields swapped", Kind::Soft, 0, true, 0,
        {{"Edit2", u"син-его"_s}, {"Edit1", u"какого"_s}}, "Button3", somethingWrong, attention);
    row("soft, no hyphen", Kind::Soft, 0, true, 0, {{"Edit2", u"какого"_s}, {"Edit1", u"синего"_s}},
        "Button3", somethingWrong, attention);
    row("soft, capital letter", Kind::Soft, 0, true, 0,
        {{"Edit2", u"Какого"_s}, {"Edit1", u"син-его"_s}}, "Button3", somethingWrong, attention);
    row("soft, trailing blank", Kind::Soft, 0, true, 0,
        {{"Edit2", u"какого "_s}, {"Edit1", u"син-его"_s}}, "Button3", somethingWrong, attention);
    row("soft, right question, wrong form", Kind::Soft, 0, true, 0,
        {{"Edit2", u"какого"_s}, {"Edit1", u"син-ого"_s}}, "Button3", somethingWrong, attention);
    // The accusative is the one feminine row that differs: it wants "какую" and "син-юю", while
    // the other four take "какой" and "син-ей".
    row("soft feminine accusative as the other rows", Kind::Soft, 2, true, 2,
        {{"Edit27", u"какой"_s}, {"Edit28", u"син-ей"_s}}, "Button16", somethingWrong, attention);
    row("hard accusative swapped", Kind::Hard, 0, true, 2,
        {{"Edit75", u"нов-ый"_s}, {"Edit78", u"какой"_s}}, "Button48", somethingWrong, attention);
    row("hard feminine in -ой", Kind::Hard, 1, true, 0,
        {{"Edit85", u"какой"_s}, {"Edit86", u"куц-ой"_s}}, "Button52", somethingWrong, attention);
    row("sibilant, hyphen misplaced", Kind::Sibilant, 0, true, 0,
        {{"Edit111", u"какого"_s}, {"Edit112", u"боль-шого"_s}}, "Button69", somethingWrong,
        attention);
    // The question is right here, and only the form copies its neighbours: "узк-ой" for "узк-ую".
    row("sibilant feminine accusative in -ой", Kind::Sibilant, 2, true, 2,
        {{"Edit138", u"какую"_s}, {"Edit133", u"узк-ой"_s}}, "Button81", somethingWrong, attention);

    // The possessive tables: the teasing boy shows while the box is open.
    row("possessive, е for ё", Kind::Possessive, 0, true, 4,
        {{"Edit31", u"чьем"_s}, {"Edit65", u"лись-ем"_s}}, "Button30", somethingWrong, attention,
        "Panel6");
    // The soft sign belongs to the other four rows, as in "лись-его"; the accusative is "лис-ий".
    row("possessive accusative with the soft sign", Kind::Possessive, 0, true, 2,
        {{"Edit29", u"чей"_s}, {"Edit63", u"лись-ий"_s}}, "Button28", somethingWrong, attention,
        "Panel6");
    row("possessive -ин, old genitive", Kind::Possessive, 1, true, 0,
        {{"Edit32", u"чьего"_s}, {"Edit66", u"мамин-а"_s}}, "Button42", somethingWrong, attention,
        "Panel6");
    // Table C wants "венерин" with no hyphen, though table B splits "мам-ин".
    row("old forms, accusative as the model", Kind::Possessive, 2, true, 0,
        {{"Edit46", u"венер-ин"_s}}, "Button40", somethingWrong, attention, "Panel7");
    row("old forms, nine right and one е for ё", Kind::Possessive, 2, true, 0,
        {{"Edit50", u"чьем"_s}}, "Button40", somethingWrong, attention, "Panel7");
}

// Erases each field before typing, since a list holds its start text and the fields of table C are
// already filled. The picture is judged twice: visible while the box was open, through the
// catcher, and hidden again once it has closed.
void ChecksTest::caseTables()
{
    QFETCH(Kind, kind);
    QFETCH(int, table);
    QFETCH(bool, choicePassed);
    QFETCH(int, rowsPassed);
    QFETCH(Typed, typed);
    QFETCH(QByteArray, button);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    QFETCH(QByteArray, picture);

    STEP(reachTable(kind, table, choicePassed, rowsPassed));
    for (const auto &[field, text] : typed) {
        STEP(pupil->erase(field.constData()));
        STEP(pupil->type(field.constData(), text));
    }
    QWidget *watched = picture.isEmpty() ? nullptr : pupil->control(picture.constData());
    driver::BoxCatcher &boxes =
            pupil->catchBoxes(watched ? QList<QWidget *>{watched} : QList<QWidget *>{});
    STEP(pupil->click(button.constData()));

    // The list of bools has one entry for each watched widget, so it must be empty when no picture
    // is watched.
    STEP(driver::expectWarning(boxes,
                               {message, caption, watched ? QList<bool>{true} : QList<bool>{}}));
    if (watched)
        QVERIFY(!watched->isVisible());
    // Nothing cleared, nothing revealed: the check stays to be tried again.
    for (const auto &[field, text] : typed)
        QCOMPARE(pupil->text(field.constData()), text);
    QVERIFY(pupil->visible(button.constData()));
}

void ChecksTest::shortFormCases_data()
{
    QTest::addColumn<bool>("mums");         // the second set, after "мамин"
    QTest::addColumn<QList<int>>("ticked"); // 0 именительный ... 5 предложный
    QTest::newRow("all six") << false << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("none") << false << QList<int>{};
    QTest::newRow("only the nominative") << false << QList<int>{0};
    // Has the right pair, 0 and 3, and one more, so it shows that the check also refuses extra
    // ticks and doesn't merely look for the right ones.
    QTest::newRow("one extra") << true << QList<int>{0, 3, 5};
    QTest::newRow("second set, only the accusative") << true << QList<int>{3};
}

// The right answer in both sets is 0 and 3, the two boxes that takePossessive ticks, so no data
// row may hold exactly that pair.
void ChecksTest::shortFormCases()
{
    QFETCH(bool, mums);
    QFETCH(QList<int>, ticked);
    STEP(pupil->openFromMenu());
    STEP(pupil->open(Kind::Possessive));
    STEP(pupil->walkTo(mums ? Place::PossessiveBoxesB : Place::PossessiveBoxesA));
    // The sets are numbered on from each other, 1 to 6 and 7 to 12: case 3 is CheckBox4 in the
    // first and CheckBox10 in the second.
    const int first = mums ? 7 : 1;
    QList<QCheckBox *> boxes;
    for (int i = 0; i < 6; ++i) {
        auto *box = pupil->control<QCheckBox>("CheckBox" + QByteArray::number(first + i));
        // A click toggles, so a box already ticked would end up unticked.
        QVERIFY(box && box->isVisible() && !box->isChecked());
        if (ticked.contains(i))
            driver::click(box);
        boxes.append(box);
    }
    driver::BoxCatcher &caught = pupil->catchBoxes({pupil->control("Panel6")});
    const char *check = mums ? "Button43" : "Button34";
    STEP(pupil->click(check));
    // Panel6, which shows for a wrong row in tables A and B, must stay hidden for the check boxes.
    STEP(driver::expectWarning(caught, {somethingWrong, attention, {false}}));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(boxes[i]->isChecked(), ticked.contains(i));
    QVERIFY(pupil->visible(check));
    QVERIFY(!pupil->visible(mums ? "Label43" : "Label69"));
}

// Goes through all four sub-lessons first. The two group boxes are checked here so that a later
// GroupBox2 can be put down to task 1 being passed.
void ChecksTest::reachExercise()
{
    STEP(pupil->openFromMenu());
    STEP(pupil->reachOffer());
    STEP(pupil->openExercise());
    QVERIFY(pupil->visible("GroupBox1"));
    QVERIFY(!pupil->visible("GroupBox2"));
}

void ChecksTest::swanAllOrNothing_data()
{
    QTest::addColumn<int>("field"); // 151 ... 161, the one answered differently
    QTest::addColumn<QString>("text");
    QTest::newRow("one left empty") << 161 << QString();
    QTest::newRow("-ой for -ою, длинный") << 156 << u"длинной"_s;
    QTest::newRow("-ой for -ою, гибкий") << 157 << u"гибкой"_s;
    QTest::newRow("-ой for -ою, красивый") << 158 << u"красивой"_s;
    // The expected words are spelt with е, and ё is not taken as the same letter.
    QTest::newRow("ё in зеленых") << 159 << u"зелёных"_s;
    QTest::newRow("ё in темно-синей") << 160 << u"тёмно-синей"_s;
}

void ChecksTest::swanAllOrNothing()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    STEP(reachExercise());
    for (int i = 0; i < 11; ++i) {
        const QByteArray name = "Edit" + QByteArray::number(151 + i);
        // Only the field under test departs from the answers: with 156, i = 5 types "длинной"
        // where task1Answers has "длинною". An empty text is not typed, which leaves the field as
        // it was.
        const QString typed = 151 + i == field ? text : task1Answers[i];
        if (!typed.isEmpty())
            STEP(pupil->type(name.constData(), typed));
    }
    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel11")});
    STEP(pupil->click("Button106"));
    STEP(driver::expectWarning(boxes, {somethingWrong, attention, {true}}));
    QVERIFY(!pupil->visible("Panel11"));
    QVERIFY(!pupil->visible("GroupBox2"));
    QVERIFY(pupil->visible("Button106"));
    const QByteArray name = "Edit" + QByteArray::number(field);
    QCOMPARE(pupil->text(name.constData()), text);
    // White is the sign of a passed task, as the next test shows, so a refused one must not have
    // it.
    QVERIFY(pupil->control(name.constData())->palette().color(QPalette::Base) != Qt::white);
}

void ChecksTest::swanDoneTurnsWhiteAndShowsTheRams()
{
    STEP(reachExercise());
    // ExerciseTask2 is the place after task 1, so this types the eleven answers and clicks
    // Button106.
    STEP(pupil->walkTo(Place::ExerciseTask2));
    QVERIFY(!pupil->visible("Button106"));
    QVERIFY(pupil->visible("GroupBox2"));
    QVERIFY(pupil->visible("Image6"));
    for (int i = 0; i < 11; ++i) {
        auto *edit = pupil->control<QLineEdit>("Edit" + QByteArray::number(151 + i));
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(edit->text(), task1Answers[i]);
        QVERIFY(!edit->isReadOnly());
    }
    QCOMPARE(pupil->boxes().count(), 0);
}

void ChecksTest::ramsAllOrNothing_data()
{
    QTest::addColumn<int>("field"); // 162 ... 166
    QTest::addColumn<QString>("text");
    // Only the ending "ый" is wanted in Edit164, so even the full word is refused.
    QTest::newRow("the whole word") << 164 << u"черный"_s;
    QTest::newRow("one left empty") << 166 << QString();
    QTest::newRow("a wrong ending") << 165 << u"ым"_s;
}

// Besides the refusal this tries the way out of it: only the one wrong field is replaced, so the
// second check can pass only if the other four have kept their text.
void ChecksTest::ramsAllOrNothing()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    STEP(reachExercise());
    STEP(pupil->walkTo(Place::ExerciseTask2));
    for (int i = 0; i < 5; ++i) {
        const QString typed = 162 + i == field ? text : task2Answers[i];
        if (!typed.isEmpty())
            STEP(pupil->type("Edit" + QByteArray::number(162 + i), typed));
    }
    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel12")});
    STEP(pupil->click("Button107"));
    STEP(driver::expectWarning(boxes, {somethingWrong, attention, {true}}));
    QVERIFY(!pupil->visible("Panel12"));
    QVERIFY(!pupil->visible("Label197"));
    QVERIFY(!pupil->visible("BitBtn5"));

    // Tried again, right this time.
    const QByteArray name = "Edit" + QByteArray::number(field);
    STEP(pupil->erase(name.constData()));
    STEP(pupil->type(name.constData(), task2Answers[field - 162]));
    STEP(pupil->click("Button107"));
    // Still the one box from the first try: the right answer must not open another.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(pupil->visible("Label197"));
    QVERIFY(pupil->visible("BitBtn5"));
    QVERIFY(!pupil->visible("Button107"));
}

DRIVER_TEST_MAIN(ChecksTest)
#include "tst_checks.moc"
