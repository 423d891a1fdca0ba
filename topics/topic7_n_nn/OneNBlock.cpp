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

const QList<WordRow> suffixRows = {
        {"Label4", u"гусь ->", "Edit1", "Button1", u"гусиный"},
        {"Label5", u"кожа ->", "Edit2", "Button2", u"кожаный"},
        {"Label6", u"кость ->", "Edit3", "Button3", u"костяной"},
};

const QColor lightBlue{0xDD, 0xEE, 0xFF};

} // namespace

namespace nn {

OneNBlock layOneNBlock(QWidget *backdrop)
{
    LessonPanel *block =
            panel(backdrop, "Panel5", look::infoTip).at(blockMargin, 6).size(blockWidth, 262);

    // Rule 1, visible from the start.
    label(block, "Label37", u"Пишется Н, если:"_s).font(13).colour(Qt::red).at(textLeft, 6);
    QLabel *suffixNumber = label(block, "Label38", u"1. "_s).colour(Qt::red).at(textLeft, 28);
    QLabel *suffixRule =
            label(block, "Label1",
                  u"прилагательное образовано с помощью суффиксов -ин-, -ан-, -ян-.  "_s)
                    .colour(look::maroon);
    continueLine(suffixRule, suffixNumber);
    QPushButton *suffixRuleRead = button(block, "Button20", u"Дальше"_s);
    placeRightOfText(suffixRuleRead, suffixRule, suffixRule->text(), 4);

    // The three nouns under their column headings.
    QLabel *nouns = label(block, "Label2", u"Существительное:"_s)
                            .colour(Qt::blue)
                            .at(rowIndent, 50)
                            .hidden();
    underline(nouns);
    QLabel *adjectives = label(block, "Label3", u"Прилагательное:"_s)
                                 .colour(look::fuchsia)
                                 .at(fieldLeft, 50)
                                 .hidden();
    underline(adjectives);
    const QList<BuiltRow> rows = buildRows(block, suffixRows, 68, Qt::black, Qt::black);

    // The exceptions, beside the nouns.
    QLabel *exceptions = label(block, "Label7", u"Исключения:"_s)
                                 .colour(Qt::red)
                                 .at(sideColumnLeft, 50)
                                 .hidden();
    underline(exceptions);
    QLabel *exceptionWords = label(block, "Label8", u"стеклянный\nдеревянный\nоловянный"_s)
                                     .colour(Qt::red)
                                     .at(sideColumnLeft, 68)
                                     .hidden();
    QPushButton *exceptionsRead = button(block, "Button4", u"Дальше"_s).hidden();
    placeRightOf(exceptionsRead, exceptionWords, 16);

    // The riddle that holds the exceptions, and its answer.
    QLabel *riddleIntro = label(block, "Label9", u"Эти исключения можно запомнить по загадке: "_s)
                                  .at(textLeft, 142)
                                  .hidden();
    QLabel *riddle =
            label(block, "Label10", u"Поля стеклянные,\nМежи деревянные,\nРучки оловянные."_s)
                    .colour(look::green)
                    .at(rowIndent, riddleIntro->geometry().bottom() + 4)
                    .hidden();
    QLabel *answerLabel = label(block, "Label11", u"Ответ:"_s).at(220, 0).hidden();
    QLineEdit *riddleAnswer = edit(block, "Edit4", 90).colour(look::green).hidden();
    riddleAnswer->move(answerLabel->geometry().right() + 8,
                       riddle->y() + (riddle->height() - riddleAnswer->height()) / 2);
    centreOnLine(answerLabel, riddleAnswer);
    QPushButton *riddleCheck = button(block, "Button5", u"Проверить"_s).hidden();
    placeRightOf(riddleCheck, riddleAnswer, buttonGap);

    // Rule 2, under a red line, with the question about the examples.
    QWidget *line = panel(block, "Panel3", Qt::red, Bevel::None, Bevel::None)
                            .at(blockMargin, 208)
                            .size(blockWidth - 2 * blockMargin, 2)
                            .hidden();
    QLabel *noSuffixNumber =
            label(block, "Label39", u"2. "_s).colour(Qt::red).at(textLeft, 216).hidden();
    QLabel *noSuffixRule = label(block, "Label12", u"в прилагательном нет суффикса. "_s)
                                   .colour(look::maroon)
                                   .hidden();
    continueLine(noSuffixRule, noSuffixNumber);
    QLabel *question = label(block, "Label13", u"К примерам обратимся?"_s).hidden();
    continueLine(question, noSuffixRule);
    QPushButton *examplesYes = button(block, "Button6", u"Да"_s).hidden();
    placeRightOfText(examplesYes, question, question->text(), 12);

    // The examples, one line of coloured words.
    struct Example {
        const char *name;
        QString text;
        QColor colour;
    };
    const Example exampleWords[] = {
            {"Label14", u"юный,"_s, Qt::black},
            {"Label15", u"румяный,"_s, Qt::red},
            {"Label16", u"зеленый,"_s, look::green},
            {"Label17", u"синий,"_s, Qt::blue},
            {"Label33", u"багряный, пьяный, пряный, рдяный, свиной."_s, Qt::black},
    };
    QList<QWidget *> examples;
    QLabel *previous = nullptr;
    for (const Example &e : exampleWords) {
        QLabel *word = label(block, e.name, e.text).colour(e.colour).at(rowIndent, 240).hidden();
        if (previous)
            continueLine(word, previous);
        examples.append(word);
        previous = word;
    }
    look::setBackground(examples.first(), lightBlue);
    QPushButton *blockDone = button(block, "Button7", u"Дальше"_s).hidden();
    placeRightOfText(blockDone, previous, previous->text(), 12);

    // The second block's teasing picture, in this block's top right corner.
    QWidget *teasing = teasingFrame(block, "Panel8", "Image1", teasingFrameSize,
                                    {.background = look::window, .bevelWidth = 2});
    teasing->move(blockWidth - teasing->width() - blockMargin, blockMargin);

    // The steps, in lesson order.
    const BuiltRow &firstRow = rows.first();
    reveal(suffixRuleRead, [=] {
        handOn(suffixRuleRead, firstRow.field,
               {nouns, adjectives, firstRow.prompt, firstRow.check});
    });
    chainRows(rows, {.message = Message::SomethingWrong, .reaction = Reaction::BoxClearRefocus},
              exceptionsRead, {exceptions, exceptionWords});
    reveal(exceptionsRead, [=] {
        handOn(exceptionsRead, riddleAnswer, {riddleIntro, riddle, answerLabel, riddleCheck});
    });
    // The right answer is praised in a box of its own before rule 2 appears.
    check(riddleCheck, {{riddleAnswer, {u"окно"_s}}},
          {.message = Message::NotAlike, .reaction = Reaction::BoxClearRefocus}, [=] {
              showWarning(block->window(), Message::WowRight);
              handOn(riddleCheck, examplesYes, {line, noSuffixNumber, noSuffixRule, question});
          });
    reveal(examplesYes, [=] {
        lesson::hide({question});
        handOn(examplesYes, blockDone, examples);
    });
    return {block, teasing, blockDone};
}

} // namespace nn
