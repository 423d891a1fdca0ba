// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RelativeLesson.h"

#include "DefinitionSentence.h"
#include "Layout.h"
#include "controls/Controls.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"
#include "steps/RevealChain.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

namespace {

// With recapClearsOnWrong false, addRecapStep() picks the reaction that leaves the pupil's text in
// both recap fields after a wrong definition. The sub-lesson's own definition has its separate
// setting, definitionGiveUpClears.
const FrameRow frameRow{
        .page = "Panel16",
        .caption = u"Относительные прилагательные"_s,
        .wrongPicture = "Panel17",
        .wrongPictureImage = "Image18",
        .recap = {"Label86", "Label87", "Button53", "Button54", "Edit22", "Edit23", "Button55",
                  "Button56", "Button57"},
        .recapClearsOnWrong = false,
        .definitionNames = {"Panel19", "Label116", "Edit26", "Edit27", "Button78", "Button79",
                            "Image21", "Panel20", "Image22", "Label117", "BitBtn3"},
        .definition =
                {.geometry = {106, 123, 681, 323},
                 .question = u"Какие прилагательные называются относительными?"_s,
                 .first =
                         u"Относительными называются прилагательные, которые отвечают на вопрос какой?"_s,
                 .second =
                         u"и обозначают признак предмета, который не может быть в предмете в сравнительной степени."_s},
        .definitionGiveUpClears = true,
};

// The rows below the examples hang from this rectangle. QRect::bottom() is top + height - 1, here
// 166 + 189 - 1 = 354, so a change of height moves all the comparative rows with it.
constexpr QRect examplePlace{16, 166, 486, 189};
// Clears the example panel, whose last column is 16 + 486 - 1 = 501, and leaves a gap of 18 pixels
// before the list.
constexpr int listLeft = 520;

} // namespace

RelativeLesson::RelativeLesson(QWidget *window) : SubLesson(window, frameRow) {}

// Every widget has to exist before the connect calls, which hand the pointers on: the example
// chain already ends in m_firstDone, a button made by buildComparatives(). Within the build calls,
// buildExamples() comes before buildComparatives() only by the order of the lesson, since the rows
// there are placed from the constant examplePlace.
void RelativeLesson::buildLesson()
{
    buildOpening();
    buildExamples();
    buildComparatives();
    connectExampleSteps();
    connectComparativeSteps();
}

// Hands the definition's seven labels and the prompt to openAfterRecap(), which shows them when
// the recap's "Дальше" is clicked. The "Да" passed with them then leads to startExamples().
void RelativeLesson::buildOpening()
{
    QWidget *page = this;
    const DefinitionSentence d = addDefinitionSentence(page, u"Относительными "_s,
                                                       {.subject = "Label88",
                                                        .body = "Label89",
                                                        .question = "Label90",
                                                        .features = "Label91",
                                                        .condition = "Label92",
                                                        .degree = "Label93",
                                                        .negation = "Label94"});

    m_examplesPrompt = label(page, "Label95", u"К примерам обратимся?"_s)
                               .at(16, 140)
                               .colour(Qt::blue)
                               .hidden();
    m_examplesYes = button(page, "Button58", u"Да"_s).hidden();
    // Placed by the wording startExamples() sets, not by the opening one. The prompt keeps that
    // word order from then on, and the button comes back beside it when the examples are repeated.
    placeRightOfText(m_examplesYes, m_examplesPrompt, u"Обратимся к примерам."_s);

    openAfterRecap({d.subject, d.body, d.question, d.features, d.condition, d.degree, d.negation,
                    m_examplesPrompt},
                   m_examplesYes);
}

void RelativeLesson::buildExamples()
{
    QWidget *page = this;
    m_examplePanel = addExamplePanel(page, "Panel18", examplePlace);
    // The two pictures stand in one place, one at a time.
    constexpr QRect picturePlace{8, 9, 230, 170};
    // Both pictures are children of the panel, so picturePlace is in panel coordinates and hiding
    // the panel hides whichever is current. The football picture is the one to start with, hence
    // only the tower is hidden here.
    m_footballPicture = picture(m_examplePanel, "Image19", u"football_oldman.png"_s);
    m_footballPicture->setGeometry(picturePlace);
    m_towerPicture = picture(m_examplePanel, "Image20", u"pisa_tower.jpg"_s).hidden();
    m_towerPicture->setGeometry(picturePlace);
    // The example text starts to the right of the picture: right() is 8 + 230 - 1 = 237, so the
    // lines begin at 253.
    m_example = addExampleLines(m_examplePanel, {"Label98", "Label99", "Label100", "Label101"},
                                picturePlace.right() + 16);

    // Each row pairs a feature with the button that follows it. The order of rows fixes the
    // indexes used in connectExampleSteps(): lines[0] is the material, lines[5] the location.
    m_features = addFeatureList(page, "Label102", {listLeft, examplePlace.top()},
                                {{"Label103", u"- материал;"_s, "Button60"},
                                 {"Label104", u"- время;"_s, "Button62"},
                                 {"Label105", u"- количество;"_s, "Button64"},
                                 {"Label106", u"- форма;"_s, "Button66"},
                                 {"Label107", u"- назначение;"_s, "Button68"},
                                 {"Label108", u"- местонахождение;"_s, "Button70"}},
                                ButtonColumn::ClearOfLongestLine);

    // Button59 ... Button70 in the order the pupil meets them: the example
    // panel's and the list's in turn.
    const char *const panelButtons[] = {"Button59", "Button61", "Button63",
                                        "Button65", "Button67", "Button69"};
    // Puts panel button i at index 2i and the list's button i at 2i + 1, twelve in all. For i = 2
    // these are Button63 at 4 and Button64 at 5. connectExampleSteps() relies on even indexes
    // adding a feature and odd ones moving on.
    for (int i = 0; i < int(std::size(panelButtons)); ++i) {
        m_exampleButtons << addExampleButton(m_examplePanel, panelButtons[i])
                         << m_features.nextExampleButtons[i];
    }
}

namespace {

// Height of one row of the tries. Row 0 is the first try, row 1 the remark on it, row 2 the second
// try, and the closing question starts from row 3.
constexpr int tryStep = 28;

// A try: the task and the adjective on one row, both hidden.
std::pair<QLabel *, QLabel *> tryLine(QWidget *page, const char *taskName, const char *wordName,
                                      const QString &word, int top)
{
    QLabel *task =
            label(page, taskName, u"Попробуй образовать сравнительную степень прилагательного "_s)
                    .at(16, top)
                    .hidden();
    QLabel *adjective = label(page, wordName, word).colour(Qt::red).hidden();
    // The adjective has no position of its own until here; it follows the task's text, so the task
    // must be built and placed first.
    continueLine(adjective, task);
    return {task, adjective};
}

} // namespace

// Some adjectives of the examples written out, the two tries at their
// comparative, and whether it is all understood.
void RelativeLesson::buildComparatives()
{
    // The rows are stacked from the panel's bottom edge at 354: this line at 360, the adjectives
    // at 377, the first try at 399. The closing question gets 399 + 3 * 28 = 483, just below the
    // three rows buildTries() fills.
    m_writtenOutLine = label(this, "Label109",
                             u"Я выпишу некоторые прилагательные, которые только что появлялись:"_s)
                               .at(16, examplePlace.bottom() + 6)
                               .hidden();
    m_writtenOut = label(this, "Label96",
                         u"кожаный, вчерашний, семилетний, квадратный, футбольный, пизанская."_s)
                           .at(16, m_writtenOutLine->y() + 17)
                           .colour(Qt::red)
                           .hidden();
    const int firstTry = m_writtenOut->y() + 22;
    buildTries(firstTry);
    buildUnderstoodQuestion(firstTry + 3 * tryStep);
}

// The two tries, their fields in one column and then the buttons.
void RelativeLesson::buildTries(int top)
{
    QWidget *page = this;
    // Both tries use the same task text and differ only in the adjective, so tryLine() returns the
    // two labels as a pair and std::tie puts them straight into the members.
    std::tie(m_firstTask, m_firstAdjective) =
            tryLine(page, "Label97", "Label110", u"футбольный."_s, top);
    // Stands between the tries, at 427 when the first is at 399 and the second at 455, so the
    // pupil reads it before going on.
    m_meaninglessLine = label(page, "Label111", u"Написать-то написали, а смысла-то нет! Так?"_s)
                                .at(16, top + tryStep)
                                .hidden();
    std::tie(m_secondTask, m_secondAdjective) =
            tryLine(page, "Label112", "Label113", u"пизанская."_s, top + 2 * tryStep);

    m_firstComparative = edit(page, "Edit24", 120).colour(look::fuchsia).hidden();
    m_secondComparative = edit(page, "Edit25", 120).colour(look::fuchsia).hidden();
    placeRightOf(m_firstComparative, m_firstAdjective);
    placeRightOf(m_secondComparative, m_secondAdjective);
    // The adjectives differ in width, so the fields first land at different x. Taking the larger
    // one aligns them without either covering its adjective. This must precede the buttons, which
    // are placed from the fields' final positions.
    const int fieldLeft = qMax(m_firstComparative->x(), m_secondComparative->x());
    m_firstComparative->move(fieldLeft, m_firstComparative->y());
    m_secondComparative->move(fieldLeft, m_secondComparative->y());
    m_firstDone = button(page, "Button71", u"Готово"_s).hidden();
    placeRightOf(m_firstDone, m_firstComparative, 8);
    m_meaninglessYes = button(page, "Button72", u"Так"_s).hidden();
    placeRightOf(m_meaninglessYes, m_meaninglessLine);
    m_secondDone = button(page, "Button73", u"Готово"_s).hidden();
    placeRightOf(m_secondDone, m_secondComparative, 8);
    m_giveUp = button(page, "Button74", u"Сдаюсь"_s).hidden();
    placeRightOf(m_giveUp, m_secondDone, 8);
}

// The rule there is no comparative, and the question whether it is understood.
void RelativeLesson::buildUnderstoodQuestion(int top)
{
    // With top at 483 the rule stands at 485 and the question at 511.
    QWidget *page = this;
    m_noComparativeRule =
            label(page, "Label114",
                  u"Сдаёшься? Правильно делаешь! Нет у этих прилагательных сравнительной степени."_s)
                    .at(16, top + 2)
                    .colour(look::green)
                    .hidden();
    m_understoodQuestion = label(page, "Label115", u"Всё ли понятно?"_s)
                                   .at(16, top + tryStep)
                                   .colour(Qt::red)
                                   .hidden();
    m_understoodYes = button(page, "Button75", u"Да"_s).hidden();
    placeRightOf(m_understoodYes, m_understoodQuestion);
    m_understoodNo = button(page, "Button76", u"Нет"_s).hidden();
    placeRightOf(m_understoodNo, m_understoodYes, 8);
    // Shares the question's label with the "Да" and "Нет" above but is placed by the longer text
    // that label receives later. Measured from "Всё ли понятно?" it would end up on top of the new
    // wording.
    m_definitionYes = button(page, "Button77", u"Да"_s).hidden();
    placeRightOfText(m_definitionYes, m_understoodQuestion,
                     u"Будешь писать, какие прилагательные называются относительными?"_s);
}

void RelativeLesson::connectExampleSteps()
{
    // Kept out of the chain below because the examples can be started more than once.
    connect(m_examplesYes, &QAbstractButton::clicked, this, &RelativeLesson::startExamples);

    // The lambdas with [=] capture the list these references name, not the reference, so each
    // holds its own QList. The copy is cheap, as QList shares its data implicitly.
    const QList<QAbstractButton *> &b = m_exampleButtons; // Button59, Button60, ... Button70
    const QList<QLabel *> &f = m_features.lines;
    // The example panel's "Дальше" adds the feature the example shows; the
    // list's brings the next example.
    const QList<ChainLink> chain = {
            {b[0],
             [=, this] {
                 // The lesson:: prefix is required: inside a member function a plain show would
                 // find QWidget::show() and never reach the free function that takes a list.
                 lesson::show({m_features.heading, f[0]});
             }},
            {b[1],
             [this] {
                 m_example.set(u"Зарядка (какая?)"_s, u"утренняя."_s, u"Рисунок (какой?)"_s,
                               u"вчерашний."_s);
             }},
            {b[2], [=] { lesson::show({f[1]}); }},
            {b[3],
             [this] {
                 m_example.set(u"Внук (какой?)"_s, u"семилетний."_s, u"Дедушка (какой?)"_s,
                               u"семидесятилетний."_s);
             }},
            {b[4], [=] { lesson::show({f[2]}); }},
            {b[5],
             [this] {
                 m_example.set(u"Мяч (какой?)"_s, u"круглый."_s, u"Клеточки (какие?)"_s,
                               u"квадратные."_s);
             }},
            {b[6], [=] { lesson::show({f[3]}); }},
            {b[7],
             [this] {
                 m_example.set(u"Мяч (какой?)"_s, u"футбольный."_s, u"Обувь (какая?)"_s,
                               u"спортивная."_s);
             }},
            {b[8], [=] { lesson::show({f[4]}); }},
            {b[9],
             [this] {
                 // The pictures fill the same rectangle, so one goes before the other comes. This
                 // example has a single pair, and the two empty strings replace the second pair of
                 // the previous example.
                 lesson::hide({m_footballPicture});
                 lesson::show({m_towerPicture});
                 m_example.set(u"Башня (какая?)"_s, u"пизанская."_s, {}, {});
             }},
            {b[10], [=] { lesson::show({f[5]}); }},
            {b[11],
             [this] {
                 // The last link leaves the examples for the first try. The panel and the list
                 // stay visible, so the pupil can still look at them while writing.
                 lesson::show({m_writtenOutLine, m_writtenOut, m_firstTask, m_firstAdjective,
                               m_firstComparative});
                 focus(m_firstComparative);
             }},
    };
    // No action above shows m_firstDone; it is passed as what follows the last link.
    revealChain(chain, {m_firstDone});
}

// Runs at the first start and at each repeat, so it sets the whole first example instead of
// relying on what was built. After a full round the panel still holds the tower and its text,
// which is why the picture is changed back here too.
void RelativeLesson::startExamples()
{
    m_examplesPrompt->setText(u"Обратимся к примерам."_s);
    lesson::show({m_features.heading});
    lesson::hide({m_examplesYes});
    lesson::show({m_exampleButtons.first(), m_examplePanel});
    m_example.set(u"Мяч (какой?)"_s, u"кожаный."_s, u"Трость (какая?)"_s, u"деревянная."_s);
    lesson::hide({m_towerPicture});
    lesson::show({m_footballPicture});
}

// The way through is "Готово" on the first try, "Так", then "Сдаюсь" on the second, then "Да" or
// "Нет" to whether it is understood. "Да" leads to the definition page, "Нет" back to the
// examples.
void RelativeLesson::connectComparativeSteps()
{
    // Any formally built comparative will do: the point is that it means nothing.
    check(m_firstDone,
          {{m_firstComparative,
            {u"футбольнее"_s, u"Футбольнее"_s, u"футбольней"_s, u"Футбольней"_s}}},
          {.message = Message::BetterChoiceExists,
           .reaction = Reaction::PictureBoxClearRefocus,
           .picture = wrongPicture()},
          [this] {
              // The accepted word stays visible but can no longer be edited, since the line
              // revealed below it asks about that very word.
              m_firstComparative->setReadOnly(true);
              lesson::show({m_meaninglessLine});
              lesson::hide({m_firstDone});
              lesson::show({m_meaninglessYes});
          });
    reveal(m_meaninglessYes, [this] {
        // The second try can be reached again after "Нет", and text left from the earlier round
        // would otherwise still be in the field.
        clearField(m_secondComparative);
        handOn(m_meaninglessYes, m_secondComparative,
               {m_secondTask, m_secondAdjective, m_secondDone, m_giveUp});
    });
    // There is no comparative to write: "Сдаюсь" is the way on.
    new EmptyAnswerStep(m_secondDone, m_secondComparative,
                        {.message = Message::WhatAHorror, .reaction = Reaction::BoxClearRefocus},
                        m_giveUp, [this] {
                            lesson::show({m_noComparativeRule, m_understoodQuestion});
                            lesson::hide({m_secondDone, m_giveUp});
                            lesson::show({m_understoodYes, m_understoodNo});
                        });
    reveal(m_understoodYes, [this] {
        m_understoodQuestion->setText(
                u"Будешь писать, какие прилагательные называются относительными?"_s);
        // The label was sized for the short question, and setText() alone does not resize a label
        // that no layout manages, so the longer sentence would be cut off.
        m_understoodQuestion->resize(m_understoodQuestion->sizeHint());
        lesson::hide({m_understoodYes, m_understoodNo});
        lesson::show({m_definitionYes});
    });
    connect(m_understoodNo, &QAbstractButton::clicked, this, &RelativeLesson::examplesOnceMore);
    offerDefinition(m_definitionYes);
}

// Takes the page back to where "Да" starts the examples, leaving the definition at the top in
// view. Steps already passed need no mention for their buttons: both "Готово" and "Сдаюсь" were
// hidden on the way here.
void RelativeLesson::examplesOnceMore()
{
    lesson::hide({m_examplePanel});
    m_features.hide();
    lesson::hide({m_writtenOutLine, m_writtenOut, m_firstTask, m_firstAdjective, m_meaninglessLine,
                  m_secondTask, m_secondAdjective, m_noComparativeRule, m_understoodQuestion,
                  m_firstComparative, m_secondComparative, m_understoodYes, m_understoodNo});
    lesson::show({m_examplesYes});
    m_examplesPrompt->setText(u"Обратимся к примерам?"_s);
}

} // namespace classes
