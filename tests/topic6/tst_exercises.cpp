// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Topic 6's practice and test pages worked through as a pupil does: the
// whole topic to the tick on the main menu, every drop-down row with its
// message, what a drop-down takes as an answer, and the check-box sets one
// box off either way.

#include "BoxExpectation.h"
#include "Driver.h"
#include "MainMenu.h"
#include "NePupil.h"
#include "TestMain.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <span>

using namespace Qt::StringLiterals;
using Step = NePupil::Step;

// Lets a data table carry a Step in a column, as shownControlsFitTheirFrames_data() does.
Q_DECLARE_METATYPE(NePupil::Step)

namespace {

const QString attention = u"Внимание"_s;
// The trailing blanks belong to the text of the box and are compared with it.
const QString somethingWrong = u"Что-то не так!   "_s;
const QString together = u"слитно"_s;
const QString apart = u"раздельно"_s;

QByteArray rowList(int row)
{
    return "ComboBox" + QByteArray::number(row);
}

QByteArray rowButton(int row)
{
    // Rows count from 1 here, so row 1 has Button14 and row 12 has Button25.
    return "Button" + QByteArray::number(row + 13);
}

Step rowStep(int row)
{
    // Relies on Row1 to Row12 following one another in the enum.
    return Step(Step::Row1 + row - 1);
}

// Reads the boxes in the order of the set, so the result can be compared directly with the list of
// states given to tick().
QList<bool> statesOf(NePupil &pupil, const NePupil::Set &set)
{
    QList<bool> states;
    for (const char *name : set.boxes)
        states.append(pupil.control<QCheckBox>(name)->isChecked());
    return states;
}

struct Group {
    const char *name;
    QString caption;
    QColor background;
};

// The first two lie on the practice page and the rest on the test page. wholeTopic() splits the
// table at that point, so the order matters.
const Group groups[] = {
        {"GroupBox2", u" Выбери вариант написания НЕ с прилагательными. "_s,
         QColor(0xFF, 0xF2, 0xFF)},
        {"GroupBox1", u" Отметь предложения, в которых НЕ с прилагательными пишется слитно. "_s,
         QColor(0xE7, 0xFF, 0xCE)},
        {"GroupBox3", u" Отметь верное утверждение. "_s, QColor(0xE7, 0xFF, 0xCE)},
        {"GroupBox4", u" Отметь строку, в которой НЕ пишется слитно. "_s, QColor(0xFF, 0xFF, 0xCC)},
        {"GroupBox5", u" Отметь строку, в которой НЕ пишется раздельно. "_s,
         QColor(0xCE, 0xFF, 0xFF)},
        {"GroupBox6",
         u" Отметь строку, в которой НЕ с прилагательными пишется только раздельно. "_s,
         QColor(0xFF, 0xE8, 0xFF)},
};

} // namespace

class ExercisesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeTopic();
    void choiceRow_data();
    void choiceRow();
    void whatAListTakes_data();
    void whatAListTakes();
    void sentenceSet_data();
    void sentenceSet();
    void testSet_data();
    void testSet();
    void enterPressesOk();
    void shownControlsFitTheirFrames_data();
    void shownControlsFitTheirFrames();
};

void ExercisesTest::wholeTopic()
{
    NePupil pupil;
    MainMenu *menu = pupil.windows().mainMenu();
    // Created before the first step, so a warning at any point of the right way through shows up
    // in the count at the end.
    driver::BoxCatcher boxes;
    pupil.walkTo(Step::Row1);

    // The practice page's groups; the test page's are looked at once it is reached.
    for (const Group &g : std::span(groups).first(2)) {
        auto *group = pupil.control<QGroupBox>(g.name);
        QCOMPARE(group->title(), g.caption);
        QCOMPARE(group->palette().color(QPalette::Window), g.background);
    }
    QCOMPARE(pupil.control("Panel7")->palette().color(QPalette::Window), lesson::look::infoTip);
    QVERIFY(!pupil.control("GroupBox1")->isVisible());
    // Row 1 alone is open at first; the others wait for the row before them.
    for (int row = 2; row <= 12; ++row)
        QVERIFY(!pupil.control(rowList(row))->isVisible());
    // Empty at start, with the two words to choose from.
    for (int row = 1; row <= 12; ++row) {
        auto *list = pupil.control<QComboBox>(rowList(row));
        QCOMPARE(list->currentText(), QString());
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), together);
        QCOMPARE(list->itemText(1), apart);
    }

    // Each right row opens the next; the last opens the sentences.
    for (int row = 1; row <= 12; ++row) {
        pupil.pass(rowStep(row));
        QVERIFY(!pupil.control(rowButton(row))->isVisible());
        // Row 12 has no row after it; what it opens is checked below the loop.
        if (row < 12) {
            QVERIFY(pupil.control(rowList(row + 1))->isVisible());
            QVERIFY(pupil.control(rowButton(row + 1))->isVisible());
            QVERIFY(pupil.hasFocus(rowList(row + 1)));
        }
    }
    QVERIFY(pupil.control("GroupBox1")->isVisible());
    QVERIFY(pupil.control("Button26")->isVisible());
    // The offer of the test must not appear before the sentences are right.
    QVERIFY(!pupil.control("Label37")->isVisible());

    pupil.pass(Step::Sentences);
    QVERIFY(!pupil.control("Button26")->isVisible());
    QVERIFY(pupil.control("Label37")->isVisible());
    QCOMPARE(pupil.control<QLabel>("Label37")->text(), u"Хочешь проверить знания по этой теме?"_s);
    QVERIFY(pupil.hasFocus("Button13"));

    pupil.pass(Step::Test);
    for (const Group &g : std::span(groups).subspan(2)) {
        auto *group = pupil.control<QGroupBox>(g.name);
        QCOMPARE(group->title(), g.caption);
        QCOMPARE(group->palette().color(QPalette::Window), g.background);
    }
    QVERIFY(pupil.control("Panel8")->isVisible());
    QVERIFY(pupil.control("GroupBox3")->isVisible());
    for (const char *name : {"GroupBox4", "GroupBox5", "GroupBox6", "Label54", "BitBtn1"})
        QVERIFY2(!pupil.control(name)->isVisible(), name);
    QVERIFY(pupil.hasFocus("CheckBox7"));

    // Each set opens the next; two of them give up the room of their button.
    struct After {
        Step step;
        const char *button;
        const char *shown;
        const char *group;
        // The height of `group` once the set has been passed.
        int height;
    };
    // GroupBox3 and GroupBox5 are measured here, before any set is passed, so their entries demand
    // that the height stays as it is.
    const After sets[] = {
            {Step::Set1, "Button27", "GroupBox4", "GroupBox3",
             pupil.control("GroupBox3")->height()},
            {Step::Set2, "Button28", "GroupBox5", "GroupBox4", 68},
            {Step::Set3, "Button29", "GroupBox6", "GroupBox5",
             pupil.control("GroupBox5")->height()},
            {Step::Set4, "Button30", "BitBtn1", "GroupBox6", 100},
    };
    // The heights before the sets are passed: GroupBox4 then shrinks from 98 to 68 and GroupBox6
    // from 132 to 100.
    QCOMPARE(pupil.control("GroupBox4")->height(), 98);
    QCOMPARE(pupil.control("GroupBox6")->height(), 132);
    for (const After &a : sets) {
        pupil.pass(a.step);
        QVERIFY2(!pupil.control(a.button)->isVisible(), a.button);
        QVERIFY2(pupil.control(a.shown)->isVisible(), a.shown);
        QCOMPARE(pupil.control(a.group)->height(), a.height);
    }
    QVERIFY(pupil.control("Label54")->isVisible());
    QCOMPARE(pupil.control<QLabel>("Label54")->text(), u"Полюбуйся и жми ->"_s);
    QVERIFY(pupil.hasFocus("BitBtn1"));

    // A passed set is not judged again.
    pupil.tick(NePupil::testSets[0], {false, true, false, false});
    pupil.tick(NePupil::sentenceSet, {true, true, true, true, true, true});
    QCOMPARE(boxes.count(), 0);
    // With all sets passed the topic is still open; the tick and the disabled button come with
    // Finish.
    QVERIFY(!menu->topicTick(6)->isVisible());
    QVERIFY(menu->topicButton(6)->isEnabled());

    pupil.pass(Step::Finish);
    QVERIFY(!pupil.form9()->isVisible());
    QCOMPARE(menu->topicTick(6)->objectName(), u"Image10"_s);
    QVERIFY(menu->topicTick(6)->isVisible());
    QVERIFY(!menu->topicButton(6)->isEnabled());
    QCOMPARE(boxes.count(), 0);
}

void ExercisesTest::choiceRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("message");

    const QString rule = u"Вспомни правило!   "_s;
    // Numbers the rows and names them by their sentence, so a failure in the log points to the
    // right one.
    const auto row = [&](int n, const QString &sentence, const QString &accepted,
                         const QString &message) {
        QTest::addRow("%d %s", n, qPrintable(sentence)) << n << sentence << accepted << message;
    };
    row(1, u"(Не)личные, а общие интересы."_s, apart, rule);
    row(2, u"(Не)широкая, но чудная речушка."_s, together, rule);
    row(3, u"Очень (не)большая поляна."_s, together, rule);
    row(4, u"(Не)высокий, а низкий берег."_s, apart, rule);
    row(5, u"Нисколько (не)интересная книга."_s, apart, rule);
    row(6, u"Ничуть (не)легкая ноша."_s, apart, rule);
    // Row 7 has a wording of its own; whatAListTakes() expects the same text for that row.
    row(7, u"(Не)высокая ограда."_s, together, u"Вспомние правило!   "_s);
    row(8, u"(Не)людимый человек."_s, together, rule);
    row(9, u"(Не)настный день."_s, together, rule);
    row(10, u"(Не)богатая коллекция."_s, together, rule);
    row(11, u"(Не)разлучные друзья."_s, together, rule);
    row(12, u"Это (не)высокая ограда."_s, apart, rule);
}

// The other word picked is wrong, with the row's own message; the right one
// picked opens the next row.
void ExercisesTest::choiceRow()
{
    QFETCH(int, row);
    QFETCH(QString, sentence);
    QFETCH(QString, accepted);
    QFETCH(QString, message);

    NePupil pupil;
    // Stops with the row open and not yet answered.
    pupil.walkTo(rowStep(row));
    const QByteArray list = rowList(row);
    const QByteArray check = rowButton(row);
    // The last row opens the group of sentences instead of another list.
    const QByteArray nextList = row < 12 ? rowList(row + 1) : "GroupBox1"_ba;
    // The sentences lie in Label55 to Label66: row 1 has 54 + 1, row 12 has 54 + 12.
    QCOMPARE(pupil.control<QLabel>("Label" + QByteArray::number(54 + row))->text(), sentence);

    const QString wrong = accepted == together ? apart : together;
    pupil.pick(list, wrong);
    // Created after the walk, so it counts the boxes of this row alone.
    driver::BoxCatcher boxes;
    driver::click(pupil.control(check));
    driver::expectWarning(boxes, {message, attention});
    // The wrong word stays in the list, so the pupil can see what was judged.
    QCOMPARE(pupil.control<QComboBox>(list)->currentText(), wrong);
    QVERIFY(pupil.hasFocus(check));
    QVERIFY(pupil.control(check)->isVisible());
    QVERIFY(!pupil.control(nextList)->isVisible());

    pupil.pick(list, accepted);
    driver::click(pupil.control(check));
    // Still the one box from the wrong word: the right one must add none.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!pupil.control(check)->isVisible());
    QVERIFY(pupil.control(nextList)->isVisible());
}

void ExercisesTest::whatAListTakes_data()
{
    QTest::addColumn<int>("row");
    // `picked` and `typed` add up: "слитно" picked and "е" typed leave "слитное" in the text box.
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("typed"); // after what was picked
    QTest::addColumn<bool>("enter");    // pressed in the text box after typing
    QTest::addColumn<bool>("right");

    QTest::newRow("left empty") << 1 << QString() << QString() << false << false;
    QTest::newRow("right word typed by hand") << 1 << QString() << apart << false << true;
    QTest::newRow("right word typed, then Enter") << 1 << QString() << apart << true << true;
    // Blanks are not trimmed, so the right word with one after it is refused.
    QTest::newRow("right word with a trailing blank")
            << 1 << QString() << apart + u' ' << false << false;
    QTest::newRow("trailing blank, then Enter") << 1 << QString() << apart + u' ' << true << false;
    // Upper and lower case differ too: "Слитно" is not the answer "слитно".
    QTest::newRow("capital letter") << 2 << QString() << u"Слитно"_s << false << false;
    QTest::newRow("picked, then a letter added") << 2 << together << u"е"_s << false << false;
    QTest::newRow("row 7 typed by hand") << 7 << QString() << together << false << true;
    QTest::newRow("row 7 with a trailing blank")
            << 7 << QString() << together + u' ' << false << false;
    QTest::newRow("row 12 with a trailing blank")
            << 12 << QString() << apart + u' ' << false << false;
}

// Whatever is in the text box is judged, exactly; nothing typed becomes an item.
void ExercisesTest::whatAListTakes()
{
    QFETCH(int, row);
    QFETCH(QString, picked);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(bool, right);

    NePupil pupil;
    pupil.walkTo(rowStep(row));
    const QByteArray list = rowList(row);
    auto *box = pupil.control<QComboBox>(list);
    if (!picked.isEmpty())
        pupil.pick(list, picked);
    // In place before typing, so a box raised by the typing or by Enter would be counted before
    // the button is clicked.
    driver::BoxCatcher boxes;
    if (!typed.isEmpty())
        driver::type(box, typed);
    if (enter)
        QTest::keyClick(box->lineEdit(), Qt::Key_Return); // judges nothing
    QCOMPARE(boxes.count(), 0);
    const QString text = picked + typed;
    // An editable QComboBox can complete or replace what is typed with one of its items; the text
    // must still be what the pupil entered.
    QCOMPARE(box->currentText(), text);

    driver::click(pupil.control(rowButton(row)));
    QCOMPARE(boxes.count(), right ? 0 : 1);
    if (!right) {
        driver::expectWarning(
                boxes,
                {row == 7 ? u"Вспомние правило!   "_s : u"Вспомни правило!   "_s, attention});
        QCOMPARE(box->currentText(), text);
        QVERIFY(pupil.control(rowButton(row))->isVisible());
    }
    // By default an editable QComboBox adds the typed text to its items on Enter, which would make
    // three here.
    QCOMPARE(box->count(), 2);
    // The button goes away with the right answer and stays for another try after a wrong one.
    QCOMPARE(pupil.control(rowButton(row))->isVisible(), !right);
}

void ExercisesTest::sentenceSet_data()
{
    QTest::addColumn<QList<bool>>("states");
    QTest::addColumn<bool>("right");
    QTest::newRow("none ticked") << QList<bool>(6, false) << false;
    QTest::newRow("all ticked") << QList<bool>(6, true) << false;
    // The right answer with CheckBox2 ticked as well.
    QTest::newRow("one extra") << QList<bool>{true, true, false, true, true, false} << false;
    // The right answer without CheckBox5.
    QTest::newRow("one missing") << QList<bool>{true, false, false, true, false, false} << false;
    QTest::newRow("the three written together") << NePupil::sentenceSet.ticked << true;
}

void ExercisesTest::sentenceSet()
{
    QFETCH(QList<bool>, states);
    QFETCH(bool, right);

    NePupil pupil;
    pupil.walkTo(Step::Sentences);
    pupil.tick(NePupil::sentenceSet, states);
    driver::BoxCatcher boxes;
    driver::click(pupil.control("Button26"));
    if (right) {
        QCOMPARE(boxes.count(), 0);
    } else {
        driver::expectWarning(boxes, {somethingWrong, attention});
        // A failed check must leave the ticks as the pupil set them.
        QCOMPARE(statesOf(pupil, NePupil::sentenceSet), states);
    }
    // Exactly one side is on view: the check button after a wrong answer, or the offer with its
    // own button after a right one.
    QCOMPARE(pupil.control("Button26")->isVisible(), !right);
    QCOMPARE(pupil.control("Label37")->isVisible(), right);
    QCOMPARE(pupil.control("Button13")->isVisible(), right);
}

void ExercisesTest::testSet_data()
{
    QTest::addColumn<int>("set");
    // An index into the boxes of the set, counted from 0: in set 1 a 1 ticks CheckBox8, which
    // should be left empty, and a 3 leaves CheckBox10 unticked.
    QTest::addColumn<int>("flipped"); // the box set the wrong way, -1 for none
    QTest::addColumn<QByteArray>("next");

    QTest::newRow("set 1, a false statement ticked") << 0 << 1 << "GroupBox4"_ba;
    QTest::newRow("set 1, a true statement left") << 0 << 3 << "GroupBox4"_ba;
    QTest::newRow("set 2, a line written apart ticked") << 1 << 0 << "GroupBox5"_ba;
    QTest::newRow("set 2, a line written together left") << 1 << 1 << "GroupBox5"_ba;
    QTest::newRow("set 3, a line written together ticked") << 2 << 2 << "GroupBox6"_ba;
    QTest::newRow("set 3, a line written apart left") << 2 << 3 << "GroupBox6"_ba;
    QTest::newRow("set 4, the first line ticked") << 3 << 0 << "BitBtn1"_ba;
    QTest::newRow("set 4, the last line ticked") << 3 << 3 << "BitBtn1"_ba;
    // The untouched fourth set is already right, so its button passes it without a single tick.
    QTest::newRow("set 4, none ticked") << 3 << -1 << "BitBtn1"_ba;
}

void ExercisesTest::testSet()
{
    QFETCH(int, set);
    QFETCH(int, flipped);
    QFETCH(QByteArray, next);

    NePupil pupil;
    pupil.walkTo(Step(Step::Set1 + set));
    const NePupil::Set &boxes = NePupil::testSets[set];
    // A copy, because the shared answer table must stay unchanged for the other rows.
    QList<bool> states = boxes.ticked;
    if (flipped >= 0)
        states[flipped] = !states[flipped];
    // Set 0 lies in GroupBox3 and set 3 in GroupBox6.
    QWidget *group = pupil.control("GroupBox" + QByteArray::number(set + 3));
    const int height = group->height();

    pupil.tick(boxes, states);
    driver::BoxCatcher caught;
    driver::click(pupil.control(boxes.button));
    const bool right = flipped < 0;
    if (right) {
        QCOMPARE(caught.count(), 0);
    } else {
        driver::expectWarning(caught, {somethingWrong, attention});
        QCOMPARE(statesOf(pupil, boxes), states);
        // A group gives up the room of its button on a pass at most, never after a wrong answer.
        QCOMPARE(group->height(), height);
        QVERIFY(pupil.hasFocus(boxes.button));
    }
    QCOMPARE(pupil.control(boxes.button)->isVisible(), !right);
    QCOMPARE(pupil.control(next)->isVisible(), right);
}

void ExercisesTest::enterPressesOk()
{
    NePupil pupil;
    pupil.walkTo(Step::Finish);
    // Waits for the activation, so the clicks and the key below meet a window that can hold the
    // keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(pupil.form9()));
    // The focus on a check box, not on a push button: Enter presses OK.
    QWidget *box = pupil.control("CheckBox19");
    // The first click changes the box and the second changes it back; what remains is the focus.
    driver::click(box);
    driver::click(box);
    QVERIFY(pupil.hasFocus("CheckBox19"));
    driver::pressKey(box, Qt::Key_Return);
    QVERIFY(!pupil.form9()->isVisible());
    QVERIFY(pupil.windows().mainMenu()->topicTick(6)->isVisible());
}

void ExercisesTest::shownControlsFitTheirFrames_data()
{
    // Each row shows the page just before its step is taken, so SecondBlock stands for the small
    // page with all that was opened on it so far.
    QTest::addColumn<Step>("step");
    QTest::newRow("the first question") << Step::Examples;
    QTest::newRow("the last synonym") << Step::Synonym4;
    QTest::newRow("the small page full") << Step::SecondBlock;
    QTest::newRow("the rules page full") << Step::Practice;
    QTest::newRow("the last row of the left column") << Step::Row6;
    QTest::newRow("the last row") << Step::Row12;
    QTest::newRow("the sentences") << Step::Sentences;
    QTest::newRow("the offer of the test") << Step::Test;
    QTest::newRow("the second set") << Step::Set2;
    QTest::newRow("the last set") << Step::Set4;
    QTest::newRow("the end") << Step::Finish;
}

// Nothing the pupil is shown is cut off by the frame it lies in.
void ExercisesTest::shownControlsFitTheirFrames()
{
    QFETCH(Step, step);
    NePupil pupil;
    pupil.walkTo(step);
    lesson::LessonWindow *form9 = pupil.form9();
    // Searches all levels, so controls inside group boxes and panels are checked against their own
    // frame.
    for (QWidget *w : form9->findChildren<QWidget *>()) {
        // Widgets without a name, such as the line edit inside a drop-down, are not controls of
        // the page itself.
        if (w->objectName().isEmpty() || !w->isVisible())
            continue;
        QWidget *frame = w->parentWidget();
        // A widget's geometry is given in its parent's coordinates, so it compares directly with
        // the parent's rect(). Lying flush with the edge is allowed.
        QVERIFY2(frame->rect().contains(w->geometry()),
                 qPrintable(w->objectName() + u" sticks out of "_s + frame->objectName()));
    }
}

DRIVER_TEST_MAIN(ExercisesTest)
#include "tst_exercises.moc"
