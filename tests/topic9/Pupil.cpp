// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pupil.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace topic9 {

namespace {

// Takes the declension window through its lesson with the right answers, so that a test can start
// from a later point in it. Constant tables pair control names with the text to type, and the
// steps build on each other: fill serves passTable, passTable serves workThrough, and finish hands
// workThrough to the hub for reachOffer. The possessive page and the exercise run as chains of
// places instead, each kept by a StepWalker that calls back into takePossessive or takeExercise. A
// page has to be opened before its steps are run, because they act on that page's controls.
const QString qualitative = u"Склонение качественных и относительных прилагательных"_s;

// clang-format off
const KindWalk walks[3] = {
    {{"Label97", "Panel1", qualitative + u". Мягкая разновидность."_s, "BitBtn1"}, nullptr,
     {{
         {"ComboBox1", u"мужской"_s, "Button2",
          {{
             {"Button3", "Edit2", u"какого"_s, "Edit1", u"син-его"_s},
             {"Button4", "Edit3", u"какому"_s, "Edit4", u"син-ему"_s},
             {"Button5", "Edit6", u"какой"_s, "Edit5", u"син-ий"_s},
             {"Button6", "Edit7", u"каким"_s, "Edit8", u"син-им"_s},
             {"Button7", "Edit9", u"каком"_s, "Edit10", u"син-ем"_s},
          }},
          "Button101"},
         {"ComboBox2", u"средний"_s, "Button8",
          {{
             {"Button9", "Edit11", u"какого"_s, "Edit12", u"син-его"_s},
             {"Button10", "Edit14", u"какому"_s, "Edit13", u"син-ему"_s},
             {"Button11", "Edit15", u"какое"_s, "Edit16", u"син-ее"_s},
             {"Button12", "Edit18", u"каким"_s, "Edit17", u"син-им"_s},
             {"Button13", "Edit19", u"каком"_s, "Edit20", u"син-ем"_s},
          }},
          "Button102"},
         {"ComboBox3", u"женский"_s, "Button20",
          {{
             {"Button14", "Edit21", u"какой"_s, "Edit22", u"син-ей"_s},
             {"Button15", "Edit24", u"какой"_s, "Edit23", u"син-ей"_s},
             {"Button16", "Edit27", u"какую"_s, "Edit28", u"син-юю"_s},
             {"Button17", "Edit38", u"какой"_s, "Edit37", u"син-ей"_s},
             {"Button18", "Edit39", u"какой"_s, "Edit40", u"син-ей"_s},
          }},
          "Button103"},
         {"ComboBox4", u"множественное"_s, "Button22",
          {{
             {"Button23", "Edit51", u"каких"_s, "Edit52", u"син-их"_s},
             {"Button24", "Edit57", u"каким"_s, "Edit56", u"син-им"_s},
             {"Button25", "Edit58", u"какие"_s, "Edit55", u"син-ие"_s},
             {"Button26", "Edit59", u"какими"_s, "Edit54", u"син-ими"_s},
             {"Button27", "Edit60", u"каких"_s, "Edit53", u"син-их"_s},
          }},
          "Button104"}
     }},
     "Label110"},
    {{"Label99", "Panel8", qualitative + u". Твёрдая разновидность."_s, "BitBtn3"}, "Button44",
     {{
         {"ComboBox5", u"мужской"_s, "Button45",
          {{
             {"Button46", "Edit71", u"какого"_s, "Edit72", u"нов-ого"_s},
             {"Button47", "Edit76", u"какому"_s, "Edit77", u"нов-ому"_s},
             {"Button48", "Edit75", u"какой"_s, "Edit78", u"нов-ый"_s},
             {"Button49", "Edit74", u"каким"_s, "Edit79", u"нов-ым"_s},
             {"Button50", "Edit73", u"каком"_s, "Edit80", u"нов-ом"_s},
          }},
          "Button97"},
         {"ComboBox6", u"женский"_s, "Button51",
          {{
             {"Button52", "Edit85", u"какой"_s, "Edit86", u"куц-ей"_s},
             {"Button53", "Edit84", u"какой"_s, "Edit87", u"куц-ей"_s},
             {"Button54", "Edit83", u"какую"_s, "Edit88", u"куц-ую"_s},
             {"Button55", "Edit82", u"какой"_s, "Edit89", u"куц-ей"_s},
             {"Button56", "Edit81", u"какой"_s, "Edit90", u"куц-ей"_s},
          }},
          "Button98"},
         {"ComboBox7", u"средний"_s, "Button57",
          {{
             {"Button58", "Edit95", u"какого"_s, "Edit96", u"голуб-ого"_s},
             {"Button59", "Edit94", u"какому"_s, "Edit97", u"голуб-ому"_s},
             {"Button60", "Edit93", u"какое"_s, "Edit98", u"голуб-ое"_s},
             {"Button61", "Edit92", u"каким"_s, "Edit99", u"голуб-ым"_s},
             {"Button62", "Edit91", u"каком"_s, "Edit100", u"голуб-ом"_s},
          }},
          "Button99"},
         {"ComboBox8", u"множественное"_s, "Button63",
          {{
             {"Button64", "Edit101", u"каких"_s, "Edit110", u"оконн-ых"_s},
             {"Button65", "Edit102", u"каким"_s, "Edit109", u"оконн-ым"_s},
             {"Button66", "Edit103", u"какие"_s, "Edit108", u"оконн-ые"_s},
             {"Button67", "Edit104", u"какими"_s, "Edit107", u"оконн-ыми"_s},
             {"Button68", "Edit105", u"каких"_s, "Edit106", u"оконн-ых"_s},
          }},
          "Button100"}
     }},
     "Label147"},
    {{"Label77", "Panel9", qualitative + u" с основой на шипящую и г, к, х."_s, "BitBtn4"}, nullptr,
     {{
         {"ComboBox9", u"мужской"_s, "Button89",
          {{
             {"Button69", "Edit111", u"какого"_s, "Edit112", u"больш-ого"_s},
             {"Button70", "Edit113", u"какому"_s, "Edit114", u"больш-ому"_s},
             {"Button71", "Edit115", u"какой"_s, "Edit116", u"больш-ой"_s},
             {"Button72", "Edit117", u"каким"_s, "Edit118", u"больш-им"_s},
             {"Button73", "Edit119", u"каком"_s, "Edit120", u"больш-ом"_s},
          }},
          "Button93"},
         {"ComboBox10", u"средний"_s, "Button90",
          {{
             {"Button74", "Edit125", u"какого"_s, "Edit126", u"строг-ого"_s},
             {"Button75", "Edit124", u"какому"_s, "Edit127", u"строг-ому"_s},
             {"Button76", "Edit123", u"какое"_s, "Edit128", u"строг-ое"_s},
             {"Button77", "Edit122", u"каким"_s, "Edit129", u"строг-им"_s},
             {"Button78", "Edit121", u"каком"_s, "Edit130", u"строг-ом"_s},
          }},
          "Button94"},
         {"ComboBox11", u"женский"_s, "Button91",
          {{
             {"Button79", "Edit140", u"какой"_s, "Edit131", u"узк-ой"_s},
             {"Button80", "Edit139", u"какой"_s, "Edit132", u"узк-ой"_s},
             {"Button81", "Edit138", u"какую"_s, "Edit133", u"узк-ую"_s},
             {"Button82", "Edit137", u"какой"_s, "Edit134", u"узк-ой"_s},
             {"Button83", "Edit136", u"какой"_s, "Edit135", u"узк-ой"_s},
          }},
          "Button95"},
         {"ComboBox12", u"множественное"_s, "Button92",
          {{
             {"Button84", "Edit150", u"каких"_s, "Edit141", u"сух-их"_s},
             {"Button85", "Edit149", u"каким"_s, "Edit142", u"сух-им"_s},
             {"Button86", "Edit148", u"какие"_s, "Edit143", u"сух-ие"_s},
             {"Button87", "Edit147", u"какими"_s, "Edit144", u"сух-ими"_s},
             {"Button88", "Edit146", u"каких"_s, "Edit145", u"сух-их"_s},
          }},
          "Button96"}
     }},
     "Label185"},
};
// clang-format on

} // namespace

// Indexes walks by the enum's value, so the entries there must stay in the order Soft, Hard,
// Sibilant: Kind::Hard is 1 and gives the walk that starts with Button44. Kind::Possessive is 3,
// past the last index 2, so callers branch on it first.
const KindWalk &kind(Kind k)
{
    Q_ASSERT(k != Kind::Possessive);
    return walks[int(k)];
}

// For the three qualitative kinds the reference points at the HubLesson base inside walks, and
// nothing is copied. The possessive lesson has no KindWalk; its entry is a local static so that
// the reference stays valid after the return.
const driver::HubLesson &hubLesson(Kind k)
{
    static const driver::HubLesson possessive{"Label98", "Panel5", possessiveCaption, "BitBtn2"};
    return k == Kind::Possessive ? possessive : kind(k);
}

// clang-format off
const std::array<Row, 5> tableA{{
    {"Button32", "Edit25", u"чьего"_s, "Edit61", u"лись-его"_s},
    {"Button19", "Edit26", u"чьему"_s, "Edit62", u"лись-ему"_s},
    {"Button28", "Edit29", u"чей"_s, "Edit63", u"лис-ий"_s},
    {"Button29", "Edit30", u"чьим"_s, "Edit64", u"лись-им"_s},
    {"Button30", "Edit31", u"чьём"_s, "Edit65", u"лись-ем"_s},
}};

// In the third row the hyphen moves: мам-ин, against мамин-ого, мамин-ому and the rest. The
// strings are typed as they stand, hyphen included.
const std::array<Row, 5> tableB{{
    {"Button42", "Edit32", u"чьего"_s, "Edit66", u"мамин-ого"_s},
    {"Button31", "Edit33", u"чьему"_s, "Edit67", u"мамин-ому"_s},
    {"Button36", "Edit34", u"чей"_s, "Edit68", u"мам-ин"_s},
    {"Button37", "Edit35", u"чьим"_s, "Edit69", u"мамин-ым"_s},
    {"Button38", "Edit36", u"чьём"_s, "Edit70", u"мамин-ом"_s},
}};

// The buttons are null because Button40 checks the five rows together, so a loop over this table
// may fill the rows but not click. The last row swaps the numbering: its question goes into Edit50
// and its form into Edit49.
const std::array<Row, 5> tableC{{
    {nullptr, "Edit41", u"чьего"_s, "Edit42", u"венерин-а"_s},
    {nullptr, "Edit43", u"чьему"_s, "Edit44", u"венерин-у"_s},
    {nullptr, "Edit45", u"чей"_s, "Edit46", u"венерин"_s},
    {nullptr, "Edit47", u"чьим"_s, "Edit48", u"венерин-ым"_s},
    {nullptr, "Edit50", u"чьём"_s, "Edit49", u"венерин-ом"_s},
}};
// clang-format on

const std::array<QString, 11> task1Answers{u"величавой"_s,   u"водяной"_s,     u"водоплавающей"_s,
                                           u"блестящими"_s,  u"прозрачными"_s, u"длинною"_s,
                                           u"гибкою"_s,      u"красивою"_s,    u"зеленых"_s,
                                           u"темно-синей"_s, u"гладкой"_s};
// Endings only, not whole words. The index is the field's number less 162, so Edit164 takes entry
// 2, "ый".
const std::array<QString, 5> task2Answers{u"ой"_s, u"ой"_s, u"ый"_s, u"ом"_s, u"ым"_s};

// Topic 9 is the main menu's ninth button; its hub is drawn on Panel3.
Pupil::Pupil() : HubPupil(9, "Panel3") {}

// Erases nothing beforehand; a test that retypes a field calls erase itself. The button is left to
// the caller so that table C, which has none in its rows, can use this too.
void Pupil::fill(const Row &row)
{
    STEP(type(row.questionField, row.question));
    STEP(type(row.formField, row.form));
}

void Pupil::open(Kind k)
{
    openFromHub(hubLesson(k));
}

// Takes `table` from 0 to 3 in the order of the kind's own list, which differs: table 1 is the
// neuter for Soft and Sibilant but the feminine for Hard. passTable(Kind::Soft, 1) puts "средний"
// into ComboBox2, clicks Button8, fills and clicks the rows of Button9 to Button13, then clicks
// Button102.
void Pupil::passTable(Kind k, int table)
{
    const KindTable &t = kind(k).tables[table];
    // The list comes with a text of its own, which has to go before the choice is typed.
    STEP(erase(t.list));
    STEP(type(t.list, t.choice));
    STEP(click(t.choiceButton));
    for (const Row &row : t.rows) {
        STEP(fill(row));
        STEP(click(row.button));
    }
    STEP(click(t.next));
}

// Possessive has to leave before kind(k) is reached, which has no entry for it; its walk to
// PossessiveEnd takes the seven steps from PossessiveStart to PossessiveTableC. Of the other kinds
// only Hard has a `yes` button to press before its first table.
void Pupil::workThrough(Kind k)
{
    if (k == Kind::Possessive) {
        walkTo(Place::PossessiveEnd);
        return;
    }
    if (kind(k).yes)
        STEP(click(kind(k).yes));
    for (int t = 0; t < 4; ++t)
        STEP(passTable(k, t));
}

// Picks the walker by the enum's order, so a new possessive place must stand before ExerciseTask1
// and a new exercise place after it. The two walkers keep their pending places apart, and `caller`
// is handed on as it came.
void Pupil::walkTo(Place place, driver::CallSite caller)
{
    if (place >= Place::ExerciseTask1)
        m_exercise.walkTo(place, caller);
    else
        m_possessive.walkTo(place, caller);
}

// Does the one action that leads from `step` to the next place. PossessiveEnd has none, as its OK
// belongs to the hub's part of the walk, and falls to the default.
void Pupil::takePossessive(Place step)
{
    const auto rows = [this](const std::array<Row, 5> &table) {
        for (const Row &row : table) {
            STEP(fill(row));
            STEP(click(row.button));
        }
    };
    switch (step) {
    case Place::PossessiveStart:
        STEP(click("Button33"));
        break;
    case Place::PossessiveTableA:
        STEP(rows(tableA));
        break;
    case Place::PossessiveBoxesA:
        // Boxes 1 to 6 stand for the six cases in order, so 1 and 4 are the nominative and the
        // accusative. Button34 checks them; the two clicks after it lead on to table B.
        STEP(tick("CheckBox1"));
        STEP(tick("CheckBox4"));
        STEP(click("Button34"));
        STEP(click("Button35"));
        STEP(click("Button41"));
        break;
    case Place::PossessiveTableB:
        STEP(rows(tableB));
        break;
    case Place::PossessiveBoxesB:
        // The same two cases in the second set, which starts at CheckBox7: 7 + 0 and 7 + 3.
        STEP(tick("CheckBox7"));
        STEP(tick("CheckBox10"));
        STEP(click("Button43"));
        STEP(click("Button1"));
        break;
    case Place::PossessiveOldForms:
        STEP(click("Button39"));
        break;
    case Place::PossessiveTableC:
        // Only filled here: the single click on Button40 checks all five rows at once.
        for (const Row &row : tableC)
            STEP(fill(row));
        STEP(click("Button40"));
        break;
    default:
        break;
    }
}

// Builds the field names from consecutive numbers: in task 1, i = 3 gives Edit154 and
// "блестящими", and the last, i = 10, gives Edit161, just before task 2 starts at Edit162. The
// loop limits 11 and 5 must match the sizes of the answer arrays.
void Pupil::takeExercise(Place step)
{
    switch (step) {
    case Place::ExerciseTask1:
        for (int i = 0; i < 11; ++i)
            STEP(type("Edit" + QByteArray::number(151 + i), task1Answers[i]));
        STEP(click("Button106"));
        break;
    case Place::ExerciseTask2:
        for (int i = 0; i < 5; ++i)
            STEP(type("Edit" + QByteArray::number(162 + i), task2Answers[i]));
        STEP(click("Button107"));
        break;
    default:
        break;
    }
}

// The hub's walkThrough does the opening and the closing OK, and the lambda supplies the work
// between. It captures k by reference, so it has to run before this returns.
void Pupil::finish(Kind k)
{
    walkThrough(hubLesson(k), [&] { workThrough(k); });
}

void Pupil::reachOffer()
{
    for (Kind k : {Kind::Soft, Kind::Hard, Kind::Sibilant, Kind::Possessive})
        STEP(finish(k));
}

// Used after reachOffer, once the four kinds are done.
void Pupil::openExercise()
{
    click("Label118");
}

} // namespace topic9
