// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three pages of theory and forms of topic 4, worked through as a pupil
// does: every step with the lesson's own answers, the accepted variants, the
// wrong answers that matter and where the focus is left.

#include "BoxExpectation.h"
#include "ComparisonPupil.h"
#include "ControlText.h"
#include "Driver.h"
#include "PageLayout.h"
#include "ShownControls.h"
#include "TestMain.h"
#include "TestStep.h"
#include "controls/Look.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = ComparisonPupil::Step;

// Tests the lesson window by driving it through a ComparisonPupil and reading back what the window
// shows. Each test, and each data row, makes its own pupil, so no lesson state passes from one to
// the next. The walk test passes the steps one by one and checks the window after each; the others
// call walkTo, which leaves the named step pending, and then act on that step or inspect the page.
// Data functions supply the step, the controls and the expected result by column name.
Q_DECLARE_METATYPE(ComparisonPupil::Step)
// Pairs of controls laid over each other on purpose.
using Overlaid = QList<std::pair<QString, QString>>;
// The alias is needed by the macros: the comma inside the pair's template arguments would
// otherwise split the type into two macro arguments, here and in QFETCH.
Q_DECLARE_METATYPE(Overlaid)

namespace {

// Expected for a wrong set of ticks, for the steps with several fields and for the written-out
// superlatives. The blanks at the end of these three texts are part of what is compared.
const QString somethingWrong = u"Что-то не так!   "_s;
// Expected for a wrong form in the single fields, Edit1 to Edit8.
const QString nobodySaysSo = u"Так не говорят!   "_s;
// Expected for a wrong or missing choice in either of the two lists.
const QString thinkAgain = u"А если подумать?!   "_s;

// What the pupil sees after each right answer of the walk.
struct Expected {
    // The step that is passed; the lists after it describe the window once that has happened.
    Step step;
    QList<const char *> shown;
    QList<const char *> hidden;
    const char *onTop = nullptr; // the page the pupil sees, where it changes
};

// The rows must follow the order of Step with no gap, because each is passed directly and relies
// on the one before it. In a typical row, Simple1, the answered Button4 has gone, Button5 has
// come, and Label10 of the step after is still hidden. The table ends with ToSorting, so this walk
// needs no drags.
const QList<Expected> walk = {
        {Step::SimpleExamples, {"Label4", "Label5", "Button2"}, {"Button1", "Label6"}},
        {Step::SimpleTicking,
         {"Label6", "CheckBox1", "CheckBox7", "CheckBox12", "Button3"},
         {"Button2", "Label7"}},
        {Step::SimpleTicked, {"Label7", "Label8", "Edit1", "Button4"}, {"Button3", "Label9"}},
        {Step::Simple1, {"Label9", "Edit2", "Button5"}, {"Button4", "Label10"}},
        {Step::Simple2, {"Label10", "Edit3", "Button6"}, {"Button5", "Label11"}},
        {Step::Simple3, {"Label11", "Edit4", "Button7"}, {"Button6", "Label12"}},
        {Step::Simple4, {"Label12", "Edit5", "Button8"}, {"Button7", "Label13"}},
        {Step::Simple5, {"Label13", "Edit6", "Button9"}, {"Button8", "Label14"}},
        {Step::Simple6, {"Label14", "Edit7", "Button10"}, {"Button9", "Label15"}},
        {Step::Simple7, {"Label15", "Edit8", "Button11"}, {"Button10", "Label16"}},
        {Step::Simple8, {"Label16", "ComboBox1", "Button12"}, {"Button11", "Label17"}},
        {Step::SimpleClass, {"Label17", "Label18", "Button13"}, {"Button12", "Label19"}},
        {Step::SimpleRule, {"Label19", "Button14"}, {"Label18", "Button13"}},
        {Step::ToCompound,
         {"Panel1", "Panel3", "Label20", "Label21", "Label22", "Label24", "Label23", "Button15"},
         {"Panel4", "Label27", "Button16"},
         "Panel3"},
        {Step::CompoundExamples,
         {"Label27", "Label28", "Label29", "Button16"},
         {"Button15", "Label25"}},
        {Step::LessShown,
         {"Label25", "Label26", "Label30", "Label33", "Edit9", "Edit12", "Button17"},
         {"Button16", "Label38", "Edit13"}},
        {Step::LessForms,
         {"Label38", "Label39", "Label37", "Label34", "Edit13", "Edit16", "Button18"},
         {"Button17", "Label40"}},
        {Step::MoreForms,
         {"Label40", "CheckBox13", "CheckBox16", "CheckBox24", "Button19"},
         {"Button18", "Label41"}},
        {Step::CompoundTicked, {"Label41", "ComboBox2", "Button20"}, {"Button19", "Label42"}},
        {Step::CompoundClass, {"Label42", "Button21"}, {"Button20"}},
        {Step::ToSuperlative,
         {"Panel3", "Panel5", "Label43", "Label44", "Label45", "Label46", "Button22"},
         {"Panel6", "Label47", "Button23"},
         "Panel5"},
        {Step::SuperlativeExamples,
         {"Label47", "Label48", "Label49", "Label50", "Label51", "Button23"},
         {"Button22", "Label56"}},
        {Step::SuperlativeShown,
         {"Label56", "Label52", "Label58", "Edit17", "Edit22", "Button24"},
         {"Button23", "Label59"}},
        {Step::SuperlativeForms,
         {"Label59", "Label60", "Label61", "CheckBox25", "CheckBox30", "Button25"},
         {"Button24", "Label62"}},
        {Step::SuperlativeTicked, {"Label62", "Edit23", "Button26"}, {"Button25", "Label63"}},
        {Step::WrittenOut, {"Label63", "Button27"}, {"Button26"}},
        // The pages under the sorting stay shown, only covered.
        {Step::ToSorting,
         {"Panel1", "Panel3", "Panel5", "Panel7", "Label64", "Label65", "Label70", "Image4",
          "Button28"},
         {"BitBtn1", "Label85", "Label80", "Label84"},
         "Panel7"},
};

} // namespace

// Qt Test pairs each slot whose name ends in _data with the slot of the same name without it, and
// runs the latter once for each row. Renaming one of a pair therefore means renaming the other.
class PagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void walkThePages();
    void texts_data();
    void texts();
    void acceptedVariant_data();
    void acceptedVariant();
    void wrongAnswer_data();
    void wrongAnswer();
    void overlaysLieOverTheirWords_data();
    void overlaysLieOverTheirWords();
    void largerStandsOverSmaller();
    void pagesKeepTheirControlsApart_data();
    void pagesKeepTheirControlsApart();
    void listsOfferTheirItemsInOrder();
    void coveredPagesLeaveTheTabChain_data();
    void coveredPagesLeaveTheTabChain();
};

// Takes one pupil through the whole table, so that it also catches what builds up over several
// steps: a window that changes size, or an earlier answer that is lost.
void PagesTest::walkThePages()
{
    ComparisonPupil pupil;
    QCOMPARE(pupil.form6()->windowTitle(), u"Степени сравнения прилагательных"_s);
    // The start needs its own check, since the rows of the table only describe the window after a
    // step has been passed.
    STEP(driver::expectShown(pupil.form6(), {"Panel1", "Label1", "Label2", "Label3", "Button1"},
                             {"Panel2", "Label4", "Label5", "Button2", "CheckBox1"},
                             "at the start"));

    // Kept for the comparison after the loop: revealing controls and pages must not resize the
    // window.
    const QSize size = pupil.form6()->size();
    driver::BoxCatcher boxes;
    for (const Expected &expected : walk) {
        pupil.pass(expected.step);
        // Names the step by its enum value in failure messages: a failure after Simple1 reads
        // "after step 3", as the count starts at 0 with SimpleExamples.
        const QByteArray where = "after step " + QByteArray::number(expected.step);
        STEP(driver::expectShown(pupil.form6(), expected.shown, expected.hidden, where));
        // The focus does not follow a right answer into the newly shown field:
        // the button that held it is gone and nothing else takes it.
        QVERIFY2(!pupil.form6()->focusWidget(),
                 QByteArray(where + ": the focus stays nowhere").constData());
        // Null in the rows that stay on the same page, where there is nothing new to look for.
        if (expected.onTop) {
            QWidget *page = pupil.control(expected.onTop);
            // Covered pages still count as visible, so visibility can't tell which page is in
            // front. childAt gives the innermost widget at the window's centre, which may be the
            // page itself or a control on it; both are accepted.
            QWidget *seen = pupil.form6()->childAt(pupil.form6()->rect().center());
            QVERIFY2(seen == page || page->isAncestorOf(seen),
                     QByteArray(where + ": " + expected.onTop + " lies on top").constData());
        }
        // The teasing cartoons come only with a warning.
        for (const char *frame : {"Panel2", "Panel4", "Panel6"}) {
            // A frame that isn't found passes as well; only one that exists and is visible fails.
            if (QWidget *f = driver::findControl(pupil.form6(), frame))
                QVERIFY2(!f->isVisible(),
                         QByteArray(where + ": " + frame + " is hidden").constData());
        }
    }
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(pupil.form6()->size(), size);
    // Answered fields stay as the pupil left them, editable.
    for (const ComparisonPupil::Field &f : ComparisonPupil::simpleForms) {
        // Read at the very end, after two more pages have been worked through, so any later step
        // that empties or locks a field shows up here.
        auto *field = pupil.control<QLineEdit>(f.name);
        QCOMPARE(field->text(), f.text);
        QVERIFY(!field->isReadOnly());
    }
}

// Each row names a step at which its text is already on view. Label4 appears when SimpleExamples
// is passed, so its row walks to SimpleTicking. The expected strings keep the lesson's own
// spelling, spacing and punctuation to the letter; tidying one up makes its row fail.
void PagesTest::texts_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label2 with its full stop for a comma")
            << Step::SimpleExamples << "Label2"_ba
            << u"Она указывает. что качество в предмете проявляется в большей или меньшей "
               u"степени."_s;
    QTest::newRow("Label4 with its double blank")
            << Step::SimpleTicking << "Label4"_ba << u"твёрдый -> нежный  -> "_s;
    QTest::newRow("Label5") << Step::SimpleTicking << "Label5"_ba << u"твёрже нежнее"_s;
    QTest::newRow("Label6 without its comma")
            << Step::SimpleTicked << "Label6"_ba
            << u"Отметь прилагательные у которых возможна форма простой сравнительной "
               u"степени:"_s;
    QTest::newRow("Label7 misspelt")
            << Step::Simple1 << "Label7"_ba << u"Образуй форму простой сравнительнуой степени:"_s;
    QTest::newRow("ComboBox1 prompt")
            << Step::SimpleClass << "ComboBox1"_ba << u"  выбери разряд"_s;
    QTest::newRow("Label19")
            << Step::ToCompound << "Label19"_ba
            << u"Простая сравнительная форма образуется с помощью суффиксов -е-, -ее-/-ей-, "
               u"-ше-/-же-."_s;
    // The Latin letter is joined on separately because it looks just like the Cyrillic one in the
    // source, while the comparison tells them apart.
    QTest::newRow("Label20 with a Latin c")
            << Step::CompoundExamples << "Label20"_ba
            << u"Форма "_s + QChar(u'c') + u"ложной (составной) сравнительной степени."_s;
    // The run of 23 blanks is the room in which Label22 and Label24 are laid over this sentence,
    // so its length matters to the layout as well as to the text.
    QTest::newRow("Label21 with its gap")
            << Step::CompoundExamples << "Label21"_ba
            << u"Сложная сравнительная степень образуется с помощью слов"_s + QString(23, u' ') +
                    u'.';
    QTest::newRow("Label22") << Step::CompoundExamples << "Label22"_ba << u"более,  "_s;
    QTest::newRow("Label27") << Step::LessShown << "Label27"_ba << u"твёрдый -> твёрдый -> "_s;
    // The answers in lessForms and moreForms use the same spelling with е; wrongAnswer_data has a
    // row in which ё is refused.
    QTest::newRow("Label32 with е") << Step::LessForms << "Label32"_ba << u"веселый ->"_s;
    QTest::newRow("Label35 with е") << Step::MoreForms << "Label35"_ba << u"веселый ->"_s;
    QTest::newRow("ComboBox2 prompt")
            << Step::CompoundClass << "ComboBox2"_ba << u"  выбери разряд"_s;
    // Here 22 blanks make room for Label45, which lies over this sentence.
    QTest::newRow("Label44 with its gap")
            << Step::SuperlativeExamples << "Label44"_ba
            << u"Простая превосходная степень образуется с помощью суффиксов"_s +
                    QString(22, u' ') + u'.';
    QTest::newRow("Label47") << Step::SuperlativeShown << "Label47"_ba
                             << u"твёрдый ->   мелкий -> "_s;
    QTest::newRow("Label49") << Step::SuperlativeShown << "Label49"_ba << u"ейш"_s;
    QTest::newRow("Label51") << Step::SuperlativeShown << "Label51"_ba << u"айш"_s;
    // The longest gap, 47 blanks, is where Label60 lies.
    QTest::newRow("Label59 with its gap")
            << Step::SuperlativeTicked << "Label59"_ba
            << u"Сложная превосходная степень образуется с помощью слов:"_s + QString(47, u' ') +
                    u'.';
    QTest::newRow("CheckBox29 with е") << Step::SuperlativeTicked << "CheckBox29"_ba
                                       << u"Сегодня вода в озере менее теплая, чем вчера."_s;
}

// Only walks and reads. The rows name labels, lists and a check box, so the text is fetched
// through textOf, which serves all of these, rather than through one widget type.
void PagesTest::texts()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, control);
    QFETCH(QString, text);

    ComparisonPupil pupil;
    pupil.walkTo(step);
    QCOMPARE(driver::textOf(pupil.control(control)), text);
}

// Holds answers that take doesn't give, or gives in another way: the list entries are typed here
// instead of picked. The column next names a control of the following step, whose appearance shows
// that the answer was accepted.
void PagesTest::acceptedVariant_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("next");

    // The shorter ending passes for Edit5 and, in the next row, for Edit7. Edit2 and Edit3 refuse
    // theirs, as wrongAnswer_data shows.
    QTest::newRow("интересней") << Step::Simple5 << "Edit5"_ba << u"интересней"_s << "Button8"_ba
                                << "Edit6"_ba;
    QTest::newRow("новей") << Step::Simple7 << "Edit7"_ba << u"новей"_s << "Button10"_ba
                           << "Edit8"_ba;
    QTest::newRow("качественные typed")
            << Step::SimpleClass << "ComboBox1"_ba << u"качественные"_s << "Button12"_ba
            << "Label17"_ba;
    QTest::newRow("ComboBox2 typed")
            << Step::CompoundClass << "ComboBox2"_ba << u"качественные"_s << "Button20"_ba
            << "Label42"_ba;
    // The two words may come in either order, and the first may have a capital letter. Capitals on
    // both are refused, which has its own row among the wrong answers.
    for (const QString &answer : {u"вернейший, ярчайшая"_s, u"ярчайшая, вернейший"_s,
                                  u"Вернейший, ярчайшая"_s, u"Ярчайшая, вернейший"_s}) {
        QTest::newRow(qPrintable(answer))
                << Step::WrittenOut << "Edit23"_ba << answer << "Button26"_ba
                << "Label63"_ba;
    }
}

// Acceptance is judged by three signs together: no warning, the answered button gone and the next
// control shown. The catcher is made after the walk, so its count concerns this one answer.
void PagesTest::acceptedVariant()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, next);

    ComparisonPupil pupil;
    pupil.walkTo(step);
    driver::BoxCatcher boxes;
    pupil.write(field, text);
    pupil.click(button);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!pupil.control(button)->isVisible());
    QVERIFY(pupil.control(next)->isVisible());
}

// Rows come from three helpers, one for each way of going wrong: typed text, a set of ticks, and a
// list left alone. Each helper streams all the columns in the order declared here and leaves empty
// those it doesn't need, which wrongAnswer then skips. A new column must be added to all three
// helpers at the same place.
void PagesTest::wrongAnswer_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArrayList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("boxSet");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QByteArray>("focused"); // the check button unless told
    QTest::addColumn<QByteArray>("kept");    // a list left as it was

    // fields and texts belong together by index and must be equally long. A null focused stands
    // for the check button: the Edit2 row expects the focus back in Edit2, while the rows for
    // Edit9 to Edit12 expect it on Button17.
    const auto typed = [](const char *name, Step step, QByteArrayList fields, QStringList texts,
                          const char *button, const QString &message, const char *picture,
                          bool cleared, const char *focused) {
        QTest::newRow(name) << step << fields << texts << QStringList() << QStringList()
                            << QByteArray(button) << message << QByteArray(picture) << cleared
                            << QByteArray(focused ? focused : button) << QByteArray();
    };
    // The message, the focus on the button and the uncleared state are the same for every tick
    // row, so only the boxes, the button and the picture vary.
    const auto ticked = [](const char *name, Step step, const QStringList &set,
                           const QStringList &boxes, const char *button, const char *picture) {
        QTest::newRow(name) << step << QByteArrayList() << QStringList() << set << boxes
                            << QByteArray(button) << somethingWrong << QByteArray(picture) << false
                            << QByteArray(button) << QByteArray();
    };
    // Writes nothing before the click. The list goes into kept, not fields, so that its prompt is
    // read off the window and compared with itself afterwards.
    const auto untouched = [](const char *name, Step step, const char *list, const char *button,
                              const char *picture) {
        QTest::newRow(name) << step << QByteArrayList() << QStringList() << QStringList()
                            << QStringList() << QByteArray(button) << thinkAgain
                            << QByteArray(picture) << false << QByteArray(button)
                            << QByteArray(list);
    };

    // The simple comparative: typed forms are cleared and refocused.
    typed("свободней", Step::Simple2, {"Edit2"}, {u"свободней"_s}, "Button5", nobodySaysSo,
          "Panel2", true, "Edit2");
    // The ending accepted for "новей" is refused here: each field has its own set of accepted
    // forms.
    typed("белей", Step::Simple3, {"Edit3"}, {u"белей"_s}, "Button6", nobodySaysSo, "Panel2", true,
          "Edit3");
    // An unfilled field is treated as a wrong answer, with the same warning and focus as a wrong
    // word.
    typed("empty", Step::Simple1, {"Edit1"}, {QString()}, "Button4", nobodySaysSo, "Panel2", true,
          "Edit1");
    // The right word with one blank too many: the lesson must not trim what is typed.
    typed("trailing blank", Step::Simple1, {"Edit1"}, {u"ниже "_s}, "Button4", nobodySaysSo,
          "Panel2", true, "Edit1");
    // Case counts in the single fields, unlike in Edit23, where a capital on the first word
    // passes.
    typed("capital letter", Step::Simple8, {"Edit8"}, {u"Моложе"_s}, "Button11", nobodySaysSo,
          "Panel2", true, "Edit8");
    typed("more interesting in two words", Step::Simple5, {"Edit5"}, {u"более интересный"_s},
          "Button8", nobodySaysSo, "Panel2", true, "Edit5");
    // The list keeps its text.
    untouched("ComboBox1 left at its prompt", Step::SimpleClass, "ComboBox1", "Button12", "Panel2");
    // Unlike the single fields, a list keeps the wrong entry (cleared is false), and the focus
    // stays on Button12.
    typed("ComboBox1 another class", Step::SimpleClass, {"ComboBox1"}, {u"относительные"_s},
          "Button12", thinkAgain, "Panel2", false, nullptr);
    typed("ComboBox1 with a trailing blank", Step::SimpleClass, {"ComboBox1"}, {u"качественные "_s},
          "Button12", thinkAgain, "Panel2", false, nullptr);
    // The boxes keep their ticks.
    ticked("Button3 every box", Step::SimpleTicked, ComparisonPupil::allSimpleBoxes,
           ComparisonPupil::allSimpleBoxes, "Button3", "Panel2");
    // Keeps the first seven of the eight right boxes, so CheckBox12 is the one left clear. The row
    // name holds only while that box stays last in simpleTicked.
    ticked("Button3 молодой left out", Step::SimpleTicked, ComparisonPupil::allSimpleBoxes,
           QStringList(ComparisonPupil::simpleTicked).mid(0, 7), "Button3", "Panel2");
    // All the right boxes and one more: a complete answer must still fail when it holds something
    // extra.
    ticked("Button3 папин as well", Step::SimpleTicked, ComparisonPupil::allSimpleBoxes,
           ComparisonPupil::simpleTicked + QStringList{u"CheckBox6"_s}, "Button3", "Panel2");
    // The set is still the full one, so the boxes are checked to be clear both before and after
    // the warning.
    ticked("Button3 none", Step::SimpleTicked, ComparisonPupil::allSimpleBoxes, {}, "Button3",
           "Panel2");

    // The compound comparative: one warning for four fields, nothing cleared.
    const auto lessWith = [](int field, const QString &text) {
        // Starts from the right answers and replaces one, so that a row can fail for a single
        // reason: lessWith(2, ...) changes just the text for Edit11. The index must lie between 0
        // and 3.
        QStringList texts;
        for (const ComparisonPupil::Field &f : ComparisonPupil::lessForms)
            texts.append(f.text);
        texts[field] = text;
        return texts;
    };
    // Does the same for the second column: moreWith(3, ...) spoils Edit16 alone.
    const auto moreWith = [](int field, const QString &text) {
        QStringList texts;
        for (const ComparisonPupil::Field &f : ComparisonPupil::moreForms)
            texts.append(f.text);
        texts[field] = text;
        return texts;
    };
    // These names must keep the order of lessForms and moreForms, because the texts built above
    // are matched to them by position.
    const QByteArrayList lessFields{"Edit9", "Edit10", "Edit11", "Edit12"};
    const QByteArrayList moreFields{"Edit13", "Edit14", "Edit15", "Edit16"};
    // Only one letter differs from the accepted "менее веселый", which shows that ё and е are not
    // treated as equal.
    typed("весёлый with ё", Step::LessForms, lessFields, lessWith(2, u"менее весёлый"_s),
          "Button17", somethingWrong, "Panel4", false, nullptr);
    typed("менее left empty", Step::LessForms, lessFields, lessWith(0, QString()), "Button17",
          somethingWrong, "Panel4", false, nullptr);
    typed("более with a trailing blank", Step::MoreForms, moreFields,
          moreWith(3, u"более глубокий "_s), "Button18", somethingWrong, "Panel4", false, nullptr);
    typed("более with a capital letter", Step::MoreForms, moreFields,
          moreWith(0, u"Более важный"_s), "Button18", somethingWrong, "Panel4", false, nullptr);
    // The adjective is right and the form exists, but it belongs to the other column; the step
    // must tell the two apart.
    typed("более where менее is asked", Step::LessForms, lessFields,
          lessWith(1, u"более свободный"_s), "Button17", somethingWrong, "Panel4", false, nullptr);
    ticked("Button19 every box", Step::CompoundTicked, ComparisonPupil::allCompoundBoxes,
           ComparisonPupil::allCompoundBoxes, "Button19", "Panel4");
    // Adds CheckBox16 to a complete answer, as the CheckBox6 row does on the first page.
    ticked("Button19 братов as well", Step::CompoundTicked, ComparisonPupil::allCompoundBoxes,
           ComparisonPupil::compoundTicked + QStringList{u"CheckBox16"_s}, "Button19", "Panel4");
    untouched("ComboBox2 left at its prompt", Step::CompoundClass, "ComboBox2", "Button20",
              "Panel4");
    typed("ComboBox2 another class", Step::CompoundClass, {"ComboBox2"}, {u"относительные"_s},
          "Button20", thinkAgain, "Panel4", false, nullptr);

    // The superlative: one warning for six fields, nothing cleared.
    QStringList superlatives;
    for (const ComparisonPupil::Field &f : ComparisonPupil::superlativeForms)
        superlatives.append(f.text);
    const QByteArrayList superlativeFields{"Edit17", "Edit18", "Edit19",
                                           "Edit20", "Edit21", "Edit22"};
    // Copies the right answers so that each of the two rows spoils one entry of its own; index 5
    // is Edit22, and index 0 in the next row is Edit17.
    QStringList oneWrong = superlatives;
    oneWrong[5] = u"строгейший"_s;
    typed("one superlative wrong", Step::SuperlativeForms, superlativeFields, oneWrong, "Button24",
          somethingWrong, "Panel6", false, nullptr);
    QStringList compound = superlatives;
    compound[0] = u"самый удачный"_s;
    typed("a compound superlative instead", Step::SuperlativeForms, superlativeFields, compound,
          "Button24", somethingWrong, "Panel6", false, nullptr);
    // CheckBox29 holds the sentence with "менее теплая", a comparative among superlatives, and so
    // the likeliest box to be ticked by mistake.
    ticked("Button25 менее теплая as well", Step::SuperlativeTicked,
           ComparisonPupil::allSuperlativeBoxes,
           ComparisonPupil::superlativeTicked + QStringList{u"CheckBox29"_s}, "Button25", "Panel6");
    ticked("Button25 every sentence", Step::SuperlativeTicked, ComparisonPupil::allSuperlativeBoxes,
           ComparisonPupil::allSuperlativeBoxes, "Button25", "Panel6");
    // Every row for Edit23 shares its step, button, message and picture. The text stays in the
    // field and the focus on the button.
    const auto written = [&typed](const char *name, const QString &text) {
        typed(name, Step::WrittenOut, {"Edit23"}, {text}, "Button26", somethingWrong, "Panel6",
              false, nullptr);
    };
    // From here to the end the rows mark the limits of what Edit23 accepts: the blank after the
    // comma is required, while a full stop, a trailing blank, a second capital, another case
    // ending or a missing word is refused.
    written("no blank after the comma", u"вернейший,ярчайшая"_s);
    written("a final full stop", u"вернейший, ярчайшая."_s);
    written("вернейших as in the sentence", u"вернейших, ярчайшая"_s);
    written("both words capitalised", u"Вернейший, Ярчайшая"_s);
    written("one word only", u"ярчайшая"_s);
    written("a trailing blank", u"вернейший, ярчайшая "_s);
}

// Follows one wrong answer from start to finish: fill in, click the button, check the warning
// while it is up, then check that the window is left ready for another try. Which parts apply
// depends on the columns that aren't empty.
void PagesTest::wrongAnswer()
{
    QFETCH(Step, step);
    QFETCH(QByteArrayList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, boxSet);
    QFETCH(QStringList, ticked);
    QFETCH(QByteArray, button);
    QFETCH(QString, message);
    QFETCH(QByteArray, picture);
    QFETCH(bool, cleared);
    QFETCH(QByteArray, focused);
    QFETCH(QByteArray, kept);

    ComparisonPupil pupil;
    pupil.walkTo(step);
    for (qsizetype i = 0; i < fields.size(); ++i)
        pupil.write(fields[i], texts[i]);
    // An empty set means that the step has no boxes to tick. Leaving all boxes clear is a
    // different case: there the set is full and ticked is empty.
    if (!boxSet.isEmpty())
        pupil.tick(boxSet, ticked);
    // The picture must be hidden beforehand, or its being visible during the warning would prove
    // nothing.
    QWidget *wrongPicture = pupil.control(picture);
    QVERIFY(!wrongPicture->isVisible());
    // Read before the click, because the text expected afterwards is whatever the list showed at
    // this point.
    const QString keptText = kept.isEmpty() ? QString() : driver::textOf(pupil.control(kept));

    // The picture is handed over to be watched, since it shows only while the warning is up and
    // has gone again by the time click returns.
    driver::BoxCatcher boxes({wrongPicture});
    pupil.click(button);

    // Expects the picture to be visible along with the message; the next line then requires it to
    // be hidden again.
    driver::expectWarning(boxes, {.text = message, .watchedVisible = {true}});
    QVERIFY(!wrongPicture->isVisible());

    // Either every field of the step is emptied or each keeps exactly what was typed. The row for
    // a wrong "белей" expects an empty Edit3, while a wrong Edit11 leaves all four texts in place.
    for (qsizetype i = 0; i < fields.size(); ++i)
        QCOMPARE(driver::textOf(pupil.control(fields[i])), cleared ? QString() : texts[i]);
    if (!kept.isEmpty())
        QCOMPARE(driver::textOf(pupil.control(kept)), keptText);
    // Boxes that were left clear are checked too, so a warning that added ticks would fail as well
    // as one that removed them. as_const keeps the loop from detaching the list.
    for (const QString &name : std::as_const(boxSet)) {
        auto *box = pupil.control<QCheckBox>(name.toLatin1().constData());
        QCOMPARE(box->isChecked(), ticked.contains(name));
    }
    QCOMPARE(pupil.form6()->focusWidget(), pupil.control(focused));
    // The step is still pending and can be tried again.
    QVERIFY(pupil.control(button)->isVisible());
}

// The colour is that of the sentence under the overlay, not of the overlay itself. It has to match
// the lesson's: with another colour the letters would stay visible and the two pictures would
// differ even in perfect alignment.
void PagesTest::overlaysLieOverTheirWords_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("overlay");
    QTest::addColumn<QColor>("sentenceColour");

    QTest::newRow("Label26 меньшей") << Step::LessForms << "Label26"_ba << QColor(Qt::black);
    QTest::newRow("Label49 ейш") << Step::SuperlativeShown << "Label49"_ba << QColor(Qt::blue);
    QTest::newRow("Label51 айш") << Step::SuperlativeShown << "Label51"_ba << QColor(Qt::blue);
}

// Takes two pictures of the same spot, with and without the recoloured overlay, and requires them
// to be equal. An overlay shifted by a single pixel would leave traces beside the sentence's
// letters.
void PagesTest::overlaysLieOverTheirWords()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, overlay);
    QFETCH(QColor, sentenceColour);

    ComparisonPupil pupil;
    pupil.walkTo(step);
    QWidget *word = pupil.control(overlay);
    QVERIFY(word->isVisible());
    // In the colour of its sentence the overlay is invisible: every letter
    // lies exactly on the sentence's own.
    lesson::look::setTextColour(word, sentenceColour);
    // An overlay's geometry is given in its parent's coordinates, so the parent is the widget to
    // grab; it also draws the sentence underneath.
    QWidget *page = word->parentWidget();
    const QImage withWord = page->grab(word->geometry()).toImage();
    // Hiding leaves the geometry as it was, so the second grab covers the same rectangle.
    word->hide();
    const QImage sentenceAlone = page->grab(word->geometry()).toImage();
    QVERIFY(withWord == sentenceAlone);
}

// Checks an overlay whose word differs from the one beneath. Comparing pictures as above wouldn't
// work here, so the pixels are searched for dark remains instead.
void PagesTest::largerStandsOverSmaller()
{
    ComparisonPupil pupil;
    pupil.walkTo(Step::MoreForms);
    // Where "меньшей" stands in the right column's instruction, as it does
    // in the left one's, no black letter of it shows around "большей".
    QWidget *left = pupil.control("Label25");
    QWidget *right = pupil.control("Label38");
    // Carries the place of Label26 within the left instruction over to the right one. With Label25
    // at 10, 20, Label38 at 210, 20 and Label26 at 60, 40, the rectangle would start at 260, 40.
    const QRect smaller =
            pupil.control("Label26")->geometry().translated(right->pos() - left->pos());
    // Makes sure that Label39 really reaches into the searched area; over an empty stretch of the
    // page the pixel search would pass without testing anything.
    QVERIFY(pupil.control("Label39")->geometry().intersects(smaller));
    const QImage shown = pupil.control("Panel3")->grab(smaller).toImage();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Black has no blue in it and fails, while blue letters and a light background have
            // plenty and pass. The limit of 100 also catches dark greys, such as the edges of
            // smoothed black letters.
            const QColor c = shown.pixelColor(x, y);
            QVERIFY2(c.blue() > 100, qPrintable(u"a dark pixel at %1, %2"_s.arg(x).arg(y)));
        }
    }
}

// The step is the one still pending, so each page is inspected when its work is finished and just
// before the lesson moves on. The pairs may be given in either order.
void PagesTest::pagesKeepTheirControlsApart_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<Overlaid>("overlaid");

    // Each page with everything it ever shows revealed.
    QTest::newRow("simple comparative") << Step::ToCompound << "Panel1"_ba << Overlaid{};
    QTest::newRow("compound comparative") << Step::ToSuperlative << "Panel3"_ba
                                          << Overlaid{{u"Label22"_s, u"Label21"_s},
                                                      {u"Label24"_s, u"Label21"_s},
                                                      {u"Label26"_s, u"Label25"_s},
                                                      {u"Label39"_s, u"Label38"_s}};
    QTest::newRow("superlative") << Step::ToSorting << "Panel5"_ba
                                 << Overlaid{{u"Label45"_s, u"Label44"_s},
                                             {u"Label49"_s, u"Label48"_s},
                                             {u"Label51"_s, u"Label50"_s},
                                             {u"Label60"_s, u"Label59"_s}};
    // Label66 appears twice because two words, Label71 and Label72, lie over the same sentence.
    Overlaid sorting{{u"Label70"_s, u"Label65"_s}, {u"Label71"_s, u"Label66"_s},
                     {u"Label72"_s, u"Label66"_s}, {u"Label73"_s, u"Label67"_s},
                     {u"Label74"_s, u"Label68"_s}, {u"Label75"_s, u"Label69"_s}};
    // Sorted is still pending here, so the words lie where they started and this row needs no
    // drags.
    QTest::newRow("sorting") << Step::Sorted << "Panel7"_ba << sorting;
}

// All faults are joined into one message, so a single run names every control that is out of
// place.
void PagesTest::pagesKeepTheirControlsApart()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, page);
    QFETCH(Overlaid, overlaid);

    ComparisonPupil pupil;
    pupil.walkTo(step);
    const QStringList faults = layoutFaults(pupil.control(page), overlaid);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

// ToSuperlative comes after both list steps, so both lists can be read in one walk. The right
// entry is third in the first list and second in the other, which is why pick looks for its text
// rather than a fixed row.
void PagesTest::listsOfferTheirItemsInOrder()
{
    ComparisonPupil pupil;
    pupil.walkTo(Step::ToSuperlative);
    // Reads the items alone; the prompt is text in the edit field and not an item, so three
    // entries are expected.
    const auto items = [&](const char *name) {
        auto *list = pupil.control<QComboBox>(name);
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->itemText(i));
        return all;
    };
    // The extra parentheses keep the commas between the braces from being taken as separate macro
    // arguments.
    QCOMPARE(items("ComboBox1"),
             (QStringList{u"притяжательные"_s, u"относительные"_s, u"качественные"_s}));
    QCOMPARE(items("ComboBox2"),
             (QStringList{u"притяжательные"_s, u"качественные"_s, u"относительные"_s}));
}

// Each row starts from the first field of a step with several fields, so the Tab key has a number
// of stops to go through on the page.
void PagesTest::coveredPagesLeaveTheTabChain_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("page");

    QTest::newRow("the compound page") << Step::LessForms << "Edit9"_ba
                                       << "Panel3"_ba;
    QTest::newRow("the superlative page inside it") << Step::SuperlativeForms << "Edit17"_ba
                                                    << "Panel5"_ba;
}

// Covered pages stay visible to Qt, so their controls could still take the focus by Tab although
// the pupil can't see them. The test tabs round and requires every stop to lie on the page in
// front.
void PagesTest::coveredPagesLeaveTheTabChain()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, page);

    ComparisonPupil pupil;
    pupil.walkTo(step);
    QWidget *shownPage = pupil.control(page);
    // The click puts the focus at a known place on the shown page before the first Tab.
    driver::click(pupil.control(field));
    QList<QWidget *> visited;
    // Twenty presses are enough to go round more than once if only the pending step takes part:
    // LessForms has four fields and a button, SuperlativeForms six and a button.
    for (int i = 0; i < 20; ++i) {
        QWidget *focused = pupil.form6()->focusWidget();
        // Checked before every press, so the failure names the first control off the page, or
        // "nothing" if the focus was lost.
        QVERIFY2(focused && shownPage->isAncestorOf(focused),
                 qPrintable(focused ? focused->objectName() : u"nothing"_s));
        // Counts each control once however often the round repeats; otherwise a focus stuck in one
        // field would reach the required five.
        if (!visited.contains(focused))
            visited.append(focused);
        driver::pressKey(focused, Qt::Key_Tab);
    }
    // The pending step's fields and its button, and nothing of a covered page.
    QVERIFY(visited.size() >= 5);
}

// The include that follows is needed because PagesTest is a Q_OBJECT class declared in a source
// file, so its meta-object code has to be compiled in here, after the class.
DRIVER_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
