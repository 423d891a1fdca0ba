// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel1, the rules page: on maroon, the yellow block of the rules for НЕ
// written together at the top and, once the page has grown, the block of the
// rules for НЕ written apart below it. Only the first rule and its question
// are visible at start; every other line is revealed by the steps.

#include "Pages.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "steps/BuiltPage.h"
#include "steps/CheckedRows.h"
#include "steps/Reveal.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace ne;

namespace {

// Lays out both blocks of rules at once, mostly hidden, and then wires the buttons so that a click
// uncovers the next lines and the next button. The lay functions return the widgets in
// TogetherBlock and ApartBlock, and the step functions connect what those structs hold, so a
// block's layout must be complete before its steps are wired. The last button of the first block
// grows the window and opens the second block; the last button of the second block emits the
// page's finished signal.
const QString examplesQuestion = u"К примерам обратимся?"_s;
const QString examplesAnswer = u"Обратимся к примерам."_s;

constexpr int margin = 12;
constexpr int indent = 28;     // questions and examples under their rule
constexpr int exampleGap = 20; // from one example sentence to the next
constexpr int blockWidth = 687;
constexpr QSize fullWindow{736, 578};

// The first block fits the small page; the second fills the grown one below it.
constexpr int firstBlockTop = 6;
constexpr int firstBlockHeight = 204;
// The second block starts at 6 + 204 + 8 = 218 and ends at 500, within the grown page's 519;
// raising either height uses up those 19 spare pixels.
constexpr int secondBlockHeight = 282;

struct Synonym {
    const char *prompt;
    QString promptText;
    const char *field;
    const char *check;
    QString accepted;
};

// The order is both the layout and the sequence of the exercise: entries 0 and 1 fill the left
// column, 2 and 3 the right.
const std::array<Synonym, 4> synonyms = {{
        {"Label6", u"неширокий ->"_s, "Edit1", "Button2", u"узкий"_s},
        {"Label7", u"нестарый ->"_s, "Edit2", "Button3", u"молодой"_s},
        {"Label8", u"неумный ->"_s, "Edit3", "Button4", u"глупый"_s},
        {"Label9", u"небольшой ->"_s, "Edit4", "Button5", u"маленький"_s},
}};

// The examples of rule 2 of the second block, each with its words in red.
struct Emphasis {
    const char *sentenceName;
    QString sentence;
    const char *phraseName;
    // Repeats part of the sentence letter for letter, ё included, because it is laid over those
    // same words; change both together.
    QString phrase;
};

const std::array<Emphasis, 4> emphases = {{
        {"Label34", u"Его ответ далеко не лучший."_s, "Label35", u"далеко не лучший"_s},
        {"Label36", u"Путь был вовсе не лёгким."_s, "Label38", u"вовсе не лёгким"_s},
        {"Label39", u"Чай в блюдце ничуть не горячий."_s, "Label40", u"ничуть не горячий"_s},
        {"Label41", u"Это нисколько не сильный человек."_s, "Label42", u"нисколько не сильный"_s},
}};

// A thin red line across a block or the page.
QWidget *redLine(QWidget *parent, const char *name, int y, int width)
{
    // Starting at 6 and 12 narrower than its parent, the line keeps 6 pixels free on both sides:
    // 675 long in a 687-pixel block.
    return panel(parent, name, Qt::red, Bevel::None, Bevel::None).at(6, y).size(width - 12, 2);
}

// A numbered rule: the red number, then its text on the same line.
struct NumberedRule {
    QLabel *number;
    QLabel *text;
};

NumberedRule numberedRule(QWidget *block, const char *numberName, const QString &number,
                          const char *textName, const QString &text, int y)
{
    QLabel *numberLabel = label(block, numberName, number).at(margin, y).colour(Qt::red);
    QLabel *rule = label(block, textName, text);
    continueLine(rule, numberLabel);
    return {numberLabel, rule};
}

QLabel *example(QWidget *block, const char *name, const QString &text, int y)
{
    // Hidden from the start, so that colourWords, which copies the sentence's visibility, hides
    // the coloured words laid over it as well.
    return label(block, name, text).at(indent, y).hidden();
}

void setQuestionText(QLabel *question, const QString &text)
{
    question->setText(text);
    // The label sits in no layout and setText leaves its size alone, so without this the new text
    // could be cut off.
    question->resize(question->sizeHint());
}

// The first block, visible from the start: written together.
struct TogetherBlock {
    QLabel *question;
    QPushButton *examplesYes;
    QList<CheckedRow> synonyms;
    QPushButton *synonymsDone;
    QWidget *ruleLine;
    NumberedRule unusedWithoutNe;
    QPushButton *forExample;
    QList<QWidget *> unusedExamples;
    QPushButton *blockDone; // leads on to the second block
};

// The synonyms in two columns of two, the fields of a column lined up.
QList<CheckedRow> laySynonyms(QWidget *block)
{
    QList<CheckedRow> rows;
    const QFontMetrics metrics(look::lessonFont());
    for (size_t i = 0; i < synonyms.size(); ++i) {
        const Synonym &s = synonyms[i];
        // Rounds down to an even index: 2 and 3 both give 2, the top of the right column. The
        // field position below also reads the entry after it, so the table needs an even number of
        // entries.
        const size_t firstOfColumn = i - i % 2;
        const int columnLeft = firstOfColumn == 0 ? indent : 360;
        const int fieldLeft = columnLeft + 8 +
                std::max(metrics.horizontalAdvance(synonyms[firstOfColumn].promptText),
                         metrics.horizontalAdvance(synonyms[firstOfColumn + 1].promptText));
        const int top = 82 + 28 * int(i % 2);
        QLineEdit *field =
                edit(block, s.field, 120).at(fieldLeft, top).colour(look::fuchsia).hidden();
        QLabel *prompt = label(block, s.prompt, s.promptText).hidden();
        prompt->move(columnLeft, top + (field->height() - prompt->height()) / 2);
        QPushButton *check = button(block, s.check, u"Проверить"_s).hidden();
        placeRightOf(check, field, 8);
        // The field is left out of the shown list because being the focused widget already reveals
        // it when the row opens.
        rows.append({.shown = {prompt, check},
                     .check = check,
                     .answers = {{field, {s.accepted}}},
                     .focused = field});
    }
    return rows;
}

TogetherBlock layTogetherBlock(QWidget *page)
{
    LessonPanel *block = panel(page, "Panel3", look::infoTip)
                                 .at(6, firstBlockTop)
                                 .size(blockWidth, firstBlockHeight);
    label(block, "Label1", u"НЕ с прилагательными пишется слитно, если:"_s)
            .at(margin, 8)
            .colour(Qt::red);
    QLabel *number = label(block, "Label10", u"1."_s).at(margin, 30).colour(Qt::red);
    QLabel *withNe = label(block, "Label3", u"прилагательное с НЕ"_s).colour(look::green);
    continueLine(withNe, number);
    QLabel *synonymRule = label(block, "Label2", u"можно заменить синонимом без НЕ."_s);
    continueLine(synonymRule, withNe);
    // The overlay covers the same words in the rule's own colour, so its background has to match
    // the panel's.
    wordOver(synonymRule, "Label4", u"синонимом без НЕ"_s)
            .colour(look::fuchsia)
            .background(look::infoTip);

    TogetherBlock s{};
    s.question = label(block, "Label5", examplesQuestion).at(indent, 54);
    s.examplesYes = button(block, "Button1", u"Да"_s);
    placeAfterText(s.question, s.examplesYes, 12);
    s.synonyms = laySynonyms(block);
    s.synonymsDone = button(block, "Button6", u"Дальше"_s).hidden();
    // Takes the place of the last row's check button, so the synonyms must be laid out first.
    s.synonymsDone->move(s.synonyms.back().check->pos());

    s.ruleLine = redLine(block, "Panel4", 142, blockWidth);
    s.ruleLine->hide();
    s.unusedWithoutNe = numberedRule(block, "Label11", u"2."_s, "Label12",
                                     u"прилагательное без НЕ не употребляется."_s, 150);
    // numberedRule makes visible labels, so the second rule is hidden here until the synonyms are
    // done.
    lesson::hide({s.unusedWithoutNe.number, s.unusedWithoutNe.text});
    s.forExample = button(block, "Button7", u"Например"_s).hidden();
    placeAfterText(s.unusedWithoutNe.text, s.forExample, 12);
    QLabel *unusedExample =
            example(block, "Label13", u"Например: небрежный, невзрачный, нелепый и т.д."_s, 176);
    s.unusedExamples = ne::colourWords(
            unusedExample,
            {{"Label14", u"небрежный"_s}, {"Label18", u"невзрачный"_s}, {"Label19", u"нелепый"_s}},
            look::green);
    s.blockDone = button(block, "Button8", u"Дальше"_s).hidden();
    placeAfterText(unusedExample, s.blockDone, 12);
    return s;
}

void togetherSteps(const TogetherBlock &s)
{
    // Capturing by copy copies the structs themselves, even through these references, so the
    // handlers stay valid after buildRulesPage returns.
    const CheckedRow &first = s.synonyms.first();
    reveal(s.examplesYes, [=] {
        setQuestionText(s.question, examplesAnswer);
        // Opens just the first synonym row; checkRows below opens each following row when the one
        // before is answered, and finally the button that leads on.
        handOn(s.examplesYes, first.focused, first.shown);
    });
    checkRows(s.synonyms, {.message = Message::SomethingWrong, .reaction = Reaction::BoxRefocus},
              {.focused = s.synonymsDone});
    reveal(s.synonymsDone, [=] {
        handOn(s.synonymsDone, s.forExample,
               {s.ruleLine, s.unusedWithoutNe.number, s.unusedWithoutNe.text});
    });
    reveal(s.forExample, [=] { handOn(s.forExample, s.blockDone, s.unusedExamples); });
}

// The second block, hidden until the page grows: written apart.
struct ApartBlock {
    // A child of the page and not of the block, so it has to be shown separately when the block
    // opens.
    QWidget *line; // between the blocks
    QWidget *block;
    QLabel *contrastQuestion;
    QPushButton *contrastYes;
    QList<QWidget *> contrasts;
    QPushButton *contrastsDone;
    QList<QWidget *> wordsRule;
    QLabel *wordsQuestion;
    QPushButton *wordsYes;
    QList<QWidget *> emphasisExamples;
    QPushButton *rulesDone;
};

// Rule 1, contrast, with its two examples.
void layContrast(QWidget *block, ApartBlock &s)
{
    label(block, "Label15", u"НЕ с прилагательными пишется раздельно, если:"_s)
            .at(margin, 8)
            .colour(Qt::red);
    // This rule, its question and its button are not hidden one by one: they are children of the
    // hidden block and appear with it.
    numberedRule(block, "Label16", u"1."_s, "Label17",
                 u"в предложении есть или подразумевается противопоставление."_s, 30);
    s.contrastQuestion = label(block, "Label31", examplesQuestion).at(indent, 54);
    s.contrastYes = button(block, "Button9", u"Да"_s);
    placeAfterText(s.contrastQuestion, s.contrastYes, 12);

    QLabel *lightPath = example(block, "Label20", u"Путь был не лёгким, а трудным."_s, 82);
    QLabel *strongMan =
            example(block, "Label23", u"Это не сильный человек (а слабый)."_s, 82 + exampleGap);
    // Each sentence needs two colours and so two calls, and since both calls return the sentence
    // too, it is listed twice; showing a shown widget changes nothing.
    s.contrasts = ne::colourWords(lightPath, {{"Label21", u"не лёгким"_s}}, Qt::red) +
            ne::colourWords(lightPath, {{"Label22", u"трудным"_s}}, Qt::blue) +
            ne::colourWords(strongMan, {{"Label25", u"не сильный"_s}}, Qt::red) +
            ne::colourWords(strongMan, {{"Label26", u"слабый"_s}}, Qt::blue);
    s.contrastsDone = button(block, "Button10", u"Дальше"_s).hidden();
    placeAfterText(strongMan, s.contrastsDone, 12);
}

// Rule 2, the words that make НЕ apart, with an example of each.
void layEmphasis(QWidget *block, ApartBlock &s)
{
    QWidget *wordsLine = redLine(block, "Panel5", 128, blockWidth);
    wordsLine->hide();
    const NumberedRule words = numberedRule(
            block, "Label24", u"2."_s, "Label27",
            u"к прилагательным относятся слова: далеко не, вовсе не, ничуть не, нисколько не."_s,
            136);
    // Must come before colourWords below, which copies the text's visibility; otherwise the four
    // red phrases would appear as soon as the block opens, ahead of their rule.
    lesson::hide({words.number, words.text});
    s.wordsQuestion = label(block, "Label32", examplesQuestion).at(indent, 160).hidden();
    s.wordsRule = QList<QWidget *>{wordsLine, words.number, s.wordsQuestion} +
            ne::colourWords(words.text,
                            {{"Label28", u"далеко не"_s},
                             {"Label29", u"вовсе не"_s},
                             {"Label30", u"ничуть не"_s},
                             {"Label33", u"нисколько не"_s}},
                            Qt::red);
    s.wordsYes = button(block, "Button11", u"Да"_s).hidden();
    placeAfterText(s.wordsQuestion, s.wordsYes, 12);

    QLabel *lastEmphasis = nullptr;
    for (size_t i = 0; i < emphases.size(); ++i) {
        const Emphasis &e = emphases[i];
        // The four sentences sit at 186, 206, 226 and 246; the variable ends on the lowest, where
        // the closing button is placed.
        lastEmphasis = example(block, e.sentenceName, e.sentence, 186 + exampleGap * int(i));
        s.emphasisExamples += ne::colourWords(lastEmphasis, {{e.phraseName, e.phrase}}, Qt::red);
    }
    s.rulesDone = button(block, "Button12", u"Дальше"_s).hidden();
    placeAfterText(lastEmphasis, s.rulesDone, 12);
}

ApartBlock layApartBlock(QWidget *page)
{
    const int top = firstBlockTop + firstBlockHeight + 8;
    ApartBlock s{};
    // The 2-pixel line lies at 213, inside the gap between the first block's end at 210 and the
    // second's start at 218.
    s.line = redLine(page, "Panel2", top - 5, ne::pageGeometry.width());
    s.line->hide();
    LessonPanel *block = panel(page, "Panel6", look::infoTip)
                                 .at(6, top)
                                 .size(blockWidth, secondBlockHeight)
                                 .hidden();
    s.block = block;
    layContrast(block, s);
    layEmphasis(block, s);
    return s;
}

// Its last "Дальше" runs `atEnd`.
void apartSteps(const ApartBlock &s, const Effect &atEnd)
{
    reveal(s.contrastYes, [=] {
        setQuestionText(s.contrastQuestion, examplesAnswer);
        handOn(s.contrastYes, s.contrastsDone, s.contrasts);
    });
    reveal(s.contrastsDone, [=] { handOn(s.contrastsDone, s.wordsYes, s.wordsRule); });
    reveal(s.wordsYes, [=] {
        setQuestionText(s.wordsQuestion, examplesAnswer);
        handOn(s.wordsYes, s.rulesDone, s.emphasisExamples);
    });
    reveal(s.rulesDone, [=] {
        // The signal goes out while the button is still visible, so the window has opened the
        // practice page before the button disappears.
        atEnd();
        s.rulesDone->hide();
    });
}

// The second block needs the window at its full height.
void buildRulesPage(Page *page)
{
    const TogetherBlock together = layTogetherBlock(page);
    const ApartBlock apart = layApartBlock(page);
    togetherSteps(together);
    apartSteps(apart, [page] { Q_EMIT page->finished(); });
    reveal(together.blockDone, [=] {
        apart.line->show();
        open(apart.block, Opening::Inside, page, fullWindow);
        // Hiding a focused widget normally makes Qt move the focus to the next one in the tab
        // order, which could take it from the block just opened.
        hideWithoutPassingFocus({together.blockDone});
    });
}

} // namespace

Page *ne::makeRulesPage(QWidget *window)
{
    // The bottom edge moves up by 285, from a height of 519 to 234, which leaves room for the
    // first block alone until the page grows.
    return new BuiltPage(window, "Panel1", buildRulesPage,
                         pageGeometry.adjusted(0, 0, 0, smallPageHeight - fullPageHeight),
                         {.background = look::maroon, .outer = Bevel::None, .bevelWidth = 2});
}
