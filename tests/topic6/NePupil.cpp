// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NePupil.h"

#include "Driver.h"
#include "TestStep.h"
#include "window/LessonWindow.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs parallel to synonymFields and synonymButtons: entry i is typed into field i and checked
// with button i.
const QString NePupil::synonyms[4] = {u"узкий"_s, u"молодой"_s, u"глупый"_s, u"маленький"_s};
// Counted from 0, so the answer to row 7 is rowAnswers[6].
const QString NePupil::rowAnswers[12] = {
        u"раздельно"_s, u"слитно"_s, u"слитно"_s, u"раздельно"_s, u"раздельно"_s, u"раздельно"_s,
        u"слитно"_s,    u"слитно"_s, u"слитно"_s, u"слитно"_s,    u"слитно"_s,    u"раздельно"_s,
};

// In each set `ticked` belongs to `boxes` by position, so both lists must keep the same length and
// order.
const NePupil::Set NePupil::sentenceSet = {
        "Button26",
        {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"},
        {true, false, false, true, true, false}};

// In the order of Set1 to Set4. The last set is right with no box ticked at all.
const NePupil::Set NePupil::testSets[4] = {
        {"Button27",
         {"CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10"},
         {true, false, true, true}},
        {"Button28",
         {"CheckBox11", "CheckBox12", "CheckBox13", "CheckBox14"},
         {false, true, false, true}},
        {"Button29",
         {"CheckBox15", "CheckBox16", "CheckBox17", "CheckBox18"},
         {false, true, false, true}},
        {"Button30",
         {"CheckBox19", "CheckBox20", "CheckBox21", "CheckBox22"},
         {false, false, false, false}},
};

namespace {

const char *const synonymFields[4] = {"Edit1", "Edit2", "Edit3", "Edit4"};
const char *const synonymButtons[4] = {"Button2", "Button3", "Button4", "Button5"};
// In the order of the steps from SecondRule to Practice; take() finds a button by its distance
// from SecondRule.
const char *const revealButtons[] = {"Button6",  "Button7",  "Button8", "Button9",
                                     "Button10", "Button11", "Button12"};

} // namespace

NePupil::NePupil() : TopicPupil(6)
{
    openFromMenu();
}

bool NePupil::hasFocus(const QByteArray &name) const
{
    // A window's focusWidget() remembers the child that last received focus even while the window
    // is inactive, unlike QApplication::focusWidget().
    const QWidget *focus = form9()->focusWidget();
    const QWidget *target = control(name);
    // The parent is compared too because the focus of an editable drop-down lies in the line edit
    // inside it.
    return focus && (focus == target || focus->parentWidget() == target);
}

void NePupil::tick(const Set &set, const QList<bool> &states)
{
    // `states` needs at least as many entries as the set has boxes. The base class is named
    // because this overload hides its tick().
    for (qsizetype i = 0; i < set.boxes.size(); ++i)
        STEP(TopicPupil::tick(set.boxes[i], states[i]));
}

void NePupil::take(Step step)
{
    switch (step) {
    case Examples:
        click("Button1");
        break;
    case Synonym1:
    case Synonym2:
    case Synonym3:
    case Synonym4:
        // Synonym3 gives index 2: "глупый" typed into Edit3 and checked with Button4.
        answer(synonymFields[step - Synonym1], synonyms[step - Synonym1],
               synonymButtons[step - Synonym1]);
        break;
    case SecondRule:
    case UnusedExamples:
    case SecondBlock:
    case ContrastExamples:
    case WordsRule:
    case WordsExamples:
    case Practice:
        // WordsRule is four steps after SecondRule and so clicks Button10.
        click(revealButtons[step - SecondRule]);
        break;
    case Row1:
    case Row2:
    case Row3:
    case Row4:
    case Row5:
    case Row6:
    case Row7:
    case Row8:
    case Row9:
    case Row10:
    case Row11:
    case Row12: {
        // Row7 gives 6: the answer goes into ComboBox7 and is checked with Button20.
        const int row = step - Row1;
        answer("ComboBox" + QByteArray::number(row + 1), rowAnswers[row],
               "Button" + QByteArray::number(row + 14));
        break;
    }
    case Sentences:
        // Sets the unticked boxes as well, so earlier attempts leave nothing behind.
        tick(sentenceSet, sentenceSet.ticked);
        click(sentenceSet.button);
        break;
    case Test:
        click("Button13");
        break;
    case Set1:
    case Set2:
    case Set3:
    case Set4: {
        const Set &set = testSets[step - Set1];
        tick(set, set.ticked);
        click(set.button);
        break;
    }
    case Finish:
        click("BitBtn1");
        break;
    case Done:
        break;
    }
}
