// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparisonPupil.h"

#include "Driver.h"
#include "RealDrag.h"
#include "TestStep.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Works the lesson of topic 4 as a pupil would, with clicks, typing, list picks and drags, from
// fixed tables of right answers. The constructor opens the topic; after that walkTo and pass in
// the header hand each step to take, which fills the controls of that step and then clicks its
// button. The tables are public so that tests can start from a right answer and spoil one part of
// it. Their order matters wherever a step or a test reaches an entry by its index.
QStringList numbered(const char *prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names.append(QString::fromLatin1(prefix) + QString::number(i));
    return names;
}

} // namespace

// Entry order is fixed by take, which finds a field by step number: Simple5 is four after Simple1,
// so it reads index 4, Edit5 with "интереснее".
const QList<ComparisonPupil::Field> ComparisonPupil::simpleForms = {
        {"Edit1", u"ниже"_s},   {"Edit2", u"свободнее"_s},  {"Edit3", u"белее"_s},
        {"Edit4", u"глубже"_s}, {"Edit5", u"интереснее"_s}, {"Edit6", u"раньше"_s},
        {"Edit7", u"новее"_s},  {"Edit8", u"моложе"_s},
};
const QStringList ComparisonPupil::simpleTicked = {
        u"CheckBox1"_s, u"CheckBox3"_s, u"CheckBox4"_s,  u"CheckBox5"_s,
        u"CheckBox8"_s, u"CheckBox9"_s, u"CheckBox10"_s, u"CheckBox12"_s,
};
const QList<ComparisonPupil::Field> ComparisonPupil::lessForms = {
        {"Edit9", u"менее важный"_s},
        {"Edit10", u"менее свободный"_s},
        {"Edit11", u"менее веселый"_s},
        {"Edit12", u"менее глубокий"_s},
};
const QList<ComparisonPupil::Field> ComparisonPupil::moreForms = {
        {"Edit13", u"более важный"_s},
        {"Edit14", u"более свободный"_s},
        {"Edit15", u"более веселый"_s},
        {"Edit16", u"более глубокий"_s},
};
const QList<ComparisonPupil::Field> ComparisonPupil::superlativeForms = {
        {"Edit17", u"удачнейший"_s},  {"Edit18", u"тишайший"_s},   {"Edit19", u"грубейший"_s},
        {"Edit20", u"глубочайший"_s}, {"Edit21", u"краснейший"_s}, {"Edit22", u"строжайший"_s},
};
const QStringList ComparisonPupil::compoundTicked = {
        u"CheckBox13"_s, u"CheckBox15"_s, u"CheckBox18"_s, u"CheckBox17"_s,
        u"CheckBox20"_s, u"CheckBox21"_s, u"CheckBox22"_s, u"CheckBox24"_s,
};
// CheckBox25, CheckBox28 and CheckBox29 are left out, so tick must leave them clear.
const QStringList ComparisonPupil::superlativeTicked = {u"CheckBox26"_s, u"CheckBox27"_s,
                                                        u"CheckBox30"_s};
const QStringList ComparisonPupil::allSimpleBoxes = numbered("CheckBox", 1, 12);
const QStringList ComparisonPupil::allCompoundBoxes = numbered("CheckBox", 13, 24);
const QStringList ComparisonPupil::allSuperlativeBoxes = numbered("CheckBox", 25, 30);
const QString ComparisonPupil::writtenOut = u"вернейший, ярчайшая"_s;
// Two words share Image5, so a picture can receive more than one drop.
const QList<ComparisonPupil::Drop> ComparisonPupil::rightDrops = {
        {"Label70", "Image5"}, {"Label72", "Image4"}, {"Label73", "Image5"},
        {"Label74", "Image7"}, {"Label75", "Image6"},
};

ComparisonPupil::ComparisonPupil() : TopicPupil(4)
{
    openFromMenu();
}

// Chooses an item through the opened list, not by setting the index, so the box goes through the
// same changes as under a pupil's hand. An item that isn't in the list fails before any key is
// pressed.
void ComparisonPupil::pick(const char *list, const QString &item)
{
    auto *box = control<QComboBox>(list);
    QVERIFY2(box && box->isVisible(), list);
    // The arrow keys step through the items, as a pupil does who knows them.
    const int row = box->findText(item);
    QVERIFY2(row >= 0, qPrintable(item));
    driver::click(box);
    // Moves one key at a time towards the wanted row: from row 0 to row 2 takes two presses of
    // Down. A key that leaves the index where it was fails the check below, so the loop can't spin
    // for ever.
    while (box->currentIndex() != row && !QTest::currentTestFailed()) {
        const int before = box->currentIndex();
        driver::pressKey(box->lineEdit(), before < row ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY2(box->currentIndex() != before, list);
    }
    QCOMPARE(box->currentText(), item);
}

// Goes through the whole of set, not just ticked, so that boxes meant to stay clear are dealt with
// too. A name in ticked that is missing from set has no effect.
void ComparisonPupil::tick(const QStringList &set, const QStringList &ticked)
{
    for (const QString &name : set)
        STEP(TopicPupil::tick(name.toLatin1(), ticked.contains(name)));
}

void ComparisonPupil::dropOnto(const char *word, const char *picture)
{
    QWidget *from = control(word);
    QWidget *onto = control(picture);
    // control may give nothing for an unknown name, so both ends are checked before the drag uses
    // them.
    QVERIFY(from && onto);
    QVERIFY2(driver::dragOnto(from, onto), word);
}

void ComparisonPupil::take(Step step)
{
    // The lesson's own answers never bring up a warning.
    driver::BoxCatcher boxes;
    // Runs on every way out of take, an early return included. It is declared after boxes and so
    // destroyed before it, which keeps the catcher alive while its count is read.
    const auto noWarning = qScopeGuard([&] {
        if (boxes.count() > 0)
            QTest::qFail(qPrintable(u"a warning at step "_s + QString::number(step) + u": "_s +
                                    boxes.last().text),
                         __FILE__, __LINE__);
    });
    const auto writeAll = [this](const QList<Field> &fields) {
        for (const Field &f : fields)
            write(f.name, f.text);
    };
    switch (step) {
    case SimpleExamples:
        click("Button1");
        break;
    case SimpleTicking:
        click("Button2");
        break;
    case SimpleTicked:
        // The boxes must be set before the button, whose click hands in the answer.
        tick(allSimpleBoxes, simpleTicked);
        click("Button3");
        break;
    case Simple1:
    case Simple2:
    case Simple3:
    case Simple4:
    case Simple5:
    case Simple6:
    case Simple7:
    case Simple8: {
        // One formula serves eight steps: Simple8 gives row 7, hence Edit8 and, with 4 + 7,
        // Button11. The enumerators Simple1 to Simple8 must stay consecutive for this.
        const int row = step - Simple1;
        answer(simpleForms[row].name, simpleForms[row].text,
               "Button" + QByteArray::number(4 + row));
        break;
    }
    case SimpleClass:
        pick("ComboBox1", u"качественные"_s);
        click("Button12");
        break;
    case SimpleRule:
        click("Button13");
        break;
    case ToCompound:
        click("Button14");
        break;
    case CompoundExamples:
        click("Button15");
        break;
    case LessShown:
        click("Button16");
        break;
    case LessForms:
        writeAll(lessForms);
        click("Button17");
        break;
    case MoreForms:
        writeAll(moreForms);
        click("Button18");
        break;
    case CompoundTicked:
        tick(allCompoundBoxes, compoundTicked);
        click("Button19");
        break;
    case CompoundClass:
        pick("ComboBox2", u"качественные"_s);
        click("Button20");
        break;
    case ToSuperlative:
        click("Button21");
        break;
    case SuperlativeExamples:
        click("Button22");
        break;
    case SuperlativeShown:
        click("Button23");
        break;
    case SuperlativeForms:
        writeAll(superlativeForms);
        click("Button24");
        break;
    case SuperlativeTicked:
        tick(allSuperlativeBoxes, superlativeTicked);
        click("Button25");
        break;
    case WrittenOut:
        answer("Edit23", writtenOut, "Button26");
        break;
    case ToSorting:
        click("Button27");
        break;
    case Sorted:
        // All the drags come first; Button28 then hands in the sorting as a whole.
        for (const Drop &d : rightDrops)
            dropOnto(d.word, d.picture);
        click("Button28");
        break;
    case Finish:
        click("BitBtn1");
        break;
    // Does nothing: Done only marks the end, so walkTo(Done) runs every step up to Finish.
    case Done:
        break;
    }
}
