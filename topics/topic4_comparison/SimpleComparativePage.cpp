// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel1, the simple comparative: the examples, the adjectives that can form
// it, eight forms typed one after another, their class and the suffixes.

#include "Pages.h"

#include "controls/Placement.h"
#include "controls/ReadTogether.h"
#include "steps/CheckStep.h"
#include "steps/CheckedRows.h"
#include "steps/Reveal.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace comparison {

namespace {

// The third value is the state the check wants, so a box marked false must be left empty. Boxes
// fill downwards: the first three entries form the left column.
constexpr Adjective adjectives[12] = {
        {"CheckBox1", u"низкий", true},         {"CheckBox2", u"оловянный", false},
        {"CheckBox3", u"свободный", true},      {"CheckBox4", u"белый", true},
        {"CheckBox5", u"близкий", true},        {"CheckBox6", u"папин", false},
        {"CheckBox7", u"металлический", false}, {"CheckBox8", u"интересный", true},
        {"CheckBox9", u"умный", true},          {"CheckBox10", u"новый", true},
        {"CheckBox11", u"зимний", false},       {"CheckBox12", u"молодой", true},
};

// The eight forms, each row with its check button and the forms it accepts;
// rows 1 to 4 on the left, 5 to 8 on the right.
struct FormStep {
    // Unlike in the compound comparative, the text here is only shown; the answers are written out
    // in accepted, because these forms cannot be built from the adjective by adding a word.
    FormRowData row;
    const char *check;
    // More than one entry where the form has two endings, as "новее" and "новей".
    QStringList accepted;
};

// clang-format off
const FormStep formSteps[8] = {
        {{"Label8", u"низкий ->", "Edit1"}, "Button4", {u"ниже"_s}},
        {{"Label9", u"свободный ->", "Edit2"}, "Button5", {u"свободнее"_s}},
        {{"Label10", u"белый ->", "Edit3"}, "Button6", {u"белее"_s}},
        {{"Label11", u"глубокий ->", "Edit4"}, "Button7", {u"глубже"_s}},
        {{"Label12", u"интересный ->", "Edit5"}, "Button8", {u"интереснее"_s, u"интересней"_s}},
        {{"Label13", u"ранний ->", "Edit6"}, "Button9", {u"раньше"_s}},
        {{"Label14", u"новый ->", "Edit7"}, "Button10", {u"новее"_s, u"новей"_s}},
        {{"Label15", u"молодой ->", "Edit8"}, "Button11", {u"моложе"_s}},
};
// clang-format on

constexpr int rowsPerColumn = 4;
constexpr int secondColumn = 340;
constexpr int formWidth = 84;

// The title, the rule and the two examples: the adjectives on the left,
// their forms beside them.
struct Examples {
    QAbstractButton *examplesYes;
    QLabel *adjectives, *forms;
    QAbstractButton *afterExamples;
};

Examples layExamples(QWidget *page)
{
    pageTitle(page, "Label1", u"Форма простой сравнительной степени."_s);
    // Wrapped at 480 from x 16, the text ends by 496, clear of the warning picture, which starts
    // at 526.
    label(page, "Label2",
          u"Она указывает. что качество в предмете проявляется в большей или меньшей степени."_s)
            .at(margin, 34)
            .wrap(480);
    Examples s{};
    s.examplesYes =
            question(page, "Label3", u"К примерам обратимся?"_s, "Button1", u"Да"_s, {margin, 74});
    // The width is that of the longer of the two examples, so the text breaks between them and
    // each adjective gets a line of its own.
    s.adjectives = label(page, "Label4", u"твёрдый -> нежный  -> "_s)
                           .at(margin, 104)
                           .wrap(twoLineWidth(u"твёрдый -> "_s, u"нежный  -> "_s))
                           .hidden();
    // Broken into two lines in the same way, and set at the same height as the adjectives, so
    // "твёрже" stands beside "твёрдый" and "нежнее" beside "нежный". Both labels must keep the
    // same number of lines.
    s.forms = label(page, "Label5", u"твёрже нежнее"_s)
                      .colour(look::fuchsia)
                      .wrap(twoLineWidth(u"твёрже"_s, u"нежнее"_s))
                      .hidden();
    s.forms->move(s.adjectives->geometry().right() + 4, s.adjectives->y());
    readBesideLines(s.adjectives, {s.forms}); // "твёрдый -> твёрже", then "нежный -> нежнее"
    // Placed after the forms, since its position comes from their right edge.
    s.afterExamples = button(page, "Button2", u"Дальше"_s).hidden();
    s.afterExamples->move(s.forms->geometry().right() + 24, s.adjectives->y());
    return s;
}

// Which adjectives can form it.
struct Ticks {
    QLabel *prompt;
    QList<BoxState> boxes;
    QAbstractButton *check;
};

Ticks layTicks(QWidget *page)
{
    Ticks s{};
    s.prompt = label(page, "Label6",
                     u"Отметь прилагательные у которых возможна форма простой "
                     u"сравнительной степени:"_s)
                       .at(margin, 144)
                       .hidden();
    // The rows lie at 164, 184 and 204, so the check button at 184 is level with the middle one.
    s.boxes = boxGrid(page, adjectives, {margin, 164}, 3, 140);
    s.check = button(page, "Button3", u"Проверить"_s).at(590, 184).hidden();
    return s;
}

// The eight forms, in two columns, each row with its check button.
struct Forms {
    QLabel *prompt;
    QList<FormRow> rows;
    QList<QAbstractButton *> checks;
};

Forms layForms(QWidget *page)
{
    Forms s{};
    s.prompt = label(page, "Label7", u"Образуй форму простой сравнительнуой степени:"_s)
                       .at(margin, 232)
                       .hidden();
    // Rows are 28 apart: 256, 284, 312 and 340. The class question at 376 follows the last of
    // them, so a fifth row in a column, at 368, would run into it.
    constexpr int firstRow = 256;
    QList<FormRowData> rowData;
    // formRows() wants the row data side by side in memory, while formSteps holds it mixed with
    // buttons and answers; hence this copy.
    for (const FormStep &step : formSteps)
        rowData.append(step.row);
    // The span only points into rowData, so the list must not change while the span is in use.
    const std::span<const FormRowData> all(rowData);
    // The first four and the last four cover the eight rows exactly once. The left ones go in
    // first, so rows[i] still belongs to formSteps[i]; the buttons and the answers rely on that
    // index.
    s.rows = formRows(page, all.first(rowsPerColumn), {margin, firstRow}, formWidth, look::fuchsia);
    s.rows += formRows(page, all.last(rowsPerColumn), {secondColumn, firstRow}, formWidth,
                       look::fuchsia);
    // Each button is placed from its own field, so it follows the width of its column's labels.
    for (int i = 0; i < 8; ++i) {
        QAbstractButton *b = button(page, formSteps[i].check, u"Проверить"_s).hidden();
        placeRightOf(b, s.rows[i].field, 9);
        s.checks.append(b);
    }
    return s;
}

// Their class, the rules and the way on.
struct ClassAndRules {
    QLabel *question;
    QComboBox *list;
    QAbstractButton *check;
    QLabel *classRule, *rememberQuestion;
    QAbstractButton *rememberYes;
    QLabel *suffixRule;
    QAbstractButton *onward;
};

ClassAndRules layClassAndRules(QWidget *page)
{
    ClassAndRules s{};
    s.question = label(page, "Label16", u"К какому разряду принадлежат эти прилагательные?"_s)
                         .at(margin, 376)
                         .hidden();
    s.list = choice(page, "ComboBox1", {u"притяжательные"_s, u"относительные"_s, u"качественные"_s},
                    u"  выбери разряд"_s, 180)
                     .at(margin, 394)
                     .colour(purple)
                     .hidden();
    s.check = button(page, "Button12", u"Проверить"_s).at(margin, 420).hidden();
    s.classRule = label(page, "Label17",
                        u"Сравнительная степень возможна только у качественных "
                        u"прилагательных."_s)
                          .at(margin, 454)
                          .colour(look::fuchsia)
                          .hidden();
    // Shares the height 480 with the suffix rule below. The two must never be shown together, so
    // the handler of "Да" hides this question before it shows the rule.
    s.rememberQuestion = label(page, "Label18", u"Запомнишь?"_s).at(margin, 480).hidden();
    s.rememberYes = button(page, "Button13", u"Да"_s).hidden();
    placeAfterText(s.rememberQuestion, s.rememberYes, 12);
    s.suffixRule = label(page, "Label19",
                         u"Простая сравнительная форма образуется с помощью суффиксов -е-, "
                         u"-ее-/-ей-, -ше-/-же-."_s)
                           .at(margin, 480)
                           .colour(look::green)
                           .hidden();
    // Placed from the page's size, which gives 606, 496 on a page of 697 by 537.
    s.onward = button(page, "Button14", u"Дальше"_s)
                       .at(page->width() - margin - 75, page->height() - margin - 25)
                       .hidden();
    return s;
}

// Each form row shows the next one; the last shows the class question.
void formRowSteps(QWidget *teasing, const Forms &forms, const ClassAndRules &after)
{
    // One entry per form: the controls that appear with the row, the button that checks it and the
    // answers its field accepts. Row 0 is put on view by the handler of the tick check, and a
    // right answer in row 7 brings on the class question.
    QList<CheckedRow> rows;
    for (int i = 0; i < 8; ++i) {
        rows.append({.shown = {forms.rows[i].label, forms.rows[i].field, forms.checks[i]},
                     .check = forms.checks[i],
                     .answers = {{forms.rows[i].field, formSteps[i].accepted}}});
    }
    // A wrong form has its own message and a different reaction from the ticks and the class
    // question, though the picture is the same.
    checkRows(rows,
              {.message = Message::NobodySaysSo,
               .reaction = Reaction::PictureBoxClearRefocus,
               .picture = teasing},
              {.shown = {after.question, after.list, after.check}},
              UnfocusedRows::FocusLeftNowhere);
}

} // namespace

// The steps, in lesson order. The focus never follows a right answer: the
// pupil clicks into the next field.
void buildSimpleComparative(Page *page)
{
    // Made once and handed to every check on the page, so all the warnings share one picture.
    QWidget *teasing = wrongAnswerPicture(page, "Panel2", "Image1");
    const Examples examples = layExamples(page);
    const Ticks ticks = layTicks(page);
    const Forms forms = layForms(page);
    const ClassAndRules rules = layClassAndRules(page);

    // The handlers run long after this function has returned. They capture by value, so each keeps
    // its own copy of the struct with the pointers to the controls.
    reveal(examples.examplesYes, [=] {
        lesson::show({examples.adjectives, examples.forms});
        hideWithoutPassingFocus({examples.examplesYes});
        lesson::show({examples.afterExamples});
    });
    reveal(examples.afterExamples, [=] {
        lesson::show(QList<QWidget *>{ticks.prompt} + boxesOf(ticks.boxes));
        hideWithoutPassingFocus({examples.afterExamples});
        lesson::show({ticks.check});
    });
    // All the boxes are judged together by one button: the eight marked true have to be ticked and
    // the other four left empty.
    checkBoxes(ticks.check, ticks.boxes,
               {.message = Message::SomethingWrong,
                .reaction = Reaction::PictureBox,
                .picture = teasing},
               [=] {
                   hideWithoutPassingFocus({ticks.check});
                   // Only the first row is opened here; from there the rows open one another
                   // through formRowSteps().
                   lesson::show({forms.prompt, forms.rows[0].label, forms.rows[0].field,
                                 forms.checks[0]});
               });
    formRowSteps(teasing, forms, rules);
    // The text must be the same as the entry given to ComboBox1, where it stands third.
    check(rules.check, {{rules.list, {u"качественные"_s}}},
          {.message = Message::ThinkAgain, .reaction = Reaction::PictureBox, .picture = teasing},
          [=] {
              hideWithoutPassingFocus({rules.check});
              lesson::show({rules.classRule, rules.rememberQuestion, rules.rememberYes});
          });
    reveal(rules.rememberYes, [=] {
        hideWithoutPassingFocus({rules.rememberQuestion, rules.rememberYes});
        lesson::show({rules.suffixRule, rules.onward});
    });
    // The onward button stays hidden until "Да" is pressed, so the page cannot be finished before
    // the last rule is on view.
    page->finishOn(rules.onward);
}

} // namespace comparison
