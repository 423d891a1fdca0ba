// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answers of topic 3 that a pupil gets wrong: for each, the warning as it
// was seen (caption, exact text, icon, the teasing boy while it was open),
// what is kept or emptied and where the focus goes; the trick question whose
// only right answer is an empty field; the drop-down lists and check-box sets.

#include "FullShortPupil.h"

#include "BoxExpectation.h"
#include "ControlText.h"
#include "TestMain.h"
#include "controls/Look.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = FullShortPupil::Step;

Q_DECLARE_METATYPE(FullShortPupil::Step)

namespace {

const QString somethingWrong = u"Что-то не так!   "_s;
const QString somethingWrongShort = u"Что-то не так!  "_s;
const QString questionMark = u"Что-то не так! Вопросительный знак ставишь?  "_s;
const QString onFingers = u"Что-то не так! А ну-ка, на пальцах!  "_s;
const QString isThatAnAdjective = u"Это прилагательное?!   "_s;

// The teasing boy of the page the step is on.
const char *teasingOf(Step step)
{
    if (step < Step::K1)
        return "Panel2";
    return step < Step::Examples ? "Panel4" : "Panel8";
}

} // namespace

class AnswersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrongTyped_data();
    void wrongTyped();
    void wrongTicks_data();
    void wrongTicks();
    void listItemPickedThenEdited();
    void typedTextNeverBecomesAnItem();
    void emptyAnswerStep();
};

void AnswersTest::wrongTyped_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArrayList>("fields"); // typed into, in order (lists too)
    QTest::addColumn<QStringList>("texts");     // an empty text leaves the field empty
    QTest::addColumn<QByteArray>("check");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("cleared");       // the first field emptied, or every text kept
    QTest::addColumn<QByteArray>("focused"); // empty: the check button keeps it

    const auto row = [](const char *name, Step step, QByteArrayList fields, QStringList texts,
                        const char *check, const QString &message, bool cleared,
                        const char *focused) {
        QTest::newRow(name) << step << fields << texts << QByteArray(check) << message << cleared
                            << QByteArray(focused);
    };

    // The first page: the field is emptied and focused for a new try.
    row("A1 capital letter", Step::A1, {"Edit1"}, {u"Быстрый"_s}, "Button1", somethingWrong, true,
        "Edit1");
    row("A1 full stop copied", Step::A1, {"Edit1"}, {u"быстрый."_s}, "Button1", somethingWrong,
        true, "Edit1");
    row("A1 empty", Step::A1, {"Edit1"}, {QString()}, "Button1", somethingWrong, true, "Edit1");
    row("B1 the full form", Step::B1, {"Edit5"}, {u"быстрый"_s}, "Button5", somethingWrong, true,
        "Edit5");
    row("C4 with its noun", Step::C4, {"Edit11"}, {u"вкусному пирожку"_s}, "Button12",
        somethingWrong, true, "Edit11");
    row("D1 the letter О", Step::D1, {"Edit10"}, {u"О"_s}, "Button11", somethingWrong, true,
        "Edit10");
    row("D1 in words", Step::D1, {"Edit10"}, {u"ноль"_s}, "Button11", somethingWrong, true,
        "Edit10");
    row("D3 the masculine form", Step::D3, {"Edit13"}, {u"ленив"_s}, "Button17", somethingWrong,
        true, "Edit13");

    // The second page: the questions' own warnings, with two trailing blanks.
    row("K1 no question mark", Step::K1, {"Edit17"}, {u"каков"_s}, "Button23", questionMark, true,
        "Edit17");
    row("K1 capital letter", Step::K1, {"Edit17"}, {u"Каков?"_s}, "Button23", questionMark, true,
        "Edit17");
    row("K4 the feminine question", Step::K4, {"Edit20"}, {u"какова?"_s}, "Button26", questionMark,
        true, "Edit20");
    row("L in words", Step::L, {"Edit21"}, {u"четыре"_s}, "Button27", onFingers, true, "Edit21");
    row("M no question mark", Step::M, {"Edit22"}, {u"каков"_s}, "Button28", questionMark, true,
        "Edit22");
    row("N all four", Step::N, {"Edit24"}, {u"4"_s}, "Button29", somethingWrongShort, true,
        "Edit24");
    // The class: a wrong text stays in the list, the focus on the button.
    row("O nothing picked", Step::O, {}, {}, "Button30", somethingWrongShort, false, "");
    row("O capital letter typed", Step::O, {"ComboBox1"}, {u"Качественные"_s}, "Button30",
        somethingWrongShort, false, "");
    row("O the singular typed", Step::O, {"ComboBox1"}, {u"качественное"_s}, "Button30",
        somethingWrongShort, false, "");

    // The last page.
    row("2 the list left empty", Step::Relative, {"Edit27"}, {u"междуреченский"_s}, "Button36",
        somethingWrongShort, false, "Edit27");
    row("2 the noun typed too", Step::Relative, {"Edit27", "ComboBox3"},
        {u"междуреченский вокзал"_s, u"относительное"_s}, "Button36", somethingWrongShort, false,
        "Edit27");
    row("2 the plural class typed", Step::Relative, {"Edit27", "ComboBox3"},
        {u"междуреченский"_s, u"относительные"_s}, "Button36", somethingWrongShort, false,
        "Edit27");
    row("10 the other order", Step::Nouns, {"Edit37"}, {u"смерч, плащ"_s}, "Button51",
        somethingWrong, false, "");
    row("10 a full stop at the end", Step::Nouns, {"Edit37"}, {u"плащ, смерч."_s}, "Button51",
        somethingWrong, false, "");
    row("10 no blank after the comma", Step::Nouns, {"Edit37"}, {u"плащ,смерч"_s}, "Button51",
        somethingWrong, false, "");
    row("11 the noun typed with a capital", Step::PartOfSpeech, {"ComboBox2"},
        {u"Существительное"_s}, "Button52", somethingWrong, false, "");
}

void AnswersTest::wrongTyped()
{
    QFETCH(Step, step);
    QFETCH(QByteArrayList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, check);
    QFETCH(QString, message);
    QFETCH(bool, cleared);
    QFETCH(QByteArray, focused);

    FullShortPupil pupil;
    STEP(pupil.walkTo(step));
    for (qsizetype i = 0; i < fields.size(); ++i)
        STEP(pupil.write(fields[i], texts[i]));
    QWidget *teasing = pupil.control(teasingOf(step));
    QVERIFY(!teasing->isVisible());

    driver::BoxCatcher boxes({teasing});
    STEP(pupil.click(check));
    STEP(driver::expectWarning(boxes, {.text = message, .watchedVisible = {true}}));
    QVERIFY(!teasing->isVisible());

    for (qsizetype i = 0; i < fields.size(); ++i)
        QCOMPARE(driver::textOf(pupil.control(fields[i])), cleared ? QString() : texts[i]);
    QCOMPARE(pupil.focused(), pupil.control(focused.isEmpty() ? check : focused));
    // The step stays pending, to be tried again.
    QVERIFY(pupil.visible(check));
    if (!fields.isEmpty()) {
        if (auto *field = qobject_cast<QLineEdit *>(pupil.control(fields.first())))
            QVERIFY(!field->isReadOnly());
    }
}

void AnswersTest::wrongTicks_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArrayList>("ticked");
    QTest::addColumn<QByteArray>("check");
    QTest::addColumn<QString>("message");

    QTest::newRow("fable: one line short") << Step::R << QByteArrayList{"CheckBox13", "CheckBox15"}
                                           << "Button47"_ba << somethingWrongShort;
    QTest::newRow("fable: one line too many")
            << Step::R << QByteArrayList{"CheckBox13", "CheckBox15", "CheckBox16", "CheckBox17"}
            << "Button47"_ba << somethingWrongShort;
    QTest::newRow("fable: all five")
            << Step::R
            << QByteArrayList{"CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox17"}
            << "Button47"_ba << somethingWrongShort;
    QTest::newRow("soft sign: the four that keep it")
            << Step::SoftSignBoxes
            << QByteArrayList{"CheckBox18", "CheckBox20", "CheckBox21", "CheckBox24"}
            << "Button49"_ba << somethingWrong;
    QTest::newRow("soft sign: one word short")
            << Step::SoftSignBoxes
            << QByteArrayList{"CheckBox19", "CheckBox22", "CheckBox23", "CheckBox25", "CheckBox26"}
            << "Button49"_ba << somethingWrong;
    QTest::newRow("soft sign: one word too many")
            << Step::SoftSignBoxes
            << QByteArrayList{"CheckBox18", "CheckBox19", "CheckBox22", "CheckBox23",
                              "CheckBox25", "CheckBox26", "CheckBox27"}
            << "Button49"_ba << somethingWrong;
}

void AnswersTest::wrongTicks()
{
    QFETCH(Step, step);
    QFETCH(QByteArrayList, ticked);
    QFETCH(QByteArray, check);
    QFETCH(QString, message);

    FullShortPupil pupil;
    STEP(pupil.walkTo(step));
    for (const QByteArray &name : std::as_const(ticked))
        STEP(pupil.tick({name.constData()}));
    const QList<QCheckBox *> boxes =
            pupil.control(step == Step::R ? "Panel3" : "Panel7")->findChildren<QCheckBox *>();
    QList<QString> captions;
    for (QCheckBox *box : std::as_const(boxes))
        captions.append(box->text());
    QWidget *teasing = pupil.control(teasingOf(step));

    driver::BoxCatcher caught({teasing});
    STEP(pupil.click(check));
    STEP(driver::expectWarning(caught, {.text = message, .watchedVisible = {true}}));
    QVERIFY(!teasing->isVisible());
    // The boxes stay exactly as ticked, the words as they were shown.
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes[i]->isChecked(), ticked.contains(boxes[i]->objectName().toLatin1()));
        QCOMPARE(boxes[i]->text(), captions[i]);
    }
    QCOMPARE(pupil.focused(), pupil.control(check));
    QVERIFY(pupil.visible(check));
}

void AnswersTest::listItemPickedThenEdited()
{
    FullShortPupil pupil;
    STEP(pupil.walkTo(Step::PartOfSpeech));
    QWidget *teasing = pupil.control("Panel8");
    driver::BoxCatcher boxes({teasing});

    // The empty seventh item is as wrong as any other but the noun.
    STEP(pupil.pick("ComboBox2", QString()));
    STEP(pupil.click("Button52"));
    STEP(driver::expectWarning(boxes, {.text = somethingWrong, .watchedVisible = {true}}));

    // The right item picked, then a letter taken off it.
    STEP(pupil.pick("ComboBox2", u"существительное"_s));
    QTest::keyClick(pupil.control<QComboBox>("ComboBox2")->lineEdit(), Qt::Key_Backspace);
    STEP(pupil.click("Button52"));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, somethingWrong);
    QCOMPARE(driver::textOf(pupil.control("ComboBox2")), u"существительно"_s);

    // Typed by hand, the item's text is right.
    STEP(pupil.write("ComboBox2", u"существительное"_s));
    STEP(pupil.click("Button52"));
    QCOMPARE(boxes.count(), 2);
    QVERIFY(pupil.visible("BitBtn1"));
}

void AnswersTest::typedTextNeverBecomesAnItem()
{
    FullShortPupil pupil;
    STEP(pupil.walkTo(Step::O));
    auto *list = pupil.control<QComboBox>("ComboBox1");
    STEP(pupil.write("ComboBox1", u"качественные!"_s));
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->findText(u"качественные!"_s), -1);
    // Enter in the list checks nothing.
    QVERIFY(pupil.visible("Button30"));
    QVERIFY(!pupil.visible("Label87"));
}

void AnswersTest::emptyAnswerStep()
{
    FullShortPupil pupil;
    STEP(pupil.walkTo(Step::GiveUp));
    QWidget *teasing = pupil.control("Panel8");
    driver::BoxCatcher boxes({teasing});

    // Any short form is wrong: the field is emptied for the pupil to think again.
    STEP(pupil.write("Edit28", u"междуреченск"_s));
    STEP(pupil.click("Button37"));
    STEP(driver::expectWarning(boxes, {.text = isThatAnAdjective, .watchedVisible = {true}}));
    QVERIFY(!teasing->isVisible());
    QCOMPARE(driver::textOf(pupil.control("Edit28")), QString());
    QCOMPARE(pupil.focused(), pupil.control("Edit28"));
    QVERIFY(pupil.visible("Button37"));

    // Nothing written is right: the check button goes, and nothing else happens.
    STEP(pupil.click("Button37"));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!pupil.visible("Button37"));
    QVERIFY(pupil.visible("Button38"));
    QVERIFY(!pupil.visible("Label48"));
    QCOMPARE(driver::textOf(pupil.control("Edit28")), QString());

    // Giving up is the way on, and answers for the pupil.
    STEP(pupil.pass(Step::GiveUp));
    QCOMPARE(driver::textOf(pupil.control("Edit28")), u"?!!"_s);
    QVERIFY(pupil.visible("Label48"));
    QVERIFY(pupil.visible("Button39"));
    QVERIFY(!pupil.visible("Button38"));
    QCOMPARE(boxes.count(), 1);
}

DRIVER_TEST_MAIN(AnswersTest)
#include "tst_answers.moc"
