// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel5, the superlative, inside the compound comparative page: the simple
// superlative with its suffixes, six forms, the sentences with a compound
// superlative and the simple superlatives written out of the others.

#include "Pages.h"

#include "access/Accessibility.h"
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

// Six simple superlatives, each row with the form it takes; three a column.
struct SuperlativeRow {
    FormRowData row;
    // The accepted answer for the row: layForms hands it to the check as the sole right text for
    // the row's field.
    QStringView form;
};

// The order is also the layout: the first three rows fill the left column and the last three the
// right. layForms pairs row i with entry i here, so a row and its form have to move together.
constexpr SuperlativeRow superlatives[6] = {
        {{"Label52", u"удачный ->", "Edit17"}, u"удачнейший"},
        {{"Label53", u"тихий ->", "Edit18"}, u"тишайший"},
        {{"Label54", u"грубый ->", "Edit19"}, u"грубейший"},
        {{"Label55", u"глубокий ->", "Edit20"}, u"глубочайший"},
        {{"Label57", u"красный ->", "Edit21"}, u"краснейший"},
        {{"Label58", u"строгий ->", "Edit22"}, u"строжайший"},
};

// The flag marks a sentence that holds a compound superlative and so must be ticked. "менее
// теплая" is a comparative, hence false. The two sentences with "вернейших" and "ярчайшая" are
// false as well, and they supply the answer to the written step at the end of buildSuperlative, so
// changing either means changing the accepted texts there.
constexpr Adjective sentences[6] = {
        {"CheckBox25",
         u"Любовь к родной природе - один из вернейших признаков любви к своей стране.", false},
        {"CheckBox26", u"Самые интересные сны снятся обыкновенно под утро.", true},
        {"CheckBox27", u"Это решение кажется наиболее верным.", true},
        {"CheckBox28", u"Солнце для жителей Земли - ярчайшая звезда Галактики.", false},
        {"CheckBox29", u"Сегодня вода в озере менее теплая, чем вчера.", false},
        {"CheckBox30", u"Мы приблизились к наименее крутому склону.", true},
};

constexpr int secondColumn = 300;
constexpr int formWidth = 95;

// The two examples: "твердейший" and "мельчайший", each with its suffix in fuchsia.
QList<QWidget *> examples(QWidget *page, QPoint at)
{
    // Both adjectives share one label, wrapped to a width measured from its two parts so that each
    // stands on its own line. The blanks between them are where the line breaks.
    QLabel *adjectives = label(page, "Label47", u"твёрдый ->   мелкий -> "_s)
                                 .at(at.x(), at.y())
                                 .wrap(twoLineWidth(u"твёрдый ->"_s, u"мелкий -> "_s));
    const int formsLeft = adjectives->geometry().right() + 4;
    // Half the label's height is one line only while the text wraps to exactly two lines; the
    // second form is placed by this value.
    const int lineHeight = adjectives->height() / 2;
    QLabel *firstForm =
            label(page, "Label48", u"твердейший"_s).colour(Qt::blue).at(formsLeft, adjectives->y());
    QLabel *firstSuffix = wordOver(firstForm, "Label49", u"ейш"_s)
                                  .colour(look::fuchsia)
                                  .background(look::infoTip);
    QLabel *secondForm = label(page, "Label50", u"мельчайший"_s)
                                 .colour(Qt::blue)
                                 .at(formsLeft, adjectives->y() + lineHeight);
    QLabel *secondSuffix = wordOver(secondForm, "Label51", u"айш"_s)
                                   .colour(look::fuchsia)
                                   .background(look::infoTip);
    readBesideLines(adjectives, {firstForm, secondForm});
    // layExamples reads this list by position: the adjectives must stay first and the first form
    // second.
    QList<QWidget *> all{adjectives, firstForm, firstSuffix, secondForm, secondSuffix};
    // Hidden last, in one go, once every position has been taken from its neighbour.
    lesson::hide(all);
    return all;
}

// The title, the rule with its suffixes and the two examples.
struct Examples {
    QAbstractButton *examplesYes;
    QList<QWidget *> shown;
    QAbstractButton *afterExamples;
};

Examples layExamples(QWidget *page)
{
    pageTitle(page, "Label43", u"Форма превосходной степени сравнения."_s);
    // The run of blanks before the full stop is room for the suffixes, which are a separate label
    // because they have their own colour. Longer suffixes need more blanks here.
    QLabel *simpleRule = label(page, "Label44",
                               u"Простая превосходная степень образуется с помощью суффиксов"
                               u"                      ."_s)
                                 .at(margin, 34);
    QLabel *suffixes = label(page, "Label45", u"-ейш-/-айш-"_s).colour(look::fuchsia);
    placeInGap(simpleRule, u"суффиксов"_s, suffixes);
    Examples s{};
    s.examplesYes = question(page, "Label46", u"К примерам обратимся?"_s, "Button22", u"Да"_s,
                             {margin, 60});
    s.shown = examples(page, {margin, 92});
    s.afterExamples = button(page, "Button23", u"Дальше"_s).hidden();
    // Stands on the first example line, 24 pixels right of "твердейший": shown[1] is that form and
    // shown[0] the adjectives label, whose top is the top of the line.
    s.afterExamples->move(s.shown[1]->geometry().right() + 24, s.shown[0]->y());
    return s;
}

// Six simple superlatives, in two columns of three; shown at once.
struct Forms {
    QList<QWidget *> shown; // the prompt, the rows and their check
    QList<Answer> answers;
    QAbstractButton *check;
};

Forms layForms(QWidget *page)
{
    QLabel *prompt = label(page, "Label56",
                           u"Образуй превосходную степень с помощью этих суффиксов у следующих "
                           u"прилагательных:"_s)
                             .at(margin, 132)
                             .hidden();
    // The table keeps each row beside its answer, while formRows takes a span of bare rows, so the
    // rows are copied out first.
    QList<FormRowData> rowData;
    for (const SuperlativeRow &superlative : superlatives)
        rowData.append(superlative.row);
    // The span only views rowData, so the list must stay alive and unchanged until both calls of
    // formRows are done.
    const std::span<const FormRowData> all(rowData);
    // first(3) takes entries 0 to 2 and last(3) entries 3 to 5. With a seventh entry the two would
    // no longer cover the table: entry 3 would be left out.
    QList<FormRow> rows = formRows(page, all.first(3), {margin, 154}, formWidth, look::fuchsia);
    rows += formRows(page, all.last(3), {secondColumn, 154}, formWidth, look::fuchsia);
    access::tabInReadingOrder(fieldsOf(rows)); // row by row, as they are read
    Forms s{};
    s.check = button(page, "Button24", u"Проверить"_s).hidden();
    // rows[1] is the middle row of the left column, so the button is level with the middle of the
    // block.
    s.check->move(590, rows[1].field->y() - 2);
    s.shown = QList<QWidget *>{prompt} + widgetsOf(rows) + QList<QWidget *>{s.check};
    // rows holds the left column and then the right, the same order as the table, so one index
    // serves both: rows[3] is "глубокий" and takes "глубочайший".
    for (int i = 0; i < 6; ++i)
        s.answers.append({rows[i].field, {superlatives[i].form.toString()}});
    return s;
}

// Which sentences hold a compound superlative; shown at once.
struct Sentences {
    QList<QWidget *> shown; // the rule, the prompt, the boxes and their check
    QList<BoxState> boxes;
    QAbstractButton *check;
};

Sentences laySentences(QWidget *page)
{
    // As with the suffixes above, the blanks after "слов:" are the gap that the green words are
    // laid into.
    QLabel *compoundRule = label(page, "Label59",
                                 u"Сложная превосходная степень образуется с помощью слов:"
                                 u"                                               ."_s)
                                   .at(margin, 246)
                                   .hidden();
    QLabel *compoundWords =
            label(page, "Label60", u"наиболее, наименее, самый"_s).colour(look::green).hidden();
    placeInGap(compoundRule, u"слов:"_s, compoundWords);
    QLabel *prompt = label(page, "Label61",
                           u"Найди предложения с прилагательными в форме сложной превосходной "
                           u"степени."_s)
                             .at(margin, 270)
                             .hidden();
    Sentences s{};
    s.boxes = boxGrid(page, sentences, {margin, 290}, 6, 0);
    // The right edge of the longest sentence, found by measuring, since the widths depend on the
    // font.
    int sentencesRight = 0;
    for (const BoxState &box : s.boxes)
        sentencesRight = std::max(sentencesRight, box.box->geometry().right());
    // The button stands 12 pixels after the longest sentence, but its left edge is held back so
    // that it does not run off the page. With a limit of 560, a sentence ending at 500 puts it at
    // 512, and one ending at 600 puts it at 560 instead of 612. The page must have its width by
    // now.
    s.check = button(page, "Button25", u"Проверить"_s)
                      .at(std::min(sentencesRight + 12, page->width() - margin - 75),
                          s.boxes[2].box->y())
                      .hidden();
    s.shown = QList<QWidget *>{compoundRule, compoundWords, prompt} + boxesOf(s.boxes) +
            QList<QWidget *>{s.check};
    return s;
}

// The simple superlatives of the other sentences, written out, and the
// question that leads to the exercise.
struct WrittenOut {
    QLabel *prompt;
    QLineEdit *field;
    QAbstractButton *check;
    QLabel *exerciseQuestion;
    QAbstractButton *onward;
};

WrittenOut layWrittenOut(QWidget *page)
{
    WrittenOut s{};
    // Wrapping fixes the height of the prompt, and the field, its check and the closing question
    // are each placed from what stands above or beside them. A longer prompt therefore pushes the
    // rest down.
    s.prompt = label(page, "Label62",
                     u"Найди в этих предложениях прилагательные в форме простой "
                     u"превосходной степени. Поставь их в именительный падеж. Выпиши "
                     u"через запятую. Точку в конце ставить не надо."_s)
                       .at(margin, 418)
                       .wrap(page->width() - 2 * margin)
                       .hidden();
    s.field = edit(page, "Edit23", 409)
                      .colour(look::fuchsia)
                      .at(margin, s.prompt->geometry().bottom() + 6)
                      .hidden();
    s.check = button(page, "Button26", u"Проверить"_s).hidden();
    placeRightOf(s.check, s.field, 9);
    s.exerciseQuestion = label(page, "Label63", u"Упражнение делать будешь?"_s)
                                 .at(margin, s.field->geometry().bottom() + 16)
                                 .hidden();
    s.onward = button(page, "Button27", u"Да"_s).hidden();
    placeAfterText(s.exerciseQuestion, s.onward, 12);
    return s;
}

} // namespace

// Lays out the whole page first and then links the steps. The later groups are laid out hidden,
// and each step, once passed, hides its own button and shows the next group, so the order of the
// handlers below is the order in which the pupil works.
void buildSuperlative(Page *page)
{
    QWidget *teasing = wrongAnswerPicture(page, "Panel6", "Image3");
    // From here on the name means this struct and hides the function of the same name.
    const Examples examples = layExamples(page);
    const Forms forms = layForms(page);
    const Sentences compound = laySentences(page);
    const WrittenOut writtenOut = layWrittenOut(page);

    // One reaction serves all three checks of the page, so they share the message and the picture.
    const WrongAnswer wrong{.message = Message::SomethingWrong,
                            .reaction = Reaction::PictureBox,
                            .picture = teasing};
    // The handlers capture by copy because they run long after this function has returned; the
    // structs hold only pointers and lists, so the copies refer to the same widgets.
    reveal(examples.examplesYes, [=] {
        hideWithoutPassingFocus({examples.examplesYes});
        lesson::show(examples.shown);
        // Shown separately, as the button is not in the list that examples() returns.
        lesson::show({examples.afterExamples});
    });
    reveal(examples.afterExamples, [=] {
        hideWithoutPassingFocus({examples.afterExamples});
        lesson::show(forms.shown);
    });
    check(forms.check, forms.answers, wrong, [=] {
        hideWithoutPassingFocus({forms.check});
        lesson::show(compound.shown);
    });
    checkBoxes(compound.check, compound.boxes, wrong, [=] {
        hideWithoutPassingFocus({compound.check});
        // The closing question and its button stay hidden until the written answer is accepted.
        lesson::show({writtenOut.prompt, writtenOut.field, writtenOut.check});
    });
    // Either order; only the first word may begin with a capital.
    check(writtenOut.check,
          {{writtenOut.field,
            {u"вернейший, ярчайшая"_s, u"ярчайшая, вернейший"_s, u"Вернейший, ярчайшая"_s,
             u"Ярчайшая, вернейший"_s}}},
          wrong, [=] {
              hideWithoutPassingFocus({writtenOut.check});
              lesson::show({writtenOut.exerciseQuestion, writtenOut.onward});
          });
    page->finishOn(writtenOut.onward);
}

} // namespace comparison
