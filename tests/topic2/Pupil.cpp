// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pupil.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace topic2 {

namespace {

// Laid out as a table, one sub-lesson a row.
// clang-format off
const Frame frames[3] = {
    {{"Label2", "Panel2", u"Притяжательные прилагательные"_s, "BitBtn1"}, "Image1", "Button1",
     "Button2", "Edit1", "Edit2", "Button3", "Button4", "Button5", "Panel3", "Button17", "Panel4",
     "Edit14", "Edit15", "Button18", "Button19", "Image10",
     u"Притяжательными называются прилагательные, которые отвечают на вопрос"_s,
     u"чей? и обозначают принадлежность человеку или животному."_s},
    {{"Label3", "Panel6", u"Качественные прилагательные"_s, "BitBtn2"}, "Image2", "Button21",
     "Button22", "Edit13", "Edit16", "Button23", "Button24", "Button25", "Panel7", "Button50",
     "Panel14", "Edit20", "Edit21", "Button51", "Button52", "Image16",
     u"Качественными называются прилагательные, которые отвечают на вопрос какой?"_s,
     u"и обозначают признак предмета, который может быть в предмете в сравнительной степени."_s},
    {{"Label4", "Panel16", u"Относительные прилагательные"_s, "BitBtn3"}, "Image3", "Button53",
     "Button54", "Edit22", "Edit23", "Button55", "Button56", "Button57", "Panel17", "Button77",
     "Panel19", "Edit26", "Edit27", "Button78", "Button79", "Image21",
     u"Относительными называются прилагательные, которые отвечают на вопрос какой?"_s,
     u"и обозначают признак предмета, который не может быть в предмете в сравнительной степени."_s},
};
// clang-format on

} // namespace

// The table rows stand in the order of SubLesson, because the enumerator's value is the index:
// Possessive is 0 and gets the Label2 row, Relative is 2 and gets the Label4 row. Reordering
// either one alone would send a walk to another sub-lesson's controls.
const Frame &frame(SubLesson s)
{
    return frames[int(s)];
}

// Topic 2 is the main menu's second button; its hub is drawn on Panel1.
Pupil::Pupil() : HubPupil(2, "Panel1") {}

namespace {

// What the pupil does for one step of a sub-lesson's own: types the answer
// into the field, if there is one, and clicks the button.
struct Move {
    // Set in every row, since passStep clicks it whether or not there is an answer to type.
    const char *button;
    // Null means the step is a click alone.
    const char *field = nullptr;
    // Read only when field is set, so rows with just a button leave it empty.
    QString answer{};
};

// Searched by step, so the order of the rows does not affect the lookup. Steps belonging to the
// frame have no row here, because passStep handles them through passFrame before it looks.
template <typename Step>
using Moves = QList<std::pair<Step, Move>>;

// clang-format off
const Moves<PossessiveStep> possessiveMoves = {
    {PossessiveStep::Examples, {"Button16"}},
    {PossessiveStep::Rooster, {"Button6", "Edit3", u"петушиный"_s}},
    {PossessiveStep::Peacock, {"Button7", "Edit4", u"павлиний"_s}},
    {PossessiveStep::Tiger, {"Button8", "Edit5", u"тигриный"_s}},
    {PossessiveStep::Squirrel, {"Button9", "Edit6", u"беличий"_s}},
    {PossessiveStep::Cat, {"Button10", "Edit7", u"кошачий"_s}},
    {PossessiveStep::RoosterOwner, {"Button11", "Edit8", u"петуху"_s}},
    {PossessiveStep::PeacockOwner, {"Button12", "Edit9", u"павлину"_s}},
    {PossessiveStep::TigerOwner, {"Button13", "Edit10", u"тигру"_s}},
    {PossessiveStep::SquirrelOwner, {"Button14", "Edit11", u"белке"_s}},
    {PossessiveStep::CatOwner, {"Button15", "Edit12", u"кошке"_s}},
};

// Only Kinder, Bluer and Lower type something. Kinder, for one, writes "добрее" into Edit17 and
// then clicks Button44; a row such as AgeFeature clicks Button31 and is done.
const Moves<QualitativeStep> qualitativeMoves = {
    {QualitativeStep::Examples, {"Button26"}},
    {QualitativeStep::ColourFeature, {"Button27"}},
    {QualitativeStep::FacesExample, {"Button28"}},
    {QualitativeStep::KindFeature, {"Button29"}},
    {QualitativeStep::AgeExample, {"Button30"}},
    {QualitativeStep::AgeFeature, {"Button31"}},
    {QualitativeStep::ShapeExample, {"Button32"}},
    {QualitativeStep::ShapeFeature, {"Button33"}},
    {QualitativeStep::PropertyExample, {"Button34"}},
    {QualitativeStep::PropertyFeature, {"Button35"}},
    {QualitativeStep::WeightExample, {"Button36"}},
    {QualitativeStep::WeightFeature, {"Button37"}},
    {QualitativeStep::OtherFeatures, {"Button38"}},
    {QualitativeStep::FeaturesRead, {"Button39"}},
    {QualitativeStep::ToComparative, {"Button40"}},
    {QualitativeStep::ComparativeExamples, {"Button42"}},
    {QualitativeStep::ComparativeRows, {"Button43"}},
    {QualitativeStep::Kinder, {"Button44", "Edit17", u"добрее"_s}},
    {QualitativeStep::Bluer, {"Button45", "Edit18", u"синее"_s}},
    {QualitativeStep::Lower, {"Button46", "Edit19", u"ниже"_s}},
    {QualitativeStep::Understood, {"Button47"}},
    {QualitativeStep::ComparativeRead, {"Button49"}},
};

// FootballComparative is the one step here that types an answer. NoPisaComparative has no text on
// purpose: its right answer is the button that gives up.
const Moves<RelativeStep> relativeMoves = {
    {RelativeStep::Examples, {"Button58"}},
    {RelativeStep::MaterialFeature, {"Button59"}},
    {RelativeStep::TimeExample, {"Button60"}},
    {RelativeStep::TimeFeature, {"Button61"}},
    {RelativeStep::QuantityExample, {"Button62"}},
    {RelativeStep::QuantityFeature, {"Button63"}},
    {RelativeStep::ShapeExample, {"Button64"}},
    {RelativeStep::ShapeFeature, {"Button65"}},
    {RelativeStep::PurposeExample, {"Button66"}},
    {RelativeStep::PurposeFeature, {"Button67"}},
    {RelativeStep::PlaceExample, {"Button68"}},
    {RelativeStep::PlaceFeature, {"Button69"}},
    {RelativeStep::FeaturesRead, {"Button70"}},
    {RelativeStep::FootballComparative, {"Button71", "Edit24", u"футбольнее"_s}},
    {RelativeStep::Senseless, {"Button72"}},
    {RelativeStep::NoPisaComparative, {"Button74"}},
    {RelativeStep::Understood, {"Button75"}},
};
// clang-format on

const Moves<PossessiveStep> &movesOf(PossessiveStep)
{
    // The argument's value is ignored. Its type alone selects the table at compile time, which
    // lets passStep stay a single template for the three sub-lessons.
    return possessiveMoves;
}
const Moves<QualitativeStep> &movesOf(QualitativeStep)
{
    return qualitativeMoves;
}
const Moves<RelativeStep> &movesOf(RelativeStep)
{
    return relativeMoves;
}

// Must list every FrameStep, since frameStepOf recognises only what it finds here. A frame step
// left out would be looked up among the moves instead and end in passStep's QFAIL.
constexpr FrameStep frameSteps[] = {
        FrameStep::Open,         FrameStep::RecapYes,   FrameStep::Recap, FrameStep::RecapNext,
        FrameStep::ToDefinition, FrameStep::Definition, FrameStep::Ok,    FrameStep::Done};

// The sub-lesson's own name for a step of its frame.
template <typename Step>
Step stepOf(FrameStep f)
{
    // Mapped by name because the numbers differ: FrameStep::Ok is 6, while PossessiveStep::Ok is
    // 17 and 6 there is Peacock. A cast would therefore pick the wrong step after the first four.
    switch (f) {
    case FrameStep::Open:
        return Step::Open;
    case FrameStep::RecapYes:
        return Step::RecapYes;
    case FrameStep::Recap:
        return Step::Recap;
    case FrameStep::RecapNext:
        return Step::RecapNext;
    case FrameStep::ToDefinition:
        return Step::ToDefinition;
    case FrameStep::Definition:
        return Step::Definition;
    case FrameStep::Ok:
        return Step::Ok;
    // Leaves the switch for the return below, which also gives the function a value on every path.
    case FrameStep::Done:
        break;
    }
    return Step::Done;
}

// The inverse of stepOf, found by trying each frame step in turn. QualitativeStep::Definition
// comes back as FrameStep::Definition; QualitativeStep::Kinder matches none and gives nullopt,
// which marks it as the sub-lesson's own.
template <typename Step>
std::optional<FrameStep> frameStepOf(Step step)
{
    for (FrameStep f : frameSteps) {
        if (stepOf<Step>(f) == step)
            return f;
    }
    return std::nullopt;
}

} // namespace

// Carries out one shared step with the control names of the given sub-lesson. It keeps no record
// of progress; that is the walkers' part, and they get here through passStep.
void Pupil::passFrame(SubLesson s, FrameStep step)
{
    const Frame &f = frame(s);
    switch (step) {
    case FrameStep::Open:
        STEP(openFromHub(f));
        break;
    case FrameStep::RecapYes:
        STEP(click(f.recapYes));
        break;
    case FrameStep::Recap:
        // The first half has to be in its field before the second, because the check button goes
        // along with the second half.
        STEP(write(f.recapFirst, recapFirstText));
        STEP(answer(f.recapSecond, recapSecondText, f.recapCheck));
        break;
    case FrameStep::RecapNext:
        STEP(click(f.recapNext));
        break;
    case FrameStep::ToDefinition:
        STEP(click(f.lastYes));
        break;
    case FrameStep::Definition:
        // Same order as in the recap, but the texts come from the frame, since each sub-lesson has
        // a definition of its own.
        STEP(write(f.definitionFirst, f.definitionFirstText));
        STEP(answer(f.definitionSecond, f.definitionSecondText, f.definitionCheck));
        break;
    case FrameStep::Ok:
        STEP(closeToHub(f));
        break;
    // Nothing to do: Done exists as a target for walkTo, so that a walk to it takes in the Ok step
    // as well.
    case FrameStep::Done:
        break;
    }
}

// The action behind the three sub-lesson walkers. A frame step goes to passFrame; any other is
// looked up in the table chosen by the type of Step.
template <typename Step>
void Pupil::passStep(SubLesson s, Step step)
{
    if (const std::optional<FrameStep> f = frameStepOf(step)) {
        passFrame(s, *f);
        return;
    }
    for (const auto &[own, move] : movesOf(step)) {
        if (own != step)
            continue;
        // The answer must be in the field before the button is clicked.
        if (move.field)
            STEP(write(move.field, move.answer));
        STEP(click(move.button));
        return;
    }
    // Reached only when no row matched, so a step added to an enum without a move fails the test
    // instead of passing unnoticed.
    QFAIL("a step without a move");
}

// Goes through the walker, not straight to passStep, so that later walks know this step is behind
// them. The walker's action, set in the header, calls passStep for this sub-lesson.
void Pupil::pass(PossessiveStep step)
{
    m_possessive.pass(step);
}

void Pupil::pass(QualitativeStep step)
{
    m_qualitative.pass(step);
}

void Pupil::pass(RelativeStep step)
{
    m_relative.pass(step);
}

// The exercise has a walker of its own, whose action is passExercise.
void Pupil::pass(ExerciseStep step)
{
    m_exercise.pass(step);
}

// Opening, returning and finishing are single clicks dealt with in the switch; the three lists and
// three sets of reasons are looked up in the table.
void Pupil::passExercise(ExerciseStep step)
{
    // The three lists with their right answers, the reasons with their right ticks.
    // clang-format off
    const struct {
        ExerciseStep step;
        // Null in the rows for reasons, which have nothing to type.
        const char *field;
        QString text;
        // Empty in the rows for lists, so the loop over the boxes does nothing there.
        QList<const char *> ticks;
        const char *check;
    } rightAnswers[] = {
        {ExerciseStep::QualitativeList, "Edit28", u"большой, красивый, мягкий, коричневый"_s, {}, "Button80"},
        {ExerciseStep::QualitativeReasons, nullptr, {}, {"CheckBox2", "CheckBox3"}, "Button84"},
        {ExerciseStep::RelativeList, "Edit29", u"плюшевый, игрушечный"_s, {}, "Button81"},
        {ExerciseStep::RelativeReasons, nullptr, {}, {"CheckBox6", "CheckBox8"}, "Button85"},
        {ExerciseStep::PossessiveList, "Edit30", u"девочкин"_s, {}, "Button82"},
        {ExerciseStep::PossessiveReasons, nullptr, {}, {"CheckBox9", "CheckBox12"}, "Button86"},
    };
    // clang-format on
    switch (step) {
    case ExerciseStep::Open:
        STEP(click("Label118"));
        return;
    case ExerciseStep::BackToHub:
        STEP(click("Button83"));
        return;
    case ExerciseStep::Finish:
        STEP(click("Button20"));
        return;
    case ExerciseStep::Done:
        return;
    // The six list and reason steps leave the switch here and go on to the table.
    default:
        break;
    }
    for (const auto &answer : rightAnswers) {
        if (answer.step != step)
            continue;
        // QualitativeReasons, for example, skips this line, clicks CheckBox2 and CheckBox3, then
        // Button84. The check button comes last because it judges what was entered before it.
        if (answer.field)
            STEP(type(answer.field, answer.text));
        for (const char *box : answer.ticks)
            STEP(click(box));
        STEP(click(answer.check));
    }
}

// Turns a sub-lesson known only at run time into the matching enum type. Relative with Definition
// becomes RelativeStep::Definition and so reaches m_relative.
void Pupil::pass(SubLesson s, FrameStep step)
{
    switch (s) {
    case SubLesson::Possessive:
        pass(stepOf<PossessiveStep>(step));
        break;
    case SubLesson::Qualitative:
        pass(stepOf<QualitativeStep>(step));
        break;
    case SubLesson::Relative:
        pass(stepOf<RelativeStep>(step));
        break;
    }
}

void Pupil::walkTo(PossessiveStep step, driver::CallSite caller)
{
    m_possessive.walkTo(step, caller);
}

void Pupil::walkTo(QualitativeStep step, driver::CallSite caller)
{
    m_qualitative.walkTo(step, caller);
}

void Pupil::walkTo(RelativeStep step, driver::CallSite caller)
{
    m_relative.walkTo(step, caller);
}

void Pupil::walkTo(ExerciseStep step, driver::CallSite caller)
{
    m_exercise.walkTo(step, caller);
}

// The caller is handed on explicitly: left out, the default CallSite::current() would be evaluated
// here and not where the test made its call.
void Pupil::walkTo(SubLesson s, FrameStep step, driver::CallSite caller)
{
    switch (s) {
    case SubLesson::Possessive:
        walkTo(stepOf<PossessiveStep>(step), caller);
        break;
    case SubLesson::Qualitative:
        walkTo(stepOf<QualitativeStep>(step), caller);
        break;
    case SubLesson::Relative:
        walkTo(stepOf<RelativeStep>(step), caller);
        break;
    }
}

// Touches no control; it only tells the walker which step is pending after the test has acted by
// hand.
void Pupil::resumeAt(QualitativeStep step)
{
    m_qualitative.resumeAt(step);
}

void Pupil::resumeAt(RelativeStep step)
{
    m_relative.resumeAt(step);
}

// Speaks to the walkers directly, as PossessiveStep has no resumeAt overload of its own.
void Pupil::resumeAt(SubLesson s, FrameStep step)
{
    switch (s) {
    case SubLesson::Possessive:
        m_possessive.resumeAt(stepOf<PossessiveStep>(step));
        break;
    case SubLesson::Qualitative:
        m_qualitative.resumeAt(stepOf<QualitativeStep>(step));
        break;
    case SubLesson::Relative:
        m_relative.resumeAt(stepOf<RelativeStep>(step));
        break;
    }
}

// Needs the hub on screen, since the first step clicks the sub-lesson's link there.
void Pupil::openSubLesson(SubLesson s)
{
    pass(s, FrameStep::Open);
}

// Stops with RecapNext still pending, so a test can look at the answered recap before moving on.
// The opening step is included if it has not been passed yet.
void Pupil::passRecap(SubLesson s)
{
    walkTo(s, FrameStep::RecapNext);
}

// Stops with the definition page open and its fields still to be filled in.
void Pupil::workThrough(SubLesson s)
{
    walkTo(s, FrameStep::Definition);
}

// Passes this one step only, so the definition must already be open; Ok remains pending
// afterwards.
void Pupil::passDefinition(SubLesson s)
{
    pass(s, FrameStep::Definition);
}

// Done as the target makes Ok the last step carried out, and that brings the hub back.
void Pupil::finish(SubLesson s)
{
    walkTo(s, FrameStep::Done);
}

// The exercise is offered only once all three sub-lessons are closed, hence the full walk first.
// Each finish ends on the hub, where the next link is waiting.
void Pupil::reachExercise()
{
    STEP(openFromMenu());
    for (SubLesson s : {SubLesson::Possessive, SubLesson::Qualitative, SubLesson::Relative})
        STEP(finish(s));
    STEP(pass(ExerciseStep::Open));
}

} // namespace topic2
