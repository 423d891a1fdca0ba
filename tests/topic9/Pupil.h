// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HubPupil.h"
#include "StepWalker.h"
#include "TestStep.h"

#include <QList>
#include <QString>

#include <array>

// Topic 9 as a pupil works through it: the window opened from the main menu,
// its controls found by name, clicked and typed into; every message box
// caught. The steps fail the running test (and leave it to stop) when a
// control they need is missing or not shown.
namespace topic9 {

enum class Kind { Soft, Hard, Sibilant, Possessive };

// One case row as the pupil fills it in: its button, its two fields and
// the lesson's answers.
struct Row {
    const char *button; // nullptr in the table checked as a whole
    const char *questionField;
    QString question;
    const char *formField;
    QString form;
};

// A table of the three qualitative kinds: the choice, five rows, "Дальше".
struct KindTable {
    const char *list;
    QString choice;
    const char *choiceButton;
    std::array<Row, 5> rows;
    const char *next;
};

// A qualitative kind: the hub's part (link, page, caption, OK) and its tables.
struct KindWalk : driver::HubLesson {
    const char *yes; // the question before the first table, if any
    std::array<KindTable, 4> tables;
    const char *closingLine;
};

const KindWalk &kind(Kind k); // Soft, Hard or Sibilant
// Any kind as the hub offers it.
const driver::HubLesson &hubLesson(Kind k);

// The possessive sub-lesson's tables A, B and C.
extern const std::array<Row, 5> tableA;
extern const std::array<Row, 5> tableB;
extern const std::array<Row, 5> tableC;

// The places a walk can stop at, in the order of the lesson: on the
// possessive page and in the exercise, each names the step pending there.
enum class Place {
    PossessiveStart,  // the page opened, its "Да" shown
    PossessiveTableA, // "Да" pressed, table A's first row shown
    PossessiveBoxesA, // table A done, its check boxes shown
    PossessiveTableB, // table B's first row shown
    PossessiveBoxesB,
    PossessiveOldForms, // the second page, its "Дальше" shown
    PossessiveTableC,   // table C shown with its one button
    PossessiveEnd,      // its OK shown
    ExerciseTask1,      // the exercise opened
    ExerciseTask2,      // task 1 passed
    ExerciseEnd,        // task 2 passed, OK shown
};

inline const QString hubCaption = QStringLiteral("Склонение прилагательных");
inline const QString possessiveCaption = QStringLiteral("Склонение притяжательных прилагательных");
inline const QString exerciseCaption = QStringLiteral("Склонение прилагательных. Упражнения.");

extern const std::array<QString, 11> task1Answers; // Edit151 ... Edit161
extern const std::array<QString, 5> task2Answers;  // Edit162 ... Edit166

class Pupil : public driver::HubPupil
{
public:
    Pupil();

    lesson::LessonWindow *form7() const { return window(); }

    void fill(const Row &row); // both fields, not the button

    void open(Kind k); // its hub link
    // One table of a qualitative kind: its choice, its five rows, its "Дальше".
    void passTable(Kind k, int table);
    // From the open page to its OK shown.
    void workThrough(Kind k);
    // On the possessive page or in the exercise, once open: every step
    // from the one pending up to `place`.
    void walkTo(Place place, driver::CallSite caller = driver::CallSite::current());
    void finish(Kind k); // opened, worked through, OK clicked
    void reachOffer();   // all four kinds, soft to possessive
    void openExercise();

private:
    void takePossessive(Place step);
    void takeExercise(Place step);

    driver::StepWalker<Place> m_possessive{[this](Place step) { takePossessive(step); }};
    driver::StepWalker<Place> m_exercise{[this](Place step) { takeExercise(step); },
                                         Place::ExerciseTask1};
};

} // namespace topic9
