// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel3, the compound comparative: the words "более" and "менее", four
// adjectives formed with each, the adjectives that can form it and their class.

#include "Pages.h"

#include "controls/Placement.h"
#include "controls/ReadTogether.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

#include <QAbstractButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace comparison {

namespace {

// By column, top to bottom; the second column is numbered upwards.
constexpr Adjective adjectives[12] = {
        {"CheckBox13", u"мягкий", true},  {"CheckBox14", u"стеклянный", false},
        {"CheckBox15", u"лёгкий", true},  {"CheckBox18", u"лживый", true},
        {"CheckBox17", u"далёкий", true}, {"CheckBox16", u"братов", false},
        {"CheckBox19", u"речной", false}, {"CheckBox20", u"скучный", true},
        {"CheckBox21", u"хитрый", true},  {"CheckBox22", u"старый", true},
        {"CheckBox23", u"летний", false}, {"CheckBox24", u"сладкий", true},
};

// The text before " ->" is also the key to the answer: answers() cuts it out and puts "менее " in
// front, so a change of spelling here changes what the pupil must type. "веселый ->" asks for
// "менее веселый".
constexpr FormRowData lessRows[4] = {
        {"Label30", u"важный ->", "Edit9"},
        {"Label31", u"свободный ->", "Edit10"},
        {"Label32", u"веселый ->", "Edit11"},
        {"Label33", u"глубокий ->", "Edit12"},
};
// The same adjectives in the same order as lessRows, so both columns read across. Position on the
// page follows the order of this array, not the control names, whose label numbers run downwards
// while the field numbers run upwards.
constexpr FormRowData moreRows[4] = {
        {"Label37", u"важный ->", "Edit13"},
        {"Label36", u"свободный ->", "Edit14"},
        {"Label35", u"веселый ->", "Edit15"},
        {"Label34", u"глубокий ->", "Edit16"},
};

// Both columns use this one text. The word "меньшей" must stay in it, because layColumns() looks
// it up in each copy to lay a coloured word there, and in the right column that word turns the
// sense into "большей".
const QString instruction = u"Образуйте сложную сравнительную степень от прилагательных, "
                            u"которая проявляется в меньшей степени:"_s;

constexpr int columnWidth = 320;
// 16 + 320 + 24 = 360, so the right column ends at 680 on a page 697 wide. A wider column or gap
// would soon run off the page.
constexpr int secondColumn = margin + columnWidth + 24;
// Wider than the fields of the simple comparative, since an answer here is two words, such as
// "менее свободный".
constexpr int formWidth = 126;

// What each row of a column takes: its adjective (the row's text before the
// arrow) after "менее " or "более ".
QList<Answer> answers(std::span<const FormRowData> rowData, const QList<FormRow> &rows,
                      const QString &word)
{
    // The rows and their data are paired by index, so rowData must be the array the rows were made
    // from, or at least as long and in the same order.
    QList<Answer> all;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // For "важный ->" the arrow is found at 6, the first 6 letters give "важный", and with the
        // word "более" the field wants "более важный". Each text must contain " ->": without it
        // indexOf() gives -1, which is no valid length for first().
        const QStringView text = rowData[i].text;
        all.append({rows[i].field, {word + u' ' + text.first(text.indexOf(u" ->")).toString()}});
    }
    return all;
}

// The title, the rule with its two words and the two examples of one adjective.
struct Examples {
    QAbstractButton *examplesYes;
    QLabel *adjectives, *moreExample, *lessExample;
    QAbstractButton *afterExamples;
};

Examples layExamples(QWidget *page)
{
    // "cложной" begins with a Latin c, as the lesson has always shown it.
    pageTitle(page, "Label20", u"Форма cложной (составной) сравнительной степени."_s);
    // The run of spaces before the full stop is the gap in which the two coloured words stand. It
    // has to stay wide enough for "более,  менее"; with a shorter run the words would cover the
    // full stop.
    QLabel *ruleLine = label(page, "Label21",
                             u"Сложная сравнительная степень образуется с помощью слов"
                             u"                       ."_s)
                               .at(margin, 34);
    QLabel *moreWord = label(page, "Label22", u"более,  "_s).colour(Qt::blue);
    placeInGap(ruleLine, u"слов"_s, moreWord);
    QLabel *lessWord = label(page, "Label24", u"менее"_s).colour(look::green);
    continueLine(lessWord, moreWord);
    Examples s{};
    s.examplesYes = question(page, "Label23", u"К примерам обратимся?"_s, "Button15", u"Да"_s,
                             {margin, 60});
    // One label holds both lines. The wrap width fits a single "твёрдый -> ", so the second one
    // falls to the next line, level with its own form.
    s.adjectives = label(page, "Label27", u"твёрдый -> твёрдый -> "_s)
                           .at(margin, 92)
                           .wrap(twoLineWidth(u"твёрдый -> "_s, u"твёрдый -> "_s))
                           .hidden();
    const int formsLeft = s.adjectives->geometry().right() + 4;
    s.moreExample = label(page, "Label28", u"более твёрдый"_s)
                            .colour(Qt::blue)
                            .at(formsLeft, s.adjectives->y())
                            .hidden();
    // Half the height of the two-line label is the top of its second line, so this form stands
    // beside the second "твёрдый ->". That holds only while the label breaks into exactly two
    // lines.
    s.lessExample = label(page, "Label29", u"менее твёрдый"_s)
                            .colour(look::green)
                            .at(formsLeft, s.adjectives->y() + s.adjectives->height() / 2)
                            .hidden();
    readBesideLines(s.adjectives, {s.moreExample, s.lessExample});
    s.afterExamples = button(page, "Button16", u"Дальше"_s).hidden();
    s.afterExamples->move(s.moreExample->geometry().right() + 24, s.adjectives->y());
    return s;
}

// A column of adjectives formed with one word, under its instruction, whose
// word of degree is laid over it; everything in it is shown at once.
struct Column {
    // The handler that opens the column shows this whole list, so a control left out of it would
    // stay hidden.
    QList<QWidget *> parts; // instruction and its word, rows, check
    QList<FormRow> rows;
    QAbstractButton *check;
};

QList<QWidget *> partsOf(QLabel *instruction, QLabel *degreeWord, const QList<FormRow> &rows,
                         QAbstractButton *check)
{
    return QList<QWidget *>{instruction, degreeWord} + widgetsOf(rows) + QList<QWidget *>{check};
}

// Formed with "менее" on the left and with "более" on the right.
struct Columns {
    Column less, more;
};

Columns layColumns(QWidget *page)
{
    // The coloured word is a separate label placed by the instruction's geometry. Both start
    // hidden and go into the same parts list, so that neither appears without the other.
    QLabel *lessInstruction =
            label(page, "Label25", instruction).at(margin, 130).wrap(columnWidth).hidden();
    QLabel *lessDegreeWord = wordOver(lessInstruction, "Label26", u"меньшей"_s)
                                     .colour(look::green)
                                     .background(look::infoTip)
                                     .hidden();
    // Measured from the wrapped instruction, so the rows move down if its text takes more lines.
    // The right column uses the same value, which keeps its rows level with these.
    const int rowsTop = lessInstruction->geometry().bottom() + 8;
    // The check button is placed from the last row's field, so the rows have to exist first; until
    // then the check is null.
    Column less{{}, formRows(page, lessRows, {margin, rowsTop}, formWidth, look::green), nullptr};
    less.check = button(page, "Button17", u"Проверить"_s).hidden();
    less.check->move(less.rows.last().field->x(), less.rows.last().field->geometry().bottom() + 8);
    // Collected last because the list copies the pointers: taken earlier, it would hold the null
    // check.
    less.parts = partsOf(lessInstruction, lessDegreeWord, less.rows, less.check);
    captionColumn(u"в меньшей степени"_s, fieldsOf(less.rows));

    QLabel *moreInstruction = label(page, "Label38", instruction)
                                      .at(secondColumn, lessInstruction->y())
                                      .wrap(columnWidth)
                                      .hidden();
    // The text beneath says "меньшей", so this label needs its own background to hide that word,
    // not just to colour it.
    QLabel *moreDegreeWord = label(page, "Label39", u"большей"_s)
                                     .colour(Qt::blue)
                                     .background(look::infoTip)
                                     .hidden();
    placeOver(moreInstruction, u"меньшей"_s, moreDegreeWord);
    // Wide enough to hide every letter of the word it stands over.
    moreDegreeWord->resize(std::max(moreDegreeWord->width(), lessDegreeWord->width()),
                           moreDegreeWord->height());
    Column more{
            {}, formRows(page, moreRows, {secondColumn, rowsTop}, formWidth, Qt::blue), nullptr};
    more.check = button(page, "Button18", u"Проверить"_s).hidden();
    // Takes its height from the left button, so both buttons stay on one line.
    more.check->move(more.rows.last().field->x(), less.check->y());
    more.parts = partsOf(moreInstruction, moreDegreeWord, more.rows, more.check);
    captionColumn(u"в большей степени"_s, fieldsOf(more.rows));
    return {less, more};
}

// Which adjectives can form it, their class, and the way on.
struct TicksAndClass {
    QList<QWidget *> tickParts; // the prompt, the boxes and their check
    QList<BoxState> boxes;
    QAbstractButton *checkTicks;
    QLabel *classQuestion;
    QComboBox *list;
    QAbstractButton *checkClass;
    QLabel *classRule;
    QAbstractButton *onward;
};

TicksAndClass layTicksAndClass(QWidget *page, int top)
{
    TicksAndClass s{};
    QLabel *tickPrompt = label(page, "Label40",
                               u"Отметь прилагательные, у которых возможна форма сложной "
                               u"сравнительной степени:"_s)
                                 .at(margin, top)
                                 .hidden();
    // Twelve boxes in columns of 3 make four columns, at x 16, 156, 296 and 436. The check button
    // at 590 stands right of them, level with the middle row: both are at top + 40.
    s.boxes = boxGrid(page, adjectives, {margin, top + 20}, 3, 140);
    s.checkTicks = button(page, "Button19", u"Проверить"_s).at(590, top + 40).hidden();
    s.tickParts = QList<QWidget *>{tickPrompt} + boxesOf(s.boxes) + QList<QWidget *>{s.checkTicks};
    // Prompt line, three rows of boxes at 20 each and a gap of 10: listTop is top + 90. The 3 and
    // the 20 repeat the row count passed to boxGrid() and its step, so they must change together.
    const int listTop = top + 20 + 3 * 20 + 10;
    s.classQuestion = label(page, "Label41", u"К какому разряду принадлежат эти прилагательные?"_s)
                              .at(margin, listTop)
                              .hidden();
    s.list = choice(page, "ComboBox2", {u"притяжательные"_s, u"качественные"_s, u"относительные"_s},
                    u"  выбери разряд"_s, 180)
                     .at(margin, listTop + 18)
                     .colour(purple)
                     .hidden();
    s.checkClass = button(page, "Button20", u"Проверить"_s).at(margin, listTop + 44).hidden();
    s.classRule = label(page, "Label42",
                        u"Сравнительная степень возможна только у качественных "
                        u"прилагательных."_s)
                          .at(margin, listTop + 78)
                          .colour(look::fuchsia)
                          .hidden();
    // Placed from the bottom right corner, so the page must already have its size: at 697 by 537
    // the button lands at 606, 496.
    s.onward = button(page, "Button21", u"Дальше"_s)
                       .at(page->width() - margin - 75, page->height() - margin - 25)
                       .hidden();
    return s;
}

} // namespace

// Lays out every control first, most of them hidden, then links the steps. Each handler hides the
// button that was just used and shows the next group, so the order of the lesson lies in what each
// handler shows, not in the order of these calls. A group missing from its handler would stop the
// pupil there.
void buildCompoundComparative(Page *page)
{
    QWidget *teasing = wrongAnswerPicture(page, "Panel4", "Image2");
    const Examples examples = layExamples(page);
    const Columns columns = layColumns(page);
    // The handlers below capture by value. Capturing a reference that way copies the column it
    // refers to, so they do not depend on the local columns once this function has returned.
    const Column &less = columns.less;
    const Column &more = columns.more;
    // Starts 12 below the left check button, so the columns have to be laid out before this.
    const TicksAndClass rest = layTicksAndClass(page, less.check->geometry().bottom() + 12);

    // Shared by the two form checks and the ticks. The class question has a message of its own but
    // uses the same picture.
    const WrongAnswer wrong{.message = Message::SomethingWrong,
                            .reaction = Reaction::PictureBox,
                            .picture = teasing};
    reveal(examples.examplesYes, [=] {
        lesson::show({examples.adjectives, examples.moreExample, examples.lessExample});
        hideWithoutPassingFocus({examples.examplesYes});
        lesson::show({examples.afterExamples});
    });
    reveal(examples.afterExamples, [=] {
        hideWithoutPassingFocus({examples.afterExamples});
        lesson::show(less.parts);
    });
    // The left column stays on view with its answers; only its button goes, so the step cannot be
    // repeated from there.
    check(less.check, answers(lessRows, less.rows, u"менее"_s), wrong, [=] {
        hideWithoutPassingFocus({less.check});
        lesson::show(more.parts);
    });
    check(more.check, answers(moreRows, more.rows, u"более"_s), wrong, [=] {
        hideWithoutPassingFocus({more.check});
        lesson::show(rest.tickParts);
    });
    checkBoxes(rest.checkTicks, rest.boxes, wrong, [=] {
        hideWithoutPassingFocus({rest.checkTicks});
        lesson::show({rest.classQuestion, rest.list, rest.checkClass});
    });
    // The answer must match an entry of ComboBox2 letter for letter. The caption "  выбери разряд"
    // is not among the accepted answers.
    check(rest.checkClass, {{rest.list, {u"качественные"_s}}},
          {.message = Message::ThinkAgain, .reaction = Reaction::PictureBox, .picture = teasing},
          [=] {
              hideWithoutPassingFocus({rest.checkClass});
              lesson::show({rest.classRule, rest.onward});
          });
    page->finishOn(rest.onward);
}

} // namespace comparison
