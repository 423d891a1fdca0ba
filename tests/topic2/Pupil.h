// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HubPupil.h"
#include "StepWalker.h"
#include "TestStep.h"

#include <QList>
#include <QString>

// Topic 2 as a pupil works through it: the window opened from the main menu,
// its controls found by name, clicked and typed into; every message box
// caught. The steps fail the running test (and leave it to stop) when a
// control they need is missing or not shown.
namespace topic2 {

enum class SubLesson { Possessive, Qualitative, Relative };

// What the three sub-lessons share, named per sub-lesson: the hub's part
// (link, page, caption, OK), the recap and the definition.
struct Frame : driver::HubLesson {
    const char *tick;
    const char *recapYes, *recapNo, *recapFirst, *recapSecond, *recapCheck, *recapGiveUp;
    const char *recapNext;
    const char *wrongPicture;
    const char *lastYes; // opens the definition
    const char *definition;
    const char *definitionFirst, *definitionSecond, *definitionCheck, *definitionGiveUp;
    const char *definitionPicture;
    QString definitionFirstText, definitionSecondText;
};

const Frame &frame(SubLesson s);

// The steps of each sub-lesson and of the exercise, in lesson order; each is
// pending until the one before is passed. The first four and the last four
// steps of a sub-lesson are its frame, the same in all three.
// Laid out as tables, one row a line.
// clang-format off
enum class FrameStep {
    Open, RecapYes, Recap, RecapNext,       // opened from the hub; the recap
    ToDefinition, Definition, Ok, Done      // the last "Да", the definition, back to the hub
};

enum class PossessiveStep {
    Open, RecapYes, Recap, RecapNext,
    Examples,                                                       // "Да": the tails
    Rooster, Peacock, Tiger, Squirrel, Cat,                         // each tail's adjective
    RoosterOwner, PeacockOwner, TigerOwner, SquirrelOwner, CatOwner, // whose tail it is
    ToDefinition, Definition, Ok, Done
};

enum class QualitativeStep {
    Open, RecapYes, Recap, RecapNext,
    Examples,                                    // "Да": the two boys
    ColourFeature, FacesExample, KindFeature,    // each picture's "Дальше" adds a feature,
    AgeExample, AgeFeature, ShapeExample,        // each feature's brings the next example
    ShapeFeature, PropertyExample, PropertyFeature,
    WeightExample, WeightFeature, OtherFeatures,
    FeaturesRead,                                // the list's last "Дальше"
    ToComparative,                               // "Да" under the features
    ComparativeExamples,                         // "Да": the fairy-tale pair
    ComparativeRows,                             // "Дальше": the three rows
    Kinder, Bluer, Lower,                        // the comparatives typed
    Understood,                                  // "Да"
    ComparativeRead,                             // "Дальше"
    ToDefinition, Definition, Ok, Done
};

enum class RelativeStep {
    Open, RecapYes, Recap, RecapNext,
    Examples,                                    // "Да": the ball and the cane
    MaterialFeature, TimeExample, TimeFeature,   // each picture's "Дальше" adds a feature,
    QuantityExample, QuantityFeature,            // each feature's brings the next example
    ShapeExample, ShapeFeature, PurposeExample, PurposeFeature,
    PlaceExample, PlaceFeature,
    FeaturesRead,                                // the list's last "Дальше": the comparatives
    FootballComparative,                         // "футбольнее", "Готово"
    Senseless,                                   // "Так"
    NoPisaComparative,                           // "Сдаюсь": there is no such form
    Understood,                                  // "Да"
    ToDefinition, Definition, Ok, Done
};

enum class ExerciseStep {
    Open,                                        // the hub's offer, once the three are closed
    QualitativeList, QualitativeReasons,         // each list typed,
    RelativeList, RelativeReasons,               // each set of reasons ticked
    PossessiveList, PossessiveReasons,
    BackToHub,                                   // "Ok"
    Finish,                                      // the topic's final "OK"
    Done
};
// clang-format on

inline const QString hubCaption = QStringLiteral("Разряды прилагательных по значению");
inline const QString exerciseCaption = QStringLiteral("Определи разряд прилагательного");
inline const QString recapFirstText =
        QStringLiteral("Прилагательным называется часть речи, которая отвечает на вопросы");
inline const QString recapSecondText =
        QStringLiteral("какой?, чей? и обозначает признак предмета или принадлежность.");

class Pupil : public driver::HubPupil
{
public:
    Pupil();

    lesson::LessonWindow *form3() const { return window(); }

    // Works through every step before `step` with the lesson's own answers.
    // The topic must be open; a sub-lesson's walk starts at the hub.
    void walkTo(PossessiveStep step, driver::CallSite caller = driver::CallSite::current());
    void walkTo(QualitativeStep step, driver::CallSite caller = driver::CallSite::current());
    void walkTo(RelativeStep step, driver::CallSite caller = driver::CallSite::current());
    void walkTo(ExerciseStep step, driver::CallSite caller = driver::CallSite::current());
    void walkTo(SubLesson s, FrameStep step, driver::CallSite caller = driver::CallSite::current());
    // Gives the right answer to `step` (the steps before it being passed).
    void pass(PossessiveStep step);
    void pass(QualitativeStep step);
    void pass(RelativeStep step);
    void pass(ExerciseStep step);
    void pass(SubLesson s, FrameStep step);
    // The pupil has moved on by hand (an answer of their own, a "Нет" that
    // goes back in the lesson): `step` is the one pending now.
    void resumeAt(QualitativeStep step);
    void resumeAt(RelativeStep step);
    void resumeAt(SubLesson s, FrameStep step);

    // The walks every sub-lesson shares.
    void openSubLesson(SubLesson s);  // its hub link
    void passRecap(SubLesson s);      // "Да", topic 1's definition, "Проверить"
    void workThrough(SubLesson s);    // from the recap's "Дальше" to the last "Да"
    void passDefinition(SubLesson s); // both halves, "Проверить"
    void finish(SubLesson s);         // the whole sub-lesson, back to the hub
    void reachExercise();             // the topic opened, the three sub-lessons, the hub's offer

private:
    void passFrame(SubLesson s, FrameStep step);
    template <typename Step>
    void passStep(SubLesson s, Step step);
    void passExercise(ExerciseStep step);

    driver::StepWalker<PossessiveStep> m_possessive{
            [this](PossessiveStep step) { passStep(SubLesson::Possessive, step); }};
    driver::StepWalker<QualitativeStep> m_qualitative{
            [this](QualitativeStep step) { passStep(SubLesson::Qualitative, step); }};
    driver::StepWalker<RelativeStep> m_relative{
            [this](RelativeStep step) { passStep(SubLesson::Relative, step); }};
    driver::StepWalker<ExerciseStep> m_exercise{[this](ExerciseStep step) { passExercise(step); }};
};

} // namespace topic2
