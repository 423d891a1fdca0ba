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

constexpr RowSpec lessRows[4] = {
        {"Label30", u"важный ->", "Edit9"},
        {"Label31", u"свободный ->", "Edit10"},
        {"Label32", u"веселый ->", "Edit11"},
        {"Label33", u"глубокий ->", "Edit12"},
};
constexpr RowSpec moreRows[4] = {
        {"Label37", u"важный ->", "Edit13"},
        {"Label36", u"свободный ->", "Edit14"},
        {"Label35", u"веселый ->", "Edit15"},
        {"Label34", u"глубокий ->", "Edit16"},
};

const QString instruction = u"Образуйте сложную сравнительную степень от прилагательных, "
                            u"которая проявляется в меньшей степени:"_s;

constexpr int columnWidth = 320;
constexpr int secondColumn = margin + columnWidth + 24;
constexpr int formWidth = 126;

// What each row of a column takes: its adjective (the row's text before the
// arrow) after "менее " or "более ".
QList<Answer> answers(std::span<const RowSpec> specs, const QList<FormRow> &rows,
                      const QString &word)
{
    QList<Answer> all;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringView text = specs[i].text;
        all.append({rows[i].field, {word + u' ' + text.first(text.indexOf(u" ->")).toString()}});
    }
    return all;
}

} // namespace

QAbstractButton *buildCompoundComparative(QWidget *page)
{
    QWidget *teasing = wrongAnswerPicture(page, "Panel4", "Image2");
    const WrongAnswer wrong{.message = Message::SomethingWrong,
                            .reaction = Reaction::PictureBox,
                            .picture = teasing};

    // "cложной" begins with a Latin c, as the lesson has always shown it.
    pageTitle(page, "Label20", u"Форма cложной (составной) сравнительной степени."_s);
    QLabel *ruleLine = label(page, "Label21",
                             u"Сложная сравнительная степень образуется с помощью слов"
                             u"                       ."_s)
                               .at(margin, 34);
    QLabel *moreWord = label(page, "Label22", u"более,  "_s).colour(Qt::blue);
    placeInGap(ruleLine, u"слов"_s, moreWord);
    QLabel *lessWord = label(page, "Label24", u"менее"_s).colour(look::green);
    continueLine(lessWord, moreWord);
    QAbstractButton *examplesYes = question(page, "Label23", u"К примерам обратимся?"_s, "Button15",
                                            u"Да"_s, {margin, 60});

    // The two examples of one adjective.
    QLabel *exampleAdjectives = label(page, "Label27", u"твёрдый -> твёрдый -> "_s)
                                        .at(margin, 92)
                                        .wrap(twoLineWidth(u"твёрдый -> "_s, u"твёрдый -> "_s))
                                        .hidden();
    const int formsLeft = exampleAdjectives->geometry().right() + 4;
    QLabel *moreExample = label(page, "Label28", u"более твёрдый"_s)
                                  .colour(Qt::blue)
                                  .at(formsLeft, exampleAdjectives->y())
                                  .hidden();
    QLabel *lessExample =
            label(page, "Label29", u"менее твёрдый"_s)
                    .colour(look::green)
                    .at(formsLeft, exampleAdjectives->y() + exampleAdjectives->height() / 2)
                    .hidden();
    QAbstractButton *afterExamples = button(page, "Button16", u"Дальше"_s).hidden();
    afterExamples->move(moreExample->geometry().right() + 24, exampleAdjectives->y());

    // Formed with "менее" on the left and with "более" on the right, each
    // column under its instruction.
    QLabel *lessInstruction =
            label(page, "Label25", instruction).at(margin, 130).wrap(columnWidth).hidden();
    QLabel *lessDegreeWord = wordOver(lessInstruction, "Label26", u"меньшей"_s)
                                     .colour(look::green)
                                     .background(look::infoTip)
                                     .hidden();
    const int rowsTop = lessInstruction->geometry().bottom() + 8;
    const QList<FormRow> less = formRows(page, lessRows, {margin, rowsTop}, formWidth, look::green);
    captionColumn(u"в меньшей степени"_s, fieldsOf(less));
    QAbstractButton *checkLess = button(page, "Button17", u"Проверить"_s).hidden();
    checkLess->move(less.last().field->x(), less.last().field->geometry().bottom() + 8);

    QLabel *moreInstruction = label(page, "Label38", instruction)
                                      .at(secondColumn, lessInstruction->y())
                                      .wrap(columnWidth)
                                      .hidden();
    QLabel *moreDegreeWord = label(page, "Label39", u"большей"_s)
                                     .colour(Qt::blue)
                                     .background(look::infoTip)
                                     .hidden();
    placeOver(moreInstruction, u"меньшей"_s, moreDegreeWord);
    // Wide enough to hide every letter of the word it stands over.
    moreDegreeWord->resize(std::max(moreDegreeWord->width(), lessDegreeWord->width()),
                           moreDegreeWord->height());
    const QList<FormRow> more =
            formRows(page, moreRows, {secondColumn, rowsTop}, formWidth, Qt::blue);
    captionColumn(u"в большей степени"_s, fieldsOf(more));
    QAbstractButton *checkMore = button(page, "Button18", u"Проверить"_s).hidden();
    checkMore->move(more.last().field->x(), checkLess->y());

    // Which adjectives can form it, and their class.
    const int boxesTop = checkLess->geometry().bottom() + 12;
    QLabel *tickPrompt = label(page, "Label40",
                               u"Отметь прилагательные, у которых возможна форма сложной "
                               u"сравнительной степени:"_s)
                                 .at(margin, boxesTop)
                                 .hidden();
    const QList<BoxState> boxes = boxGrid(page, adjectives, {margin, boxesTop + 20}, 3, 140);
    QAbstractButton *checkTicks =
            button(page, "Button19", u"Проверить"_s).at(590, boxesTop + 40).hidden();
    const int listTop = boxesTop + 20 + 3 * 20 + 10;
    QLabel *classQuestion =
            label(page, "Label41", u"К какому разряду принадлежат эти прилагательные?"_s)
                    .at(margin, listTop)
                    .hidden();
    QComboBox *list =
            choice(page, "ComboBox2", {u"притяжательные"_s, u"качественные"_s, u"относительные"_s},
                   u"  выбери разряд"_s, 180)
                    .at(margin, listTop + 18)
                    .colour(purple)
                    .hidden();
    QAbstractButton *checkClass =
            button(page, "Button20", u"Проверить"_s).at(margin, listTop + 44).hidden();
    QLabel *classRule = label(page, "Label42",
                              u"Сравнительная степень возможна только у качественных "
                              u"прилагательных."_s)
                                .at(margin, listTop + 78)
                                .colour(look::fuchsia)
                                .hidden();
    QAbstractButton *onward = button(page, "Button21", u"Дальше"_s)
                                      .at(page->width() - margin - 75, page->height() - margin - 25)
                                      .hidden();

    reveal(examplesYes, [=] {
        lesson::show({exampleAdjectives, moreExample, lessExample});
        hideWithoutPassingFocus({examplesYes});
        lesson::show({afterExamples});
    });
    reveal(afterExamples, [=] {
        hideWithoutPassingFocus({afterExamples});
        setVisible(QList<QWidget *>{lessInstruction, lessDegreeWord} + widgetsOf(less) +
                           QList<QWidget *>{checkLess},
                   true);
    });
    check(checkLess, answers(lessRows, less, u"менее"_s), wrong, [=] {
        hideWithoutPassingFocus({checkLess});
        setVisible(QList<QWidget *>{moreInstruction, moreDegreeWord} + widgetsOf(more) +
                           QList<QWidget *>{checkMore},
                   true);
    });
    check(checkMore, answers(moreRows, more, u"более"_s), wrong, [=] {
        hideWithoutPassingFocus({checkMore});
        setVisible(QList<QWidget *>{tickPrompt} + boxesOf(boxes) + QList<QWidget *>{checkTicks},
                   true);
    });
    checkBoxes(checkTicks, boxes, wrong, [=] {
        hideWithoutPassingFocus({checkTicks});
        lesson::show({classQuestion, list, checkClass});
    });
    check(checkClass, {{list, {u"качественные"_s}}},
          {.message = Message::ThinkAgain, .reaction = Reaction::PictureBox, .picture = teasing},
          [=] {
              hideWithoutPassingFocus({checkClass});
              lesson::show({classRule, onward});
          });
    return onward;
}

} // namespace comparison
