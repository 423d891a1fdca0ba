// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FullShortPupil.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Carries out the topic 3 lesson with right answers: take() turns each step into the typing,
// picking, ticking and clicking it needs. The class's step walker calls take(), so callers use
// walkTo() and pass(), and a step relies on those before it having succeeded. The eight opening
// steps differ only in field, answer and button and come from one table; the others are spelled
// out in the switch. The choice of answers made at construction changes only C4, Relative and
// Nouns.
struct Typed {
    const char *field;
    QString answer;
    const char *check;
};

// The full and the short forms, A1 to B4, in lesson order.
const Typed typedSteps[] = {
        {"Edit1", u"быстрый"_s, "Button1"}, {"Edit2", u"дремучий"_s, "Button2"},
        {"Edit3", u"колючий"_s, "Button3"}, {"Edit4", u"красивый"_s, "Button4"},
        {"Edit5", u"быстр"_s, "Button5"},   {"Edit6", u"дремуч"_s, "Button6"},
        {"Edit7", u"колюч"_s, "Button7"},   {"Edit8", u"красив"_s, "Button8"},
};

} // namespace

// The lesson is opened here, so a walk can begin at A1 as soon as the object exists.
FullShortPupil::FullShortPupil(Answers answers) : TopicPupil(3), m_answers(answers)
{
    openFromMenu();
}

// Sets all the named boxes to the same state. The call is qualified because this overload hides
// the base class's tick() for a single box.
void FullShortPupil::tick(std::initializer_list<const char *> boxes, bool ticked)
{
    for (const char *name : boxes)
        STEP(TopicPupil::tick(name, ticked));
}

void FullShortPupil::take(Step step)
{
    const bool capitalised = m_answers == Answers::Capitalised;
    switch (step) {
    case A1:
    case A2:
    case A3:
    case A4:
    case B1:
    case B2:
    case B3:
    case B4: {
        // Relies on A1 to B4 being consecutive and in table order: B1 minus A1 is 4, the row with
        // Edit5 and "быстр".
        const Typed &t = typedSteps[step - A1];
        answer(t.field, t.answer, t.check);
        break;
    }
    case C1:
        click("Button9");
        break;
    case C2:
        answer("Edit9", u"2"_s, "Button10");
        break;
    case C3:
        click("Button15");
        break;
    case C4:
        answer("Edit11", capitalised ? u"Вкусному"_s : u"вкусному"_s, "Button12");
        break;
    case C5:
        answer("Edit12", u"3"_s, "Button13");
        break;
    case C6:
        click("Button14");
        break;
    case D1:
        answer("Edit10", u"0"_s, "Button11");
        break;
    case D2:
        click("Button16");
        break;
    case D3:
        answer("Edit13", u"ленива"_s, "Button17");
        break;
    case D4:
        answer("Edit14", u"лениво"_s, "Button18");
        break;
    case D5:
        answer("Edit15", u"ленивы"_s, "Button19");
        break;
    case D6:
        answer("Edit16", u"1"_s, "Button20");
        break;
    case D7:
        click("Button21");
        break;
    case D8:
        click("Button22");
        break;

    case K1:
        answer("Edit17", u"каков?"_s, "Button23");
        break;
    case K2:
        answer("Edit18", u"какова?"_s, "Button24");
        break;
    case K3:
        answer("Edit19", u"каково?"_s, "Button25");
        break;
    case K4:
        answer("Edit20", u"каковы?"_s, "Button26");
        break;
    case L:
        answer("Edit21", u"4"_s, "Button27");
        break;
    case M:
        answer("Edit22", u"каков?"_s, "Button28");
        break;
    case N:
        answer("Edit24", u"3"_s, "Button29");
        break;
    case O:
        // The choice has to be made before the click, since the button checks what is selected at
        // that moment.
        STEP(pick("ComboBox1", u"качественные"_s));
        click("Button30");
        break;
    case P:
        click("Button44");
        break;
    case Q:
        click("Button46");
        break;
    case R:
        STEP(tick({"CheckBox13", "CheckBox15", "CheckBox16"}));
        click("Button47");
        break;
    case S:
        click("Button32");
        break;

    case Examples:
        click("Button31");
        break;
    case Relative:
        STEP(write("Edit27", capitalised ? u"Междуреченский"_s : u"междуреченский"_s));
        STEP(pick("ComboBox3", u"относительное"_s));
        click("Button36");
        break;
    case GiveUp:
        click("Button38");
        break;
    case OnToPossessive:
        click("Button39");
        break;
    case Possessive:
        click("Button40");
        break;
    case SoftSignRule:
        click("Button48");
        break;
    case SoftSignBoxes:
        // These six boxes must be ticked before Button49 is clicked, as the set is checked as a
        // whole.
        STEP(tick({"CheckBox19", "CheckBox22", "CheckBox23", "CheckBox25", "CheckBox26",
                   "CheckBox27"}));
        click("Button49");
        break;
    case ExtraWords:
        click("Button50");
        break;
    case Nouns:
        answer("Edit37", capitalised ? u"Плащ, смерч"_s : u"плащ, смерч"_s, "Button51");
        break;
    case PartOfSpeech:
        STEP(pick("ComboBox2", u"существительное"_s));
        click("Button52");
        break;
    case Finish:
        click("BitBtn1");
        break;
    // Only an end mark with nothing to do: walkTo(Done) works through the whole lesson, Finish
    // included.
    case Done:
        break;
    }
}
