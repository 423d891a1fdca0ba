// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel5, the block on one Н: rule 1 (the suffixes -ин-, -ан-, -ян-) with
// three adjectives to form, its exceptions and the riddle that keeps them in
// mind; rule 2 (no suffix) with its examples. All of it fits in the short
// window; its last "Дальше" opens the second block.

#include "RulesBlocks.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "controls/TeasingFrame.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"
#include "steps/WarningBox.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace nn;

namespace {

// The views in these rows point at string literals, which live as long as the program. The order
// is the order in which the pupil meets the rows.
const QList<WordRow> suffixRows = {
        {"Label4", u"гусь ->", "Edit1", "Button1", u"гусиный"},
        {"Label5", u"кожа ->", "Edit2", "Button2", u"кожаный"},
        {"Label6", u"кость ->", "Edit3", "Button3", u"костяной"},
};

const QColor lightBlue{0xDD, 0xEE, 0xFF};

// An example of rule 2, a word of one line of coloured words.
struct Example {
    const char *name;
    QStringView text;
    QColor colour;
};

// What the steps of the block reach, section by section.
struct SuffixRule {
    QPushButton *read;
    QList<QWidget *> headings; // over the nouns and the adjectives
    QList<CheckedRow> rows;
};

struct Exceptions {
    QList<QWidget *> shown;
    QPushButton *read;
};

struct Riddle {
    QList<QWidget *> shown; // with the answer field
    QLineEdit *answer;
    QPushButton *check;
};

struct NoSuffixRule {
    QList<QWidget *> shown; // with "Да"
    QLabel *question;
    QPushButton *examplesYes;
    QList<QWidget *> examples;
    QPushButton *done;
};

QLabel *underlinedHeading(QWidget *block, const char *name, const QString &text,
                          const QColor &colour, int left)
{
    QLabel *heading = label(block, name, text).colour(colour).at(left, 50).hidden();
    underline(heading);
    return heading;
}

// Rule 1, visible from the start, and the three nouns under their column headings.
SuffixRule laySuffixRule(QWidget *block)
{
    label(block, "Label37", u"Пишется Н, если:"_s).font(13).colour(Qt::red).at(textLeft, 6);
    QLabel *number = label(block, "Label38", u"1. "_s).colour(Qt::red).at(textLeft, 28);
    QLabel *rule = label(block, "Label1",
                         u"прилагательное образовано с помощью суффиксов -ин-, -ан-, -ян-.  "_s)
                           .colour(look::maroon);
    continueLine(rule, number);
    SuffixRule s{button(block, "Button20", u"Дальше"_s), {}, {}};
    placeRightOfText(s.read, rule, rule->text(), 4);
    s.headings = {
            underlinedHeading(block, "Label2", u"Существительное:"_s, Qt::blue, rowIndent),
            underlinedHeading(block, "Label3", u"Прилагательное:"_s, look::fuchsia, fieldLeft)};
    s.rows = layRows(block, suffixRows, 68, Qt::black, Qt::black);
    return s;
}

// The exceptions, beside the nouns.
Exceptions layExceptions(QWidget *block)
{
    QLabel *heading = underlinedHeading(block, "Label7", u"Исключения:"_s, Qt::red, sideColumnLeft);
    QLabel *words = label(block, "Label8", u"стеклянный\nдеревянный\nоловянный"_s)
                            .colour(Qt::red)
                            .at(sideColumnLeft, 68)
                            .hidden();
    Exceptions s{{heading, words}, button(block, "Button4", u"Дальше"_s).hidden()};
    placeRightOf(s.read, words, 16);
    return s;
}

// The riddle that holds the exceptions, and its answer.
Riddle layRiddle(QWidget *block)
{
    QLabel *intro = label(block, "Label9", u"Эти исключения можно запомнить по загадке: "_s)
                            .at(textLeft, 142)
                            .hidden();
    QLabel *riddle =
            label(block, "Label10", u"Поля стеклянные,\nМежи деревянные,\nРучки оловянные."_s)
                    .colour(look::green)
                    .at(rowIndent, intro->geometry().bottom() + 4)
                    .hidden();
    QLabel *answerLabel = label(block, "Label11", u"Ответ:"_s).at(220, 0).hidden();
    Riddle s{{}, edit(block, "Edit4", 90).colour(look::green).hidden(), nullptr};
    s.answer->move(answerLabel->geometry().right() + 8,
                   riddle->y() + (riddle->height() - s.answer->height()) / 2);
    centreOnLine(answerLabel, s.answer);
    s.check = button(block, "Button5", u"Проверить"_s).hidden();
    placeRightOf(s.check, s.answer, buttonGap);
    s.shown = {intro, riddle, answerLabel, s.check};
    return s;
}

// Rule 2, under a red line, with the question about the examples and the
// examples themselves.
NoSuffixRule layNoSuffixRule(QWidget *block)
{
    const SecondRule rule = laySecondRule(block, {"Panel3", "Label39", "Label12"}, 208,
                                          u"в прилагательном нет суффикса. "_s);
    NoSuffixRule s{};
    s.question = label(block, "Label13", u"К примерам обратимся?"_s).hidden();
    continueLine(s.question, rule.text);
    s.examplesYes = button(block, "Button6", u"Да"_s).hidden();
    placeRightOfText(s.examplesYes, s.question, s.question->text(), 12);
    s.shown = {rule.line, rule.number, rule.text, s.question};

    const Example exampleWords[] = {
            {"Label14", u"юный,", Qt::black},
            {"Label15", u"румяный,", Qt::red},
            {"Label16", u"зеленый,", look::green},
            {"Label17", u"синий,", Qt::blue},
            {"Label33", u"багряный, пьяный, пряный, рдяный, свиной.", Qt::black},
    };
    QLabel *previous = nullptr;
    for (const Example &e : exampleWords) {
        QLabel *word = label(block, e.name, e.text.toString())
                               .colour(e.colour)
                               .at(rowIndent, 240)
                               .hidden();
        if (previous)
            continueLine(word, previous);
        s.examples.append(word);
        previous = word;
    }
    look::setBackground(s.examples.first(), lightBlue);
    s.done = button(block, "Button7", u"Дальше"_s).hidden();
    placeRightOfText(s.done, previous, previous->text(), 12);
    return s;
}

} // namespace

namespace nn {

OneNBlock layOneNBlock(QWidget *backdrop)
{
    LessonPanel *block =
            panel(backdrop, "Panel5", look::infoTip).at(blockMargin, 6).size(blockWidth, 262);
    const SuffixRule suffixRule = laySuffixRule(block);
    const Exceptions exceptions = layExceptions(block);
    const Riddle riddle = layRiddle(block);
    const NoSuffixRule noSuffixRule = layNoSuffixRule(block);
    // The second block's teasing picture, in this block's top right corner.
    QWidget *teasing = teasingFrame(block, "Panel8", "Image1", teasingFrameSize,
                                    {.background = look::window, .bevelWidth = 2});
    teasing->move(blockWidth - teasing->width() - blockMargin, blockMargin);

    // The steps, in lesson order.
    const CheckedRow &firstRow = suffixRule.rows.first();
    reveal(suffixRule.read, [=] {
        handOn(suffixRule.read, firstRow.focused, suffixRule.headings + firstRow.shown);
    });
    checkRows(suffixRule.rows,
              {.message = Message::SomethingWrong, .reaction = Reaction::BoxClearRefocus},
              {.shown = exceptions.shown, .focused = exceptions.read});
    reveal(exceptions.read, [=] { handOn(exceptions.read, riddle.answer, riddle.shown); });
    // The right answer is praised in a box of its own before rule 2 appears.
    check(riddle.check, {{riddle.answer, {u"окно"_s}}},
          {.message = Message::NotAlike, .reaction = Reaction::BoxClearRefocus}, [=] {
              showWarning(block->window(), Message::WowRight);
              handOn(riddle.check, noSuffixRule.examplesYes, noSuffixRule.shown);
          });
    reveal(noSuffixRule.examplesYes, [=] {
        lesson::hide({noSuffixRule.question});
        handOn(noSuffixRule.examplesYes, noSuffixRule.done, noSuffixRule.examples);
    });
    return {block, teasing, noSuffixRule.done};
}

} // namespace nn
