// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QualitativeLesson.h"

#include "DefinitionSentence.h"
#include "Layout.h"
#include "controls/Controls.h"
#include "steps/CheckStep.h"
#include "steps/CheckedRows.h"
#include "steps/Reveal.h"
#include "steps/RevealChain.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

namespace {

// Runs the sub-lesson on qualitative adjectives in two parts, the features they name and their
// comparative, and then offers to write the definition. buildLesson makes the widgets of both
// parts, most of them hidden, and connects them afterwards. The first part is a chain of buttons
// that swaps example texts and adds features to a list; the second is a series of checked fields.
// Both end by asking whether the part is understood, and "Нет" puts the widgets back so that the
// part can be run again. The prompt and its place are shared by both parts, so their handlers
// reset its text.
const FrameRow frameRow{
        .page = "Panel6",
        .caption = u"Качественные прилагательные"_s,
        .wrongPicture = "Panel7",
        .wrongPictureImage = "Image12",
        .recap = {"Label29", "Label32", "Button21", "Button22", "Edit13", "Edit16", "Button23",
                  "Button24", "Button25"},
        .recapClearsOnWrong = true,
        .definitionNames = {"Panel14", "Label84", "Edit20", "Edit21", "Button51", "Button52",
                            "Image16", "Panel15", "Image17", "Label85", "BitBtn2"},
        .definition =
                {.geometry = {111, 123, 671, 323},
                 .question = u"Какие прилагательные называются качественными?"_s,
                 .first =
                         u"Качественными называются прилагательные, которые отвечают на вопрос какой?"_s,
                 .second =
                         u"и обозначают признак предмета, который может быть в предмете в сравнительной степени."_s},
        .definitionGiveUpClears = true,
};

// Two states of one label, m_examplesPrompt: the question while a "Да" waits beside it, the
// statement once the examples are open.
const QString toTheExamples = u"К примерам обратимся?"_s;
const QString examplesFollow = u"Обратимся к примерам."_s;

// Where the halves stand on the page.
constexpr QRect examplePlace{16, 210, 410, 169};
// Begins 14 pixels right of the example panels, which end at 16 + 410 = 426, so list and example
// can be seen side by side.
constexpr QRect listPlace{440, 210, 257, 297};
// Shares its top left corner with the example panels and covers part of the list's place too, so
// those panels have to be hidden before this one opens.
constexpr QRect comparativePlace{16, 210, 633, 193};

} // namespace

QualitativeLesson::QualitativeLesson(QWidget *window) : SubLesson(window, frameRow) {}

// The building calls go first, since the connecting ones read what they leave behind: the example
// buttons, the feature lines, the comparative rows and the closing panel. buildOpening has to
// precede connectFeatureSteps as well, because its "Да" is the first link of the chain.
void QualitativeLesson::buildLesson()
{
    buildOpening();
    buildFeatures();
    buildComparative();
    buildClosingQuestions();
    connectFeatureSteps();
    connectComparativeSteps();
}

void QualitativeLesson::buildOpening()
{
    QWidget *page = this;
    const DefinitionSentence d = addDefinitionSentence(page, u"Качественными "_s,
                                                       {.subject = "Label33",
                                                        .body = "Label34",
                                                        .question = "Label35",
                                                        .features = "Label36",
                                                        .condition = "Label62",
                                                        .degree = "Label63"});

    QLabel *toSortOut = label(page, "Label46", u"Надо разобраться:"_s).at(16, 142).hidden();
    // Occupies the same spot as m_comparativeTask below. featuresUnderstood swaps the two, so they
    // are not seen together.
    m_featuresTask =
            label(page, "Label64",
                  u"1. по каким признакам качественное прилагательное может обозначать предмет;"_s)
                    .at(16, 158)
                    .colour(Qt::blue)
                    .hidden();
    m_comparativeTask =
            label(page, "Label65", u"2. со сравнительной степенью качественного прилагательного."_s)
                    .at(16, 158)
                    .colour(look::fuchsia)
                    .hidden();
    m_examplesPrompt = label(page, "Label37", toTheExamples).at(16, 186).colour(Qt::blue).hidden();
    m_examplesYes = button(page, "Button26", u"Да"_s).hidden();
    // The place is worked out from the text the prompt will have later, not from the one it has
    // now, so the button is set with the label's second state in mind.
    placeRightOfText(m_examplesYes, m_examplesPrompt, examplesFollow);
    m_comparativeYes = button(page, "Button42", u"Да"_s).hidden();
    // Takes over the exact place of the first "Да". The pupil sees one button there, but each part
    // has its own and so its own handler; featuresUnderstood hides one and shows the other.
    m_comparativeYes->move(m_examplesYes->pos());

    // Leaves out m_comparativeTask and m_comparativeYes, which belong to the second part and stay
    // hidden until the first is understood.
    openAfterRecap({d.subject, d.body, d.question, d.features, m_examplesPrompt, toSortOut,
                    d.condition, d.degree, m_featuresTask},
                   m_examplesYes);
}

// Prepares the first part: two example panels in one place, the feature list beside them, and the
// closing question below. The example texts are not set here but by the steps of the chain, which
// reuse the same lines for one example after another.
void QualitativeLesson::buildFeatures()
{
    QWidget *page = this;
    m_boysPanel = addExamplePanel(page, "Panel8", examplePlace);
    picture(m_boysPanel, "Image13", u"two_boys.png"_s).at(8, 4).size(190, 160);
    m_boys = addExampleLines(m_boysPanel, {"Label38", "Label39", "Label40", "Label41"}, 210);

    m_footballPanel = addExamplePanel(page, "Panel10", examplePlace);
    picture(m_footballPanel, "Image14", u"football_oldman.png"_s).at(8, 5).size(216, 160);
    m_football =
            addExampleLines(m_footballPanel, {"Label42", "Label43", "Label44", "Label45"}, 232);

    m_featureListPanel = panel(page, "Panel9", look::infoTip).hidden();
    m_featureListPanel->setGeometry(listPlace);
    // Ten features but seven buttons: temperature, sound and smell have none, as they appear in
    // one step together with taste. The order of the lines matters, because the chain addresses
    // them by index.
    m_features = addFeatureList(m_featureListPanel, "Label47", {12, 10},
                                {{"Label48", u"- по цвету;"_s, "Button28"},
                                 {"Label49", u"- по виду;"_s, "Button30"},
                                 {"Label51", u"- по возрасту;"_s, "Button32"},
                                 {"Label53", u"- по форме;"_s, "Button34"},
                                 {"Label54", u"- по свойствам;"_s, "Button36"},
                                 {"Label55", u"- по весу;"_s, "Button38"},
                                 {"Label56", u"- по температуре;"_s},
                                 {"Label57", u"- по звуку;"_s},
                                 {"Label58", u"- по запаху;"_s},
                                 {"Label59", u"- по вкусу..."_s, "Button39"}},
                                ButtonColumn::AtRightEdge);

    // Button27 ... Button39 in the order the pupil meets them: the example
    // panels' and the list's in turn.
    const QList<QAbstractButton *> exampleButtons = {
            addExampleButton(m_boysPanel, "Button27"),
            addExampleButton(m_boysPanel, "Button29"),
            addExampleButton(m_footballPanel, "Button31"),
            addExampleButton(m_footballPanel, "Button33"),
            addExampleButton(m_footballPanel, "Button35"),
            addExampleButton(m_footballPanel, "Button37"),
    };
    const QList<QAbstractButton *> &listButtons = m_features.nextExampleButtons;
    // Interleaves the two lists: Button27, Button28, Button29 and so on up to Button38. The loop
    // runs over the six example buttons and relies on the feature list having at least as many;
    // the list's seventh, Button39, is added after it.
    for (int i = 0; i < int(exampleButtons.size()); ++i)
        m_exampleButtons << exampleButtons[i] << listButtons[i];
    m_exampleButtons << listButtons.last();

    // QRect::bottom() is the last row inside the rectangle, here 210 + 169 - 1 = 378, so the label
    // stands at 386 and the question below it at 406.
    m_otherFeatures = label(page, "Label60", u"Кроме этих признаков, могут быть и другие."_s)
                              .at(16, examplePlace.bottom() + 8)
                              .hidden();
    m_featuresQuestion =
            label(page, "Label61",
                  u"Понятно ли, как качественные прилагательные обозначают признак предмета?"_s)
                    .at(16, m_otherFeatures->y() + 20)
                    .colour(Qt::red)
                    .wrap(examplePlace.width())
                    .hidden();
    // Placed by the bottom of the question, whose height depends on how its text wraps at 410
    // pixels; the wrap therefore has to be set first.
    m_featuresYes = button(page, "Button40", u"Да"_s)
                            .at(16, m_featuresQuestion->geometry().bottom() + 8)
                            .hidden();
    m_featuresNo = button(page, "Button41", u"Нет"_s).hidden();
    placeRightOf(m_featuresNo, m_featuresYes, 8);
}

// Turns the thirteen buttons and the opening "Да" into one chain, in which each link pairs a
// button with what its click shows. Even indexes of b are example buttons that add a line to the
// list; odd ones are list buttons that mostly bring a new example. Index 12, from the list, closes
// the chain.
void QualitativeLesson::connectFeatureSteps()
{
    const QList<QAbstractButton *> &b = m_exampleButtons; // Button27, Button28, ... Button39
    const QList<QLabel *> &f = m_features.lines;
    // A picture's "Дальше" adds the feature it shows; the list's brings the next example.
    const QList<ChainLink> chain = {
            {m_examplesYes,
             [this] {
                 // Sets everything this step depends on, the prompt, the panel and its texts,
                 // because after "Нет" the chain starts here again with the texts of an earlier
                 // run still in the lines.
                 m_examplesPrompt->setText(examplesFollow);
                 lesson::show({m_boysPanel});
                 m_boys.set(u"У правого волосы (какие?)"_s, u"рыжие."_s,
                            u"У левого волосы (какие?)"_s, u"жёлтые."_s);
             }},
            {b[0],
             [=, this] {
                 // The panel and its heading come with the first feature; later steps just add
                 // lines to it. The lambda holds its own copy of the list f, so the local
                 // reference may go out of scope.
                 lesson::show({m_featureListPanel, m_features.heading, f[0]});
             }},
            {b[1],
             [this] {
                 m_boys.set(u"У правого лицо (какое?)"_s, u"сердитое."_s,
                            u"У левого лицо (какое?)"_s, u"весёлое."_s);
             }},
            {b[2], [=] { lesson::show({f[1]}); }},
            {b[3],
             [this] {
                 // Both panels fill the same rectangle, so the boys have to go before the football
                 // picture can be seen properly. It stays for the remaining examples, and later
                 // steps change its texts alone.
                 lesson::hide({m_boysPanel});
                 lesson::show({m_footballPanel});
                 m_football.set(u"Дедушка (какой?)"_s, u"пожилой."_s, u"Внук (какой?)"_s,
                                u"юный."_s);
             }},
            {b[4], [=] { lesson::show({f[2]}); }},
            {b[5],
             [this] {
                 m_football.set(u"Дорога (какая?)"_s, u"бугристая."_s, u"Трость (какая?)"_s,
                                u"кривая."_s);
             }},
            {b[6], [=] { lesson::show({f[3]}); }},
            {b[7],
             [this] {
                 m_football.set(u"Мяч (какой?)"_s, u"упругий."_s, u"Трость (какая?)"_s,
                                u"прочная."_s);
             }},
            {b[8], [=] { lesson::show({f[4]}); }},
            {b[9],
             [this] {
                 m_football.set(u"Дедушка (какой?)"_s, u"тяжёлый."_s, u"Внук (какой?)"_s,
                                u"лёгкий."_s);
             }},
            {b[10], [=] { lesson::show({f[5]}); }},
            {b[11],
             [=] {
                 // Indexes 6 to 9 in one step. Three of these lines have no button to continue
                 // from; the last one has Button39, which becomes the next link.
                 lesson::show({f[6], f[7], f[8], f[9]});
             }},
            {b[12]},
    };
    // What the end of the chain brings up: the closing remark and the question with its two
    // answers.
    revealChain(chain, {m_featuresYes, m_featuresNo, m_otherFeatures, m_featuresQuestion});
    connect(m_featuresNo, &QAbstractButton::clicked, this, &QualitativeLesson::featuresOnceMore);
    connect(m_featuresYes, &QAbstractButton::clicked, this, &QualitativeLesson::featuresUnderstood);
}

// Returns the part to the state before its first click, so the chain can run again from the
// opening "Да". The task line stays as it is, since the part hasn't changed.
void QualitativeLesson::featuresOnceMore()
{
    lesson::hide({m_featuresYes, m_featuresNo});
    lesson::show({m_examplesYes});
    m_examplesPrompt->setText(toTheExamples);
    lesson::hide({m_otherFeatures, m_featuresQuestion});
    // The lines are hidden as well as their panel; otherwise the next run would open the panel
    // with all the features in it instead of adding them one by one.
    m_features.hide();
    lesson::hide({m_boysPanel, m_featureListPanel, m_footballPanel});
}

// Moves the page from the first part to the second. The example panels and the list give up the
// place that the comparative panel needs, and the prompt returns as a question beside the second
// "Да".
void QualitativeLesson::featuresUnderstood()
{
    lesson::show({m_comparativeTask});
    lesson::hide({m_featuresTask, m_featuresQuestion, m_otherFeatures, m_boysPanel,
                  m_featureListPanel, m_footballPanel});
    // Matches the colour of m_comparativeTask. It isn't set back, as the second part's own repeat
    // leads to its start and not to the features.
    look::setTextColour(m_examplesPrompt, look::fuchsia);
    m_examplesPrompt->setText(toTheExamples);
    lesson::show({m_comparativeYes});
    lesson::hide({m_featuresYes, m_featuresNo, m_examplesYes});
}

// The rows the pupil completes: a sentence, and under it the comparative.
struct ComparativeRow {
    const char *sentence;
    // The run of spaces inside the sentence is the gap into which the adjective is laid, so it has
    // to be the widest one and long enough for the word.
    QString text;
    const char *word;
    QString adjective;
    const char *field;
    const char *than;
    QString thanText;
    const char *check;
    // Spellings accepted in the field. For "добрая" these are two forms of the comparative, each
    // with a small and a capital first letter.
    QStringList accepted;
};

namespace {

// Clears the picture, which ends at 8 + 150 = 158, by 18 pixels.
constexpr int comparativeLeft = 176;
// With the example row at 12, the rows to complete start at 58, 104 and 150. The last field then
// stands at 168 in a panel 193 high, so a fourth row would not fit.
constexpr int comparativeRowStep = 46;
constexpr int comparativeButtonLeft = comparativePlace.width() - 75 - 12;

// clang-format off
const ComparativeRow comparativeRows[] = {
    {"Label71", u"Василиса             ."_s, "Label72", u"добрая"_s, "Edit17", "Label73",
     u"(чем баба-Яга)"_s, "Button44", {u"добрее"_s, u"Добрее"_s, u"добрей"_s, u"Добрей"_s}},
    {"Label75", u"Баба-Яга           ."_s, "Label76", u"синяя"_s, "Edit18", "Label77",
     u"(чем Василиса)"_s, "Button45", {u"синее"_s, u"Синее"_s, u"синей"_s, u"Синей"_s}},
    {"Label78", u"Баба-Яга             ."_s, "Label79", u"низкая"_s, "Edit19", "Label80",
     u"(чем Василиса)"_s, "Button46", {u"ниже"_s}},
};
// clang-format on

// A sentence with its adjective in red laid into its widest gap.
std::pair<QLabel *, QLabel *> comparativeSentence(QWidget *panel, const char *name,
                                                  const QString &text, const char *wordName,
                                                  const QString &word, int top)
{
    QLabel *sentence = label(panel, name, text).at(comparativeLeft, top);
    QLabel *adjective = label(panel, wordName, word).colour(Qt::red);
    // Uses the sentence's place, so the sentence has to be positioned before the adjective.
    placeInWidestGap(sentence, adjective);
    // Both labels go back to the caller, which needs them to show and hide a row. The example row
    // ignores them, as it stays visible with its panel.
    return {sentence, adjective};
}

} // namespace

// Vasilisa and Baba Yaga: the example row, the comparative shown with its
// и marked, then the rows to complete.
void QualitativeLesson::buildComparative()
{
    m_comparativePanel = panel(this, "Panel11", look::window).hidden();
    m_comparativePanel->setGeometry(comparativePlace);
    picture(m_comparativePanel, "Image15", u"vasilisa_babayaga.png"_s).at(8, 8).size(150, 177);

    comparativeSentence(m_comparativePanel, "Label66", u"Василиса                 ."_s, "Label67",
                        u"красивая"_s, 12);
    QLabel *exampleComparative = label(m_comparativePanel, "Label68", u"красивее"_s)
                                         .at(comparativeLeft, 30)
                                         .colour(look::fuchsia)
                                         .background(Qt::white);
    // The letter is a label of its own laid over the finished word, so the word has to be placed
    // first.
    wordOver(exampleComparative, "Label69", u"и"_s).colour(Qt::blue).background(Qt::white);
    QLabel *exampleThan = label(m_comparativePanel, "Label70", u"(чем баба-Яга)"_s);
    continueLine(exampleThan, exampleComparative);
    // Hidden here and shown by startComparative, so that it is back for each run of the part.
    m_comparativeNext = button(m_comparativePanel, "Button43", u"Дальше"_s)
                                .at(comparativeButtonLeft, 18)
                                .hidden();

    for (int i = 0; i < 3; ++i)
        buildComparativeRow(comparativeRows[i], 12 + comparativeRowStep * (i + 1));
}

// Builds one row and records it for the checks. The sentence, the adjective, the field and the
// "чем" label are not hidden here; startComparative hides them before the pupil sees the panel.
void QualitativeLesson::buildComparativeRow(const ComparativeRow &row, int top)
{
    const auto [sentence, adjective] = comparativeSentence(m_comparativePanel, row.sentence,
                                                           row.text, row.word, row.adjective, top);
    QLineEdit *field = edit(m_comparativePanel, row.field, 96)
                               .at(comparativeLeft, top + 18)
                               .colour(look::fuchsia);
    QLabel *than = label(m_comparativePanel, row.than, row.thanText);
    placeRightOf(than, field, 6);
    QPushButton *check = button(m_comparativePanel, row.check, u"Проверить"_s)
                                 .at(comparativeButtonLeft, top + 6)
                                 .hidden();
    // Field and other widgets are kept apart again: hiding shown leaves the field standing, which
    // is why startComparative hides focused too.
    m_rows.append({.shown = {sentence, adjective, than, check},
                   .check = check,
                   .answers = {{field, row.accepted}},
                   .focused = field});
}

// "Дальше" opens the first row; each right comparative the next, the last
// the question whether it is understood.
void QualitativeLesson::connectComparativeSteps()
{
    connect(m_comparativeYes, &QAbstractButton::clicked, this,
            &QualitativeLesson::startComparative);
    // Captures a copy of the first row. This needs buildComparative to have filled m_rows, as
    // first() must not be called on an empty list.
    reveal(m_comparativeNext, [next = m_comparativeNext, first = m_rows.first()] {
        handOn(next, first.focused, first.shown);
    });
    // The rows are checked in the order of the table. After the third, "ниже", the panel with the
    // closing question opens.
    checkRows(m_rows,
              {.message = Message::SomethingWrong,
               .reaction = Reaction::PictureBoxClearRefocus,
               .picture = wrongPicture()},
              {.shown = {m_understoodPanel}});
}

// Builds two panels at the bottom of the page and connects their buttons at once. The first asks
// whether the comparative is understood and then gives way to a note; the second offers the
// definition.
void QualitativeLesson::buildClosingQuestions()
{
    QWidget *page = this;
    m_understoodPanel = panel(page, "Panel12", look::infoTip).hidden();
    // The top is 545 - 12 - 81 = 452, so the panel keeps 12 pixels from the lower edge of the
    // page.
    m_understoodPanel->setGeometry(16, pageGeometry.height() - 12 - 81, 573, 81);
    QLabel *understoodQuestion =
            label(m_understoodPanel, "Label82",
                  u"Понятно ли про сравнительную степень качественных прилагательных?"_s)
                    .at(12, 12)
                    .colour(Qt::red);
    QPushButton *understoodYes = button(m_understoodPanel, "Button47", u"Да"_s).at(12, 40);
    QPushButton *understoodNo = button(m_understoodPanel, "Button48", u"Нет"_s).at(95, 40);
    // Lies where the question and its buttons are, and so stays hidden until they are gone. Its
    // wrap width of 462 ends the text at 474, which leaves 12 pixels before the "Дальше" button at
    // 486.
    QLabel *moreInLaterLesson =
            label(m_understoodPanel, "Label81",
                  u"Сравнительную степень качественные прилагательные образуют и другими "
                  u"способами. Есть у них и превосходная степень. Обсудим всё это в уроке №4."_s)
                    .at(12, 10)
                    .wrap(573 - 12 - 75 - 24)
                    .hidden();
    QPushButton *afterComparative =
            button(m_understoodPanel, "Button49", u"Дальше"_s).at(573 - 75 - 12, 46).hidden();

    m_definitionOffer = panel(page, "Panel13", look::infoTip).hidden();
    // From 494 to the same lower margin, inside the area of the first panel; the step that shows
    // this one hides the other.
    m_definitionOffer->setGeometry(16, pageGeometry.height() - 12 - 39, 645, 39);
    QLabel *definitionQuestion =
            label(m_definitionOffer, "Label83",
                  u"Попробуешь написать, какие прилагательные называются качественными?"_s)
                    .at(12, 12);
    QPushButton *definitionYes = button(m_definitionOffer, "Button50", u"Да"_s);
    placeRightOf(definitionYes, definitionQuestion);

    // "Нет" hides the panel as a whole and leaves the question and both answers visible in it, so
    // they are there again when the next run ends.
    connect(understoodNo, &QAbstractButton::clicked, this, &QualitativeLesson::comparativeOnceMore);
    // Copies the local pointers into the lambda, since it runs after this function has returned.
    // The widgets themselves live on in the panel.
    reveal(understoodYes, [=] {
        lesson::hide({understoodYes, understoodNo, understoodQuestion});
        lesson::show({moreInLaterLesson, afterComparative});
    });
    reveal(afterComparative, [this] {
        lesson::show({m_definitionOffer});
        lesson::hide({m_understoodPanel});
    });
    offerDefinition(definitionYes);
}

// Serves the first run and each repeat alike. It shows the panel with just the example row and its
// "Дальше", whatever an earlier run has left open.
void QualitativeLesson::startComparative()
{
    lesson::hide({m_comparativeYes});
    lesson::show({m_comparativePanel, m_comparativeNext});
    m_examplesPrompt->setText(examplesFollow);
    // as_const keeps the loop from detaching the shared list and copying its rows. On the first
    // run this hides the labels and fields left visible when built, on a repeat those that right
    // answers have opened.
    for (const CheckedRow &row : std::as_const(m_rows)) {
        lesson::hide(row.shown);
        row.focused->hide();
    }
}

// Goes back to the point where the second "Да" waits beside the prompt. The rows needn't be
// touched here, as startComparative hides them again when that button is clicked.
void QualitativeLesson::comparativeOnceMore()
{
    lesson::show({m_comparativeYes, m_examplesPrompt});
    m_examplesPrompt->setText(toTheExamples);
    lesson::hide({m_comparativePanel, m_understoodPanel});
}

} // namespace classes
