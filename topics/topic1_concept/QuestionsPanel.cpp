// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel1, the lesson panel: every label, field and button in reading order,
// each part with the step that checks it. Only the opening lines and the
// first question are visible at start; each right answer reveals the next part.

#include "ConceptWindow.h"

#include "DefinitionPage.h"
#include "QuestionRows.h"
#include "controls/Controls.h"
#include "controls/Placement.h"
#include "steps/AutoAdvance.h"
#include "steps/CheckStep.h"
#include "steps/CheckedRows.h"
#include "steps/Effects.h"
#include "steps/Page.h"
#include "steps/Reveal.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

// Lays out the lesson panel and links its exercises into a chain of handlers. buildQuestionsPanel
// makes the panel, then calls one builder for each part, leaving hidden what a later step reveals.
// Lists such as m_rulePart and m_countPart carry a part's widgets to the step that shows them. The
// handlers capture this and read those lists when they run, so a builder can refer to a part that
// the next builder fills in. Positions work the other way: they are read at once from widgets
// already placed, so the order of statements inside a builder matters.
const QColor paleGreen{0xDC, 0xFF, 0xB9}; // the fields of the belonging questions
const QColor lavender{0xF9, 0xF2, 0xFF};  // the list field and the rule

constexpr int left = 16;
constexpr int answerWidth = 64; // a question such as "какие?"

// Besides being an accepted answer, this string gives the length at which the definition's first
// field passes the focus on. The swapped form has the same 12 characters, so either order fills
// the field to that length.
const QString namedQuestions = u"какой?, чей?"_s;
const QString namedQuestionsSwapped = u"чей?, какой?"_s;

// Used both for the label's text and for measuring the column, so the two cannot drift apart. The
// run of blanks is sized for a field of answerWidth, and buildQuestionRows later finds it again by
// the noun in front of it.
QString sentenceOf(const notion::QuestionRowData &row)
{
    return row.noun.toString() + gapFor(look::lessonFont(), answerWidth) +
            row.adjective.toString() + u'.';
}

// The widest sentence of a column, so that the column's buttons line up.
int widestSentence(int column)
{
    // The same font sizes the gap inside the sentence; measuring with another one would put the
    // buttons at the wrong distance.
    const QFontMetrics metrics(look::lessonFont());
    // The table holds the whole left column first and then the right one, so column 1 starts
    // rowsPerColumn entries in. Reordering the table moves sentences between columns.
    const auto first =
            std::begin(notion::questionRows) + std::ptrdiff_t{column} * notion::rowsPerColumn;
    int widest = 0;
    for (auto row = first; row != first + notion::rowsPerColumn; ++row)
        widest = std::max(widest, metrics.horizontalAdvance(sentenceOf(*row)));
    return widest;
}

// A button just right of the field it checks.
void beside(const QWidget *field, QWidget *button)
{
    // QRect::right() is the last pixel inside the field, so adding 9 leaves 8 free pixels. A field
    // at x 16 and 373 wide ends at pixel 388, and its button starts at 397. The field must have
    // its final place before this runs.
    button->move(field->geometry().right() + 9, centredOn(field, button));
}

// The rule is set on two lines broken before "или", so that both gaps for
// the highlighted words lie on its second line.
int twoLineWidth(const QString &text, const QString &secondLineStart)
{
    // The text must contain secondLineStart. If it did not, indexOf would give -1, left and mid
    // would both return the whole text, and the result would be the width of one long line.
    const QFontMetrics metrics(look::lessonFont());
    const qsizetype secondLine = text.indexOf(secondLineStart);
    // The blank before the break is trimmed because it takes no room at the end of a wrapped line.
    // The wider of the two lines decides, so neither has to break again.
    return std::max(metrics.horizontalAdvance(text.left(secondLine).trimmed()),
                    metrics.horizontalAdvance(text.mid(secondLine))) +
            2;
}

} // namespace

void ConceptWindow::buildQuestionsPanel()
{
    // Kept in a member because the last step, in buildDefinition, passes this panel to open when
    // the definition page replaces it.
    m_lessonPanel = panel(this, "Panel1", look::infoTip).at(23, 14).size(691, 599);
    LessonPanel *page = m_lessonPanel;

    label(page, "Label1",
          u"Существуют  слова,  которые  обозначают  признак  предмета или принадлежность. "
          u"Эти слова можно найти по вопросам, на которые они отвечают."_s)
            .at(left, 10)
            .wrap(659);
    // Kept in a member, like the reminder next to it, because both are hidden once the last of the
    // sentences has been answered.
    m_readAndWrite = label(page, "Label2",
                           u"Эх! Знать бы, какие это вопросы! Сейчас выясним. Читай предложение, "
                           u"пиши вопрос."_s)
                             .at(left, 44)
                             .wrap(340);
    // Its x comes from the right edge of the instruction, which therefore has to be placed and
    // wrapped first.
    m_questionMarkReminder = label(page, "Label12", u"Не забудь поставить вопросительный знак."_s)
                                     .at(m_readAndWrite->geometry().right() + 21, 44)
                                     .colour(Qt::red);

    // The rows are built first but wired last. The checkRows call below reads m_listField,
    // m_forwardCheck and the list's labels as it is made, and these are set in buildQuestionList,
    // so it cannot move up to this line.
    const QList<CheckedRow> questionRows = buildQuestionRows(page);
    buildQuestionList(page);
    buildRule(page);
    buildQuestionCount(page);
    buildNamedQuestions(page);
    buildDefinition(page);

    // Each right question reveals the next sentence; the last one, the list.
    checkRows(questionRows,
              {.message = Message::SomethingWrong, .reaction = Reaction::BoxClearRefocus},
              {.effects =
                       [this] {
                           // The lesson:: prefix is needed: inside a member function of a window,
                           // plain hide would find QWidget::hide, which takes no list.
                           lesson::hide({m_readAndWrite, m_questionMarkReminder});
                       },
               .shown = {m_listInstruction, m_listRules, m_listRulesLetter, m_forwardCheck},
               .focused = m_listField});
}

// Q1 to Q8: the eight sentences in two columns, each with its field in the
// gap before the adjective and its button right of the column. The feature
// questions on the left are yellow, the belonging questions green.
QList<CheckedRow> ConceptWindow::buildQuestionRows(QWidget *page)
{
    QList<CheckedRow> checked;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const notion::QuestionRowData &data = notion::questionRows[i];
        QuestionRow &row = m_rows[i];
        // Whole division picks the column and the remainder picks the row. With four rows to a
        // column, i = 5 gives column 1 and row 1, so the sentence stands at x 352, y 84 + 28 =
        // 112.
        const int column = int(i) / notion::rowsPerColumn;
        const int columnLeft = column == 0 ? left : 352;
        const int top = 84 + 28 * (int(i) % notion::rowsPerColumn);
        // Stored in the row because the handler of m_backwardCheck sets this colour on the field
        // again.
        row.fieldColour = column == 0 ? QColor(Qt::yellow) : paleGreen;

        // The sentence comes before its field for two reasons: the field is placed by the
        // sentence's gap, and Qt stacks a later sibling on top, so the field lies over the label.
        row.sentence = label(page, data.sentenceName, sentenceOf(data)).at(columnLeft, top);
        row.field = edit(page, data.fieldName, answerWidth).background(row.fieldColour);
        placeInGap(row.sentence, data.noun.toString(), row.field);
        row.check = button(page, data.buttonName, u"Проверить"_s);
        // The x depends on the widest sentence of the column, not on this one, while the y follows
        // the field. The move therefore has to come after placeInGap has settled the field.
        row.check->move(columnLeft + widestSentence(column) + 12, centredOn(row.field, row.check));
        // A copy of the adjective laid exactly over the one in the sentence. It stays hidden
        // through the questions and appears when the backward list is right.
        row.answer = wordOver(row.sentence, data.answerName, data.adjective.toString())
                             .colour(column == 0 ? QColor(Qt::yellow) : look::lime)
                             .background(Qt::black)
                             .hidden();
        // Row 0 is left visible as the starting point; the others wait for the row before them to
        // be answered.
        if (i > 0)
            lesson::hide({row.sentence, row.field, row.check});
        // The field is given as the focused widget and not under shown, in the same way as
        // m_listField is handed to the final step.
        checked.append({.shown = {row.sentence, row.check},
                        .check = row.check,
                        .answers = {{row.field, {data.question.toString()}}},
                        .focused = row.field,
                        .message = data.wrong});
    }
    return checked;
}

// L1, the list in lesson order; M, recited with eyes closed; L2, written
// backwards with the answers blacked out.
void ConceptWindow::buildQuestionList(QWidget *page)
{
    m_listInstruction = label(page, "Label11", u"Выпиши по порядку вопросы к этим словам."_s)
                                .at(left, 198)
                                .hidden();
    m_listRules = label(page, "Label13",
                        u"Пиши строчными буквами, через запятую. Точку в конце ставить не "
                        u"надо."_s)
                          .at(left, 214)
                          .colour(Qt::red)
                          .hidden();
    // One black letter inside the red line.
    const QString rules = m_listRules->text();
    // The inner search finds where "строчными" starts and the outer one looks for "ы" from there.
    // In this text the word starts at index 5 and the letter is at 11, so one character at 11 is
    // covered. Rewording the rules must keep that word.
    m_listRulesLetter =
            wordOver(m_listRules, "Label27", rules.indexOf(u'ы', rules.indexOf(u"строчными"_s)), 1)
                    .background(look::infoTip)
                    .hidden();
    // One field serves both lists; what changes between them is the button that checks it.
    m_listField = edit(page, "Edit9", 373).at(left, 234).background(lavender).hidden();
    m_forwardCheck = button(page, "Button9", u"Проверить"_s).hidden();
    beside(m_listField, m_forwardCheck);
    // Takes the very spot of m_forwardCheck, so beside must have moved that button already, and
    // the two must not be visible together.
    m_backwardCheck = button(page, "Button11", u"Проверить"_s)
                              .at(m_forwardCheck->x(), m_forwardCheck->y())
                              .hidden();

    m_recitePrompt = label(page, "Label14", u"Зажмурься и проговори эти вопросы. Все названы?"_s)
                             .at(left, 268)
                             .colour(Qt::blue)
                             .hidden();
    m_recited = button(page, "Button10", u"Да"_s).hidden();
    placeAfterText(m_recitePrompt, m_recited, 12);

    check(m_forwardCheck,
          {{m_listField, {u"какой?, какая?, какое?, какие?, чей?, чья?, чьё?, чьи?"_s}}},
          {.message = Message::QuestionMarkForgotten}, [this] {
              lesson::show({m_recitePrompt, m_recited});
              // Frees the spot for m_backwardCheck, which stands at the same coordinates.
              lesson::hide({m_forwardCheck});
          });
    reveal(m_recited, [this] { writeListBackwards(); });
    // The accepted text is the forward list read from its end, so a change to one string has to be
    // mirrored in the other.
    check(m_backwardCheck,
          {{m_listField, {u"чьи?, чьё?, чья?, чей?, какие?, какое?, какая?, какой?"_s}}},
          {.message = Message::SomethingWrong}, [this] {
              // m_rulePart is still empty when this handler is connected, since buildRule runs
              // afterwards. Reading the member at the time of the click is what makes this work.
              lesson::show(m_rulePart);
              lesson::hide({m_backwardCheck});
              for (const QuestionRow &row : m_rows)
                  look::setBackground(row.field, row.fieldColour);
              for (const QuestionRow &row : m_rows)
                  row.answer->show();
          });
}

// N, the rule read, with its three key words laid over it.
void ConceptWindow::buildRule(QWidget *page)
{
    // The two runs of blanks are room for words laid over the rule as separate labels. The pieces
    // "или" and "называется" are also used to find those gaps, so they must stay in the text
    // exactly as they are searched for.
    const QString text = u"Часть речи, которая обозначает признак предмета или"
                         u"                               , называется"
                         u"                             ."_s;
    // The width has to be fixed before anything is laid over the rule, because the line break
    // decides where the gaps fall.
    QLabel *rule = label(page, "Label15", text)
                           .at(left, 298)
                           .background(lavender)
                           .wrap(twoLineWidth(text, u"или"_s))
                           .hidden();
    QLabel *feature = wordOver(rule, "Label17", u"признак"_s)
                              .colour(Qt::yellow)
                              .background(Qt::black)
                              .hidden();
    // Unlike "признак", which covers a word already in the rule, this word is missing from the
    // text and fills a gap; "прилагательным" does the same after "называется".
    QLabel *belonging = label(page, "Label18", u"принадлежность"_s)
                                .colour(look::lime)
                                .background(Qt::black)
                                .hidden();
    placeInGap(rule, u"или"_s, belonging);
    QLabel *name = label(page, "Label16", u"прилагательным"_s)
                           .colour(Qt::red)
                           .background(lavender)
                           .hidden();
    placeInGap(rule, u"называется"_s, name);
    m_ruleRead = button(page, "Button12", u"Дальше"_s)
                         .at(rule->geometry().right() + 13, rule->y())
                         .hidden();
    // The labels are locals, so this list is how the handler of m_backwardCheck reaches them.
    m_rulePart = {rule, name, feature, belonging, m_ruleRead};

    // m_countField and m_countPart are set by the next builder; the lambda goes through this, so
    // it sees their values at the time of the click.
    reveal(m_ruleRead, [this] { handOn(m_ruleRead, m_countField, m_countPart); });
}

// C, how many questions there are.
void ConceptWindow::buildQuestionCount(QWidget *page)
{
    QLabel *question = label(page, "Label20",
                             u"Дальше надо назвать вопросы, которые определяют принадлежность "
                             u"слова к прилагательным. Сколько таких вопросов?"_s)
                               .at(left, 336)
                               .wrap(520)
                               .hidden();
    // Fields without a colour of their own are white, not the panel's yellow.
    m_countField = edit(page, "Edit10", 17).hidden();
    // The field follows the end of the question's text, and its button then follows the field, so
    // these placements cannot be swapped.
    placeAfterText(question, m_countField, 8);
    m_countCheck = button(page, "Button20", u"Проверить"_s).hidden();
    beside(m_countField, m_countCheck);
    m_countPart = {question, m_countField, m_countCheck};

    // The expected number matches the eight questions of the list written earlier.
    check(m_countCheck, {{m_countField, {u"8"_s}}},
          {.message = Message::OnceMore, .reaction = Reaction::BoxClearRefocus},
          [this] { handOn(m_countCheck, m_namedField, m_namedPart); });
}

// T, the two questions that are named.
void ConceptWindow::buildNamedQuestions(QWidget *page)
{
    QLabel *masculineOnly =
            label(page, "Label21",
                  u"Все вопросы называть не хочется! Договорились называть только вопросы, "
                  u"относящиеся к прилагательным мужского рода. "_s)
                    .at(left, 372)
                    .wrap(600)
                    .hidden();
    QLabel *prompt =
            label(page, "Label22", u"Напиши эти вопросы через запятую без точки в конце."_s)
                    .at(left, 406)
                    .hidden();
    m_namedField = edit(page, "Edit11", 100).hidden();
    placeAfterText(prompt, m_namedField, 8);
    m_namedCheck = button(page, "Button21", u"Проверить"_s).hidden();
    beside(m_namedField, m_namedCheck);
    // Left out of m_namedPart on purpose of order: it belongs to the part revealed after this one.
    // QRect::bottom() is the last pixel inside the field, so adding 5 leaves 4 free pixels under
    // it.
    m_namedHint = label(page, "Label19", u"Два пишем - шесть в уме!"_s)
                          .at(m_namedField->x(), m_namedField->geometry().bottom() + 5)
                          .colour(look::green)
                          .hidden();
    m_namedPart = {masculineOnly, prompt, m_namedField, m_namedCheck};

    // Either order is accepted, with a small or a capital first letter, which makes four strings.
    // The definition's field lists just the two small-letter forms, since there the words stand in
    // mid-sentence.
    check(m_namedCheck,
          {{m_namedField,
            {namedQuestions, namedQuestionsSwapped, u"Какой?, чей?"_s, u"Чей?, какой?"_s}}},
          {.message = Message::SomethingWrong},
          [this] { handOn(m_namedCheck, m_definitionQuestions, m_definitionPart); });
}

// D, the definition completed; Y, off to write it from memory.
void ConceptWindow::buildDefinition(QWidget *page)
{
    QLabel *intro = label(page, "Label23", u"Теперь можем дать определение для прилагательного."_s)
                            .at(left, 452)
                            .hidden();
    QLabel *definitionWord = wordOver(intro, "Label28", u"определение"_s)
                                     .colour(Qt::red)
                                     .background(look::infoTip)
                                     .hidden();
    QLabel *adjectiveWord = wordOver(intro, "Label29", u"прилагательного"_s)
                                    .colour(Qt::red)
                                    .background(look::infoTip)
                                    .hidden();

    // Used twice, to build the line and to find the gap behind it, so both uses stay in step when
    // the wording changes.
    const QString definitionStart =
            u"Прилагательным называется часть речи, которая отвечает на вопросы"_s;
    // Sets the gap and the field alike; with two different numbers the field would cover text or
    // leave a hole.
    constexpr int questionsWidth = 96; // "какой?, чей?"
    QLabel *firstLine =
            label(page, "Label24", definitionStart + gapFor(look::lessonFont(), questionsWidth))
                    .at(left, 478)
                    .colour(Qt::red)
                    .hidden();
    m_definitionQuestions = edit(page, "Edit12", questionsWidth).colour(Qt::red).hidden();
    placeInGap(firstLine, definitionStart, m_definitionQuestions);
    // The blank at the end of the text is the space before the field, which is why the field is
    // placed with a distance of 0.
    QLabel *secondLine =
            label(page, "Label25", u"и обозначает "_s).at(left, 504).colour(Qt::red).hidden();
    m_definitionEnd = edit(page, "Edit13", 277).colour(Qt::red).hidden();
    placeAfterText(secondLine, m_definitionEnd, 0);
    m_definitionCheck = button(page, "Button22", u"Проверить"_s).hidden();
    beside(m_definitionEnd, m_definitionCheck);
    // The hint under the named questions comes with the definition.
    m_definitionPart = {m_namedHint,
                        intro,
                        firstLine,
                        secondLine,
                        definitionWord,
                        adjectiveWord,
                        m_definitionQuestions,
                        m_definitionEnd,
                        m_definitionCheck};

    // This prompt and its button stay out of m_definitionPart, because they appear only once the
    // definition has been checked.
    m_rememberedPrompt = label(page, "Label26", u"Запомниилось?"_s).at(left, 540).hidden();
    m_remembered = button(page, "Button23", u"Да"_s).hidden();
    placeAfterText(m_rememberedPrompt, m_remembered, 12);

    // The focus moves on at 12 characters, the length of "какой?, чей?".
    autoAdvance(m_definitionQuestions, int(namedQuestions.size()), m_definitionEnd);
    // Both fields are checked by the one button. The ending is expected with its full stop, unlike
    // the earlier lists, and the message on a wrong answer points to that.
    check(m_definitionCheck,
          {{m_definitionQuestions, {namedQuestions, namedQuestionsSwapped}},
           {m_definitionEnd, {u"признак предмета или принадлежность."_s}}},
          {.message = Message::FullStopForgotten}, [this] {
              // The focus follows to "Да", rather than to the first field.
              handOn(m_definitionCheck, m_remembered, {m_rememberedPrompt});
          });
    reveal(m_remembered, [this] { open(m_definitionPage, Opening::Replacing, m_lessonPanel); });
}
