// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NnPupil.h"

#include "topic7_n_nn/NnWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One step that is passed by filling a single field and clicking its button. Steps that fill
// several fields or pick from a list do not fit this shape and are written out in take().
struct Answer {
    NnPupil::Step step;
    const char *field;
    QString text;
    const char *button;
};

// The typed steps with their one field, as the lesson accepts them.
const Answer typedAnswers[] = {
        {NnPupil::Goose, "Edit1", u"гусиный"_s, "Button1"},
        {NnPupil::Leather, "Edit2", u"кожаный"_s, "Button2"},
        {NnPupil::Bone, "Edit3", u"костяной"_s, "Button3"},
        {NnPupil::Riddle, "Edit4", u"окно"_s, "Button5"},
        {NnPupil::Stem, "Edit5", u"н"_s, "Button9"},
        {NnPupil::Pocket, "Edit6", u"карманный"_s, "Button10"},
        {NnPupil::Wagon, "Edit7", u"вагонный"_s, "Button11"},
        {NnPupil::Platform, "Edit8", u"перронный"_s, "Button12"},
        {NnPupil::Concrete, "Edit9", u"бетонный"_s, "Button13"},
        {NnPupil::Straw, "Edit10", u"соломенный"_s, "Button14"},
        {NnPupil::Excursion, "Edit11", u"экскурсионный"_s, "Button15"},
        {NnPupil::Position, "Edit12", u"позиционный"_s, "Button16"},
        {NnPupil::Household, "Edit13", u"хозяйственный"_s, "Button17"},
        {NnPupil::Short1, "Edit14", u"ценен"_s, "Button25"},
        {NnPupil::Short2, "Edit15", u"ценна"_s, "Button26"},
        {NnPupil::Short3, "Edit16", u"ценно"_s, "Button27"},
};

// One step that needs a click and nothing else.
struct Reveal {
    NnPupil::Step step;
    const char *button;
};

// Searched by step, so the order of rows is free. A new step that only needs its button belongs
// here; one found in neither table nor in the switch of take() would be passed over without a
// word.
const Reveal reveals[] = {
        {NnPupil::RuleOne, "Button20"},    {NnPupil::Exceptions, "Button4"},
        {NnPupil::RuleTwo, "Button6"},     {NnPupil::Grow, "Button7"},
        {NnPupil::TwoNRule, "Button8"},    {NnPupil::SuffixRule, "Button18"},
        {NnPupil::ShortForms, "Button19"}, {NnPupil::TryShortForms, "Button21"},
        {NnPupil::Nouns, "Button30"},      {NnPupil::Test, "Button32"},
        {NnPupil::Finish, "BitBtn1"},
};

using FieldText = NnPupil::FieldAnswer;

} // namespace

// The order matters beyond the lesson: the wrong-answer rows in tst_nn.cpp spoil entries by index,
// 8 for Edit33 and 13 for Edit38, so a moved or inserted entry would change what they test.
const QList<NnPupil::FieldAnswer> NnPupil::nounAnswers = {
        {"Edit25", u"песчаный"_s},   {"Edit26", u"оловянный"_s},     {"Edit27", u"чемоданный"_s},
        {"Edit28", u"утиный"_s},     {"Edit29", u"витринный"_s},     {"Edit30", u"львиный"_s},
        {"Edit31", u"дровяной"_s},   {"Edit32", u"деревянный"_s},    {"Edit33", u"ветреный"_s},
        {"Edit34", u"былинный"_s},   {"Edit35", u"революционный"_s}, {"Edit36", u"осенний"_s},
        {"Edit37", u"письменный"_s}, {"Edit38", u"стеклянный"_s},
};

// The boxes not named here must stay unticked. testOneBoxOff relies on CheckBox27 being in the
// list and CheckBox2 not.
const QList<const char *> NnPupil::testBoxesTicked = {
        "CheckBox1",  "CheckBox7",  "CheckBox11", "CheckBox14", "CheckBox18",
        "CheckBox20", "CheckBox21", "CheckBox25", "CheckBox27",
};

// Hands the topic's number to the base class. The boxes are caught before the topic is opened, so
// that no message box can come up with nobody there to dismiss it.
NnPupil::NnPupil() : TopicPupil(7)
{
    catchBoxes();
    openFromMenu();
}

// The cast is not checked at run time. It holds because the constructor opened topic 7, whose
// window is an NnWindow.
NnWindow *NnPupil::form8() const
{
    return static_cast<NnWindow *>(window());
}

// Looks up the item's index and walks there from the current one key by key, as a pupil would,
// instead of setting the index. With the current index at 0 and the item at 2, Down is pressed
// twice.
void NnPupil::choose(const char *list, const QString &item)
{
    auto *box = control<QComboBox>(list);
    // A failed check returns from this method only. The caller still goes on to click its button,
    // but the test is already marked as failed.
    QVERIFY2(box && box->isVisible(), list);
    const int wanted = box->findText(item);
    QVERIFY2(wanted >= 0, qPrintable(item));
    // The list has to be editable, since lineEdit() is null for any other combo box.
    QWidget *keys = box->lineEdit();
    keys->setFocus(Qt::MouseFocusReason);
    // Relies on each key press moving the index by one row; of the two loops at most one has
    // anything to do.
    while (box->currentIndex() < wanted)
        QTest::keyClick(keys, Qt::Key_Down);
    while (box->currentIndex() > wanted)
        QTest::keyClick(keys, Qt::Key_Up);
    // The item is in the box's text, even if the pupil had typed over it.
    if (box->currentText() != item) {
        QTest::keyClick(keys, Qt::Key_Down);
        QTest::keyClick(keys, Qt::Key_Up);
    }
    QCOMPARE(box->currentText(), item);
}

// Finds the way to pass the step: first the typed answers, then the plain clicks, and last the
// switch for steps of a shape of their own. It is called by m_steps and trusts that the step is
// the pending one.
void NnPupil::take(Step step)
{
    for (const Answer &a : typedAnswers) {
        if (a.step == step) {
            answer(a.field, a.text, a.button);
            return;
        }
    }
    for (const Reveal &r : reveals) {
        if (r.step == step) {
            click(r.button);
            return;
        }
    }
    switch (step) {
    case Gender1:
        choose("ComboBox1", u"мужской"_s);
        click("Button22");
        break;
    case Gender2:
        choose("ComboBox2", u"женский"_s);
        click("Button23");
        break;
    case Gender3:
        choose("ComboBox3", u"средний"_s);
        click("Button24");
        break;
    case FullForms:
        // Only the first entry names its type and the rest of the list takes it over. All three
        // fields are filled before the click, because one button judges them together.
        for (const FieldText &f : {FieldText{"Edit17", u"временна"_s},
                                   {"Edit18", u"временно"_s},
                                   {"Edit19", u"временен"_s}})
            write(f.field, f.text);
        click("Button28");
        break;
    case Table:
        for (const FieldText &f : {FieldText{"Edit20", u"длинно"_s},
                                   {"Edit21", u"длинный"_s},
                                   {"Edit22", u"длинен"_s},
                                   {"Edit23", u"длинная"_s},
                                   {"Edit24", u"длинна"_s}})
            write(f.field, f.text);
        click("Button29");
        break;
    case NounsCheck:
        for (const FieldText &f : nounAnswers)
            write(f.field, f.text);
        click("Button31");
        break;
    case TestCheck:
        for (const char *name : testBoxesTicked) {
            // A click turns a box over, so one that is already ticked must be left alone. Wrong
            // boxes ticked earlier are not taken off here.
            if (!control<QAbstractButton>(name)->isChecked())
                click(name);
        }
        click("Button33");
        break;
    // Reached only by Done, which marks the end of the lesson and has nothing to answer.
    default:
        break;
    }
}
