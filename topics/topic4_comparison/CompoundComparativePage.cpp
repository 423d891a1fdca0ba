// Panel3, the compound comparative: the words "более" and "менее", four
// adjectives formed with each, the adjectives that can form it and their class.

#include "Pages.h"

#include "CheckStep.h"
#include "Placement.h"
#include "Reveal.h"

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

// The adjectives as both columns want them, after "менее " or "более ".
const QString adjectivesFormed[4] = {u"важный"_s, u"свободный"_s, u"веселый"_s, u"глубокий"_s};

const QString instruction = u"Образуйте сложную сравнительную степень от прилагательных, "
                            u"которая проявляется в меньшей степени:"_s;

constexpr int columnWidth = 320;
constexpr int secondColumn = margin + columnWidth + 24;
constexpr int formWidth = 126;

QList<Answer> answers(const QList<FormRow> &rows, const QString &word)
{
    QList<Answer> all;
    for (int i = 0; i < 4; ++i)
        all.append({rows[i].field, {word + u' ' + adjectivesFormed[i]}});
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
    QLabel *label21 = label(page, "Label21",
                            u"Сложная сравнительная степень образуется с помощью слов"
                            u"                       ."_s)
                              .at(margin, 34);
    QLabel *label22 = label(page, "Label22", u"более,  "_s).colour(Qt::blue);
    placeInGap(label21, u"слов"_s, label22);
    QLabel *label24 = label(page, "Label24", u"менее"_s).colour(look::green);
    continueLine(label24, label22);
    QAbstractButton *button15 = question(page, "Label23", u"К примерам обратимся?"_s, "Button15",
                                         u"Да"_s, {margin, 60});

    // The two examples of one adjective.
    QLabel *label27 = label(page, "Label27", u"твёрдый -> твёрдый -> "_s)
                              .at(margin, 92)
                              .wrap(twoLineWidth(u"твёрдый -> "_s, u"твёрдый -> "_s))
                              .hidden();
    const int formsLeft = label27->geometry().right() + 4;
    QLabel *label28 = label(page, "Label28", u"более твёрдый"_s)
                              .colour(Qt::blue)
                              .at(formsLeft, label27->y())
                              .hidden();
    QLabel *label29 = label(page, "Label29", u"менее твёрдый"_s)
                              .colour(look::green)
                              .at(formsLeft, label27->y() + label27->height() / 2)
                              .hidden();
    QAbstractButton *button16 = button(page, "Button16", u"Дальше"_s).hidden();
    button16->move(label28->geometry().right() + 24, label27->y());

    // Formed with "менее" on the left and with "более" on the right, each
    // column under its instruction.
    QLabel *label25 =
            label(page, "Label25", instruction).at(margin, 130).wrap(columnWidth).hidden();
    QLabel *label26 = wordOver(label25, "Label26", u"меньшей"_s)
                              .colour(look::green)
                              .background(look::infoTip)
                              .hidden();
    const int rowsTop = label25->geometry().bottom() + 8;
    const QList<FormRow> less = formRows(page, lessRows, {margin, rowsTop}, formWidth, look::green);
    QAbstractButton *button17 = button(page, "Button17", u"Проверить"_s).hidden();
    button17->move(less.last().field->x(), less.last().field->geometry().bottom() + 8);

    QLabel *label38 = label(page, "Label38", instruction)
                              .at(secondColumn, label25->y())
                              .wrap(columnWidth)
                              .hidden();
    QLabel *label39 = label(page, "Label39", u"большей"_s)
                              .colour(Qt::blue)
                              .background(look::infoTip)
                              .hidden();
    placeOver(label38, u"меньшей"_s, label39);
    // Wide enough to hide every letter of the word it stands over.
    label39->resize(std::max(label39->width(), label26->width()), label39->height());
    const QList<FormRow> more =
            formRows(page, moreRows, {secondColumn, rowsTop}, formWidth, Qt::blue);
    QAbstractButton *button18 = button(page, "Button18", u"Проверить"_s).hidden();
    button18->move(more.last().field->x(), button17->y());

    // Which adjectives can form it, and their class.
    const int boxesTop = button17->geometry().bottom() + 12;
    QLabel *label40 = label(page, "Label40",
                            u"Отметь прилагательные, у которых возможна форма сложной "
                            u"сравнительной степени:"_s)
                              .at(margin, boxesTop)
                              .hidden();
    const QList<BoxState> boxes = boxGrid(page, adjectives, {margin, boxesTop + 20}, 3, 140);
    QAbstractButton *button19 =
            button(page, "Button19", u"Проверить"_s).at(590, boxesTop + 40).hidden();
    const int listTop = boxesTop + 20 + 3 * 20 + 10;
    QLabel *label41 = label(page, "Label41", u"К какому разряду принадлежат эти прилагательные?"_s)
                              .at(margin, listTop)
                              .hidden();
    QComboBox *list =
            choice(page, "ComboBox2", {u"притяжательные"_s, u"качественные"_s, u"относительные"_s},
                   u"  выбери разряд"_s, 180)
                    .at(margin, listTop + 18)
                    .colour(purple)
                    .hidden();
    QAbstractButton *button20 =
            button(page, "Button20", u"Проверить"_s).at(margin, listTop + 44).hidden();
    QLabel *label42 = label(page, "Label42",
                            u"Сравнительная степень возможна только у качественных "
                            u"прилагательных."_s)
                              .at(margin, listTop + 78)
                              .colour(look::fuchsia)
                              .hidden();
    QAbstractButton *button21 =
            button(page, "Button21", u"Дальше"_s)
                    .at(page->width() - margin - 75, page->height() - margin - 25)
                    .hidden();

    reveal(button15, [=] {
        lesson::show({label27, label28, label29});
        hideWithoutPassingFocus({button15});
        lesson::show({button16});
    });
    reveal(button16, [=] {
        hideWithoutPassingFocus({button16});
        setVisible(QList<QWidget *>{label25, label26} + widgetsOf(less) +
                           QList<QWidget *>{button17},
                   true);
    });
    check(button17, answers(less, u"менее"_s), wrong, [=] {
        hideWithoutPassingFocus({button17});
        setVisible(QList<QWidget *>{label38, label39} + widgetsOf(more) +
                           QList<QWidget *>{button18},
                   true);
    });
    check(button18, answers(more, u"более"_s), wrong, [=] {
        hideWithoutPassingFocus({button18});
        setVisible(QList<QWidget *>{label40} + boxesOf(boxes) + QList<QWidget *>{button19}, true);
    });
    checkBoxes(button19, boxes, wrong, [=] {
        hideWithoutPassingFocus({button19});
        lesson::show({label41, list, button20});
    });
    check(button20, {{list, {u"качественные"_s}}},
          {.message = Message::ThinkAgain, .reaction = Reaction::PictureBox, .picture = teasing},
          [=] {
              hideWithoutPassingFocus({button20});
              lesson::show({label42, button21});
          });
    return button21;
}

} // namespace comparison
