// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel6, the block on two Н, shown under a red line once the window has
// grown: rule 1 (a stem ending in н and the suffix н) worked through on
// "карман" and three more nouns; rule 2 (the suffixes -енн-, -онн-) with four
// nouns and its exception. A wrong answer here brings the teasing picture.

#include "RulesBlocks.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace nn;

namespace {

const QList<WordRow> stemRows = {
        {"Label24", u"вагон ->", "Edit7", "Button11", u"вагонный"},
        {"Label25", u"перрон ->", "Edit8", "Button12", u"перронный"},
        {"Label26", u"бетон ->", "Edit9", "Button13", u"бетонный"},
};

const QList<WordRow> suffixRows = {
        {"Label28", u"солома ->", "Edit10", "Button14", u"соломенный"},
        {"Label29", u"экскурсия ->", "Edit11", "Button15", u"экскурсионный"},
        {"Label30", u"позиция ->", "Edit12", "Button16", u"позиционный"},
        {"Label31", u"хозяйство ->", "Edit13", "Button17", u"хозяйственный"},
};

} // namespace

namespace nn {

TwoNBlock layTwoNBlock(QWidget *backdrop, int top, QWidget *teasing)
{
    QWidget *redLine = panel(backdrop, "Panel2", Qt::red, Bevel::None, Bevel::None)
                               .at(blockMargin, top - 6)
                               .size(blockWidth, 2)
                               .hidden();
    LessonPanel *block = panel(backdrop, "Panel6", look::infoTip)
                                 .at(blockMargin, top)
                                 .size(blockWidth, 332)
                                 .hidden();

    // The heading and its question, shown with the block.
    QLabel *heading = label(block, "Label18", u"Когда пишется НН?"_s)
                              .font(13)
                              .colour(Qt::red)
                              .at(textLeft, 8);
    QLabel *question = label(block, "Label41", u"К примерам обратимся?"_s)
                               .at(heading->geometry().right() + 24, 0);
    centreOnLine(question, heading);
    QPushButton *examplesYes = button(block, "Button8", u"Да"_s);
    placeRightOfText(examplesYes, question, question->text(), 12);

    // Rule 1 on "карман": its stem ends in н, the suffix adds another.
    QLabel *ruleNumber =
            label(block, "Label40", u"1. "_s).colour(Qt::red).at(textLeft, 38).hidden();
    QLabel *noun = label(block, "Label19", u"Возьмём существительное карман."_s).hidden();
    continueLine(noun, ruleNumber);
    QLabel *nounWord = wordOver(noun, "Label21", u"карман"_s).colour(Qt::blue).hidden();
    QLabel *stem = label(block, "Label20", u"Его основа заканчивается буквой "_s)
                           .at(noun->x(), 62)
                           .hidden();
    QLineEdit *stemField = edit(block, "Edit5", 22).colour(look::maroon).hidden();
    placeAfterText(stem, stemField, 0);
    QPushButton *stemCheck = button(block, "Button9", u"Проверить"_s).hidden();
    placeRightOf(stemCheck, stemField, buttonGap);

    const QString suffixText = u"Призовём на помощь суффикс н и образуем прилагательное"_s;
    QLabel *suffix = label(block, "Label22", suffixText).at(noun->x(), 88).hidden();
    QLabel *suffixLetter = wordOver(suffix, "Label23", suffixText.indexOf(u" н "_s) + 1, 1)
                                   .colour(look::green)
                                   .hidden();
    QLineEdit *suffixField = edit(block, "Edit6", fieldWidth).colour(look::fuchsia).hidden();
    placeAfterText(suffix, suffixField, 8);
    QPushButton *suffixCheck = button(block, "Button10", u"Проверить"_s).hidden();
    placeRightOf(suffixCheck, suffixField, buttonGap);

    QList<BuiltRow> stemChain{{suffix, suffixField, suffixCheck, u"карманный"_s}};
    stemChain.append(buildRows(block, stemRows, 112, Qt::blue, look::fuchsia));
    QPushButton *stemRuleDone = button(block, "Button18", u"Дальше"_s).hidden();
    stemRuleDone->move(stemChain.last().check->pos());

    // Rule 2 under a red line: the suffixes -енн-, -онн-.
    QWidget *line = panel(block, "Panel4", Qt::red, Bevel::None, Bevel::None)
                            .at(blockMargin, 188)
                            .size(blockWidth - 2 * blockMargin, 2)
                            .hidden();
    QLabel *suffixRuleNumber =
            label(block, "Label42", u"2. "_s).colour(Qt::red).at(textLeft, 196).hidden();
    const QString suffixRuleText =
            u"Если прилагательное образовано с помощью  суффиксов -енн-, -онн-."_s;
    QLabel *suffixRule = label(block, "Label27", suffixRuleText).colour(look::maroon).hidden();
    continueLine(suffixRule, suffixRuleNumber);
    // Two lines, the suffixes on the second.
    const QFontMetrics metrics(suffixRule->font());
    suffixRule->setWordWrap(true);
    suffixRule->resize(
            metrics.horizontalAdvance(suffixRuleText.left(suffixRuleText.indexOf(u"  "_s))) + 2,
            2 * metrics.height());
    const QList<BuiltRow> suffixChain = buildRows(block, suffixRows, 232, Qt::blue, look::fuchsia);

    // The exception beside the nouns, and on to the short forms.
    QLabel *exception = label(block, "Label32", u"Исключение:"_s)
                                .colour(Qt::red)
                                .at(sideColumnLeft, 232)
                                .hidden();
    underline(exception);
    QLabel *exceptionLine = label(block, "Label36", u"ветреный (но безветренный)."_s)
                                    .at(sideColumnLeft, exception->geometry().bottom() + 4)
                                    .hidden();
    QLabel *windy = wordOver(exceptionLine, "Label34", u"ветреный"_s).colour(Qt::red).hidden();
    QLabel *windless =
            wordOver(exceptionLine, "Label35", u"безветренный"_s).colour(Qt::red).hidden();
    QPushButton *blockDone = button(block, "Button19", u"Дальше"_s)
                                     .at(sideColumnLeft, exceptionLine->geometry().bottom() + 10)
                                     .hidden();
    setBoldCaption(blockDone);

    // The steps, in lesson order.
    reveal(examplesYes, [=] {
        question->setText(u"Обратимся к примерам."_s);
        question->resize(question->sizeHint());
        handOn(examplesYes, stemField, {ruleNumber, noun, nounWord, stem, stemCheck});
    });
    check(stemCheck, {{stemField, {u"н"_s}}},
          {.message = Message::WhereAreYouLooking,
           .reaction = Reaction::PictureBoxClearRefocus,
           .picture = teasing},
          [=] {
              handOn(stemCheck, suffixField, {suffix, suffixLetter, suffixCheck});
          });
    const WrongAnswer keepsTheText{.message = Message::SomethingWrong,
                                   .reaction = Reaction::PictureBoxRefocus,
                                   .picture = teasing};
    chainRows(stemChain, keepsTheText, stemRuleDone, {});
    reveal(stemRuleDone, [=] {
        const BuiltRow &first = suffixChain.first();
        handOn(stemRuleDone, first.field,
               {line, suffixRuleNumber, suffixRule, first.prompt, first.check});
    });
    chainRows(suffixChain, keepsTheText, blockDone, {exception, exceptionLine, windy, windless});
    return {redLine, block, blockDone};
}

} // namespace nn
