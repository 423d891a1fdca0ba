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

// Each row gives the prompt's name and text, the names of the field and its button, and the one
// adjective accepted.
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

// What the steps of the block reach, section by section.
struct Heading {
    QLabel *question;
    QPushButton *examplesYes;
};

struct StemRule {
    QList<QWidget *> shown; // the rule on "карман" and its stem
    QLineEdit *stemField;
    QPushButton *stemCheck;
    QList<QWidget *> suffixShown; // the suffix and its letter
    QList<CheckedRow> rows;       // "карман" first, then the three nouns
    QPushButton *done;
};

struct SuffixRule {
    QList<QWidget *> shown; // the rule under its red line
    QList<CheckedRow> rows;
    QList<QWidget *> exception;
    QPushButton *done;
};

// The heading and its question, shown with the block.
Heading layHeading(QWidget *block)
{
    QLabel *heading = label(block, "Label18", u"Когда пишется НН?"_s)
                              .font(13)
                              .colour(Qt::red)
                              .at(textLeft, 8);
    Heading s{label(block, "Label41", u"К примерам обратимся?"_s)
                      .at(heading->geometry().right() + 24, 0),
              nullptr};
    centreOnLine(s.question, heading);
    s.examplesYes = button(block, "Button8", u"Да"_s);
    placeRightOfText(s.examplesYes, s.question, s.question->text(), 12);
    return s;
}

// Rule 1 on "карман": its stem ends in н, the suffix adds another; then
// three more nouns.
StemRule layStemRule(QWidget *block)
{
    QLabel *ruleNumber =
            label(block, "Label40", u"1. "_s).colour(Qt::red).at(textLeft, 38).hidden();
    QLabel *noun = label(block, "Label19", u"Возьмём существительное карман."_s).hidden();
    continueLine(noun, ruleNumber);
    QLabel *nounWord = wordOver(noun, "Label21", u"карман"_s).colour(Qt::blue).hidden();
    QLabel *stem = label(block, "Label20", u"Его основа заканчивается буквой "_s)
                           .at(noun->x(), 62)
                           .hidden();
    StemRule s{};
    s.stemField = edit(block, "Edit5", 22).colour(look::maroon).hidden();
    placeAfterText(stem, s.stemField, 0);
    s.stemCheck = button(block, "Button9", u"Проверить"_s).hidden();
    placeRightOf(s.stemCheck, s.stemField, buttonGap);
    s.shown = {ruleNumber, noun, nounWord, stem, s.stemCheck};

    const QString suffixText = u"Призовём на помощь суффикс н и образуем прилагательное"_s;
    QLabel *suffix = label(block, "Label22", suffixText).at(noun->x(), 88).hidden();
    QLabel *suffixLetter = wordOver(suffix, "Label23", suffixText.indexOf(u" н "_s) + 1, 1)
                                   .colour(look::green)
                                   .hidden();
    QLineEdit *suffixField = edit(block, "Edit6", fieldWidth).colour(look::fuchsia).hidden();
    placeAfterText(suffix, suffixField, 8);
    QPushButton *suffixCheck = button(block, "Button10", u"Проверить"_s).hidden();
    placeRightOf(suffixCheck, suffixField, buttonGap);
    s.suffixShown = {suffix, suffixLetter, suffixCheck};

    s.rows = {{.shown = {suffix, suffixCheck},
               .check = suffixCheck,
               .answers = {{suffixField, {u"карманный"_s}}},
               .focused = suffixField}};
    s.rows += layRows(block, stemRows, 112, Qt::blue, look::fuchsia);
    s.done = button(block, "Button18", u"Дальше"_s).hidden();
    s.done->move(s.rows.last().check->pos());
    return s;
}

// Rule 2 under a red line: the suffixes -енн-, -онн-, with four nouns and
// the exception beside them.
SuffixRule laySuffixRule(QWidget *block)
{
    const QString ruleText = u"Если прилагательное образовано с помощью  суффиксов -енн-, -онн-."_s;
    const SecondRule heading =
            laySecondRule(block, {"Panel4", "Label42", "Label27"}, 188, ruleText);
    QLabel *rule = heading.text;
    // Two lines, the suffixes on the second.
    const QFontMetrics metrics(rule->font());
    rule->setWordWrap(true);
    rule->resize(metrics.horizontalAdvance(ruleText.left(ruleText.indexOf(u"  "_s))) + 2,
                 2 * metrics.height());
    SuffixRule s{{heading.line, heading.number, rule},
                 layRows(block, suffixRows, 232, Qt::blue, look::fuchsia),
                 {},
                 nullptr};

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
    s.exception = {exception, exceptionLine, windy, windless};
    // On to the short forms.
    s.done = button(block, "Button19", u"Дальше"_s)
                     .at(sideColumnLeft, exceptionLine->geometry().bottom() + 10)
                     .hidden();
    setBoldCaption(s.done);
    return s;
}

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
    const Heading heading = layHeading(block);
    const StemRule stemRule = layStemRule(block);
    const SuffixRule suffixRule = laySuffixRule(block);

    // The steps, in lesson order.
    reveal(heading.examplesYes, [=] {
        heading.question->setText(u"Обратимся к примерам."_s);
        heading.question->resize(heading.question->sizeHint());
        handOn(heading.examplesYes, stemRule.stemField, stemRule.shown);
    });
    const CheckedRow &suffixRow = stemRule.rows.first();
    check(stemRule.stemCheck, {{stemRule.stemField, {u"н"_s}}},
          {.message = Message::WhereAreYouLooking,
           .reaction = Reaction::PictureBoxClearRefocus,
           .picture = teasing},
          [=] { handOn(stemRule.stemCheck, suffixRow.focused, stemRule.suffixShown); });
    const WrongAnswer keepsTheText{.message = Message::SomethingWrong,
                                   .reaction = Reaction::PictureBoxRefocus,
                                   .picture = teasing};
    checkRows(stemRule.rows, keepsTheText, {.focused = stemRule.done});
    reveal(stemRule.done, [=] {
        const CheckedRow &first = suffixRule.rows.first();
        handOn(stemRule.done, first.focused, suffixRule.shown + first.shown);
    });
    checkRows(suffixRule.rows, keepsTheText,
              {.shown = suffixRule.exception, .focused = suffixRule.done});
    return {redLine, block, suffixRule.done};
}

} // namespace nn
