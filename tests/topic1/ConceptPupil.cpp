// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConceptPupil.h"

#include "window/LessonWindow.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Supplies the right answers of topic 1 and carries out one lesson step at a time by filling
// fields and pressing buttons. m_steps holds take() as its callback, so walkTo() and pass() come
// down to the switch below. The texts are public constants, which lets tests build wrong answers
// from them.
const QString ConceptPupil::forwardList =
        u"какой?, какая?, какое?, какие?, чей?, чья?, чьё?, чьи?"_s;
const QString ConceptPupil::reverseList =
        u"чьи?, чьё?, чья?, чей?, какие?, какое?, какая?, какой?"_s;
const QString ConceptPupil::namedQuestions = u"какой?, чей?"_s;
const QString ConceptPupil::definitionEnd = u"признак предмета или принадлежность."_s;
const QString ConceptPupil::firstHalf =
        u"Прилагательным называется часть речи, которая отвечает на вопросы"_s;
const QString ConceptPupil::secondHalf =
        u"какой?, чей? и обозначает признак предмета или принадлежность."_s;

namespace {

const char *const fields[8] = {"Edit1", "Edit2", "Edit3", "Edit4",
                               "Edit5", "Edit6", "Edit7", "Edit8"};
const char *const buttons[8] = {"Button1", "Button2", "Button3", "Button4",
                                "Button5", "Button6", "Button7", "Button8"};

} // namespace

ConceptPupil::ConceptPupil() : TopicPupil(1)
{
    // The wait below needs the lesson window, so the topic is opened first.
    openFromMenu();
    // The tests look where the focus starts, which takes the window active.
    QVERIFY(QTest::qWaitForWindowActive(form2()));
}

QString ConceptPupil::question(int row)
{
    static const QString questions[8] = {u"какой?"_s, u"какая?"_s, u"какое?"_s, u"какие?"_s,
                                         u"чей?"_s,   u"чья?"_s,   u"чьё?"_s,   u"чьи?"_s};
    // There is no range check: row has to be 0 to 7.
    return questions[row];
}

void ConceptPupil::take(Step step)
{
    // Whatever the pupil left in a field is replaced by the right answer.
    switch (step) {
    case Q1:
    case Q2:
    case Q3:
    case Q4:
    case Q5:
    case Q6:
    case Q7:
    case Q8:
        // Q1 to Q8 stand first and in sequence in the enum, so the difference is an index: Q7
        // gives 6, hence Edit7, "чьё?" and Button7.
        answer(fields[step - Q1], question(step - Q1), buttons[step - Q1]);
        break;
    case L1:
        answer("Edit9", forwardList, "Button9");
        break;
    case M:
        click("Button10");
        break;
    // The same field as for L1, but checked by another button.
    case L2:
        answer("Edit9", reverseList, "Button11");
        break;
    case N:
        click("Button12");
        break;
    case C:
        answer("Edit10", u"8"_s, "Button20");
        break;
    case T:
        answer("Edit11", namedQuestions, "Button21");
        break;
    case D:
        // Button22 checks both fields, so this one is filled before the click that comes with the
        // second.
        write("Edit12", namedQuestions);
        answer("Edit13", definitionEnd, "Button22");
        break;
    case Y:
        click("Button23");
        break;
    case F:
        write("Edit14", firstHalf);
        answer("Edit15", secondHalf, "Button24");
        break;
    case Finish:
        click("BitBtn1");
        break;
    case Done:
        break;
    }
}
