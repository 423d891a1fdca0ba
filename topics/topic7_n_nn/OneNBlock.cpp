// Panel5, the block on one Н: rule 1 (the suffixes -ин-, -ан-, -ян-) with
// three adjectives to form, its exceptions and the riddle that keeps them in
// mind; rule 2 (no suffix) with its examples. All of it fits in the short
// window; its last "Дальше" opens the second block.

#include "NnWindow.h"

#include "CheckStep.h"
#include "Layout.h"
#include "Placement.h"
#include "Reveal.h"
#include "WarningBox.h"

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

void NnWindow::buildOneNBlock()
{
    m_panel5 = panel(m_panel1, "Panel5", look::infoTip).at(blockMargin, 6).size(blockWidth, 262);
    LessonPanel *block = m_panel5;

    // Rule 1, visible from the start.
    label(block, "Label37", u"Пишется Н, если:"_s).font(13).colour(Qt::red).at(textLeft, 6);
    QLabel *number1 = label(block, "Label38", u"1. "_s).colour(Qt::red).at(textLeft, 28);
    QLabel *rule1 = label(block, "Label1",
                          u"прилагательное образовано с помощью суффиксов -ин-, -ан-, -ян-.  "_s)
                            .colour(look::maroon);
    continueLine(rule1, number1);
    QPushButton *button20 = button(block, "Button20", u"Дальше"_s);
    placeRightOfText(button20, rule1, rule1->text(), 4);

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
    QPushButton *button4 = button(block, "Button4", u"Дальше"_s).hidden();
    placeRightOf(button4, exceptionWords, 16);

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
    QLineEdit *edit4 = edit(block, "Edit4", 90).colour(look::green).hidden();
    edit4->move(answerLabel->geometry().right() + 8,
                riddle->y() + (riddle->height() - edit4->height()) / 2);
    centreOnLine(answerLabel, edit4);
    QPushButton *button5 = button(block, "Button5", u"Проверить"_s).hidden();
    placeRightOf(button5, edit4, buttonGap);

    // Rule 2, under a red line, with the question about the examples.
    QWidget *line = panel(block, "Panel3", Qt::red, Bevel::None, Bevel::None)
                            .at(blockMargin, 208)
                            .size(blockWidth - 2 * blockMargin, 2)
                            .hidden();
    QLabel *number2 = label(block, "Label39", u"2. "_s).colour(Qt::red).at(textLeft, 216).hidden();
    QLabel *rule2 = label(block, "Label12", u"в прилагательном нет суффикса. "_s)
                            .colour(look::maroon)
                            .hidden();
    continueLine(rule2, number2);
    QLabel *question = label(block, "Label13", u"К примерам обратимся?"_s).hidden();
    continueLine(question, rule2);
    QPushButton *button6 = button(block, "Button6", u"Да"_s).hidden();
    placeRightOfText(button6, question, question->text(), 12);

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
    QPushButton *button7 = button(block, "Button7", u"Дальше"_s).hidden();
    placeRightOfText(button7, previous, previous->text(), 12);

    // The second block's teasing picture, in this block's top right corner.
    m_teasing = teasingFrame(block, "Panel8", "Image1", look::window);
    m_teasing->move(blockWidth - m_teasing->width() - blockMargin, blockMargin);

    // The steps, in lesson order.
    reveal(button20, [=] {
        lesson::show({nouns, adjectives, rows.first().prompt, rows.first().field});
        focus(rows.first().field);
        lesson::show({rows.first().check});
        lesson::hide({button20});
    });
    chainRows(rows, {.message = Message::SomethingWrong, .reaction = Reaction::BoxClearRefocus},
              [=] {
                  lesson::show({exceptions, exceptionWords, button4});
                  focus(button4);
              });
    reveal(button4, [=] {
        lesson::show({riddleIntro, riddle, answerLabel, edit4});
        focus(edit4);
        lesson::show({button5});
        lesson::hide({button4});
    });
    // The right answer is praised in a box of its own before rule 2 appears.
    check(button5, {{edit4, {u"окно"_s}}},
          {.message = Message::NotAlike, .reaction = Reaction::BoxClearRefocus}, [=, this] {
              showWarning(this, Message::WowRight);
              lesson::show({line, number2, rule2, question, button6});
              focus(button6);
              lesson::hide({button5});
          });
    reveal(button6, [=] {
        lesson::hide({question});
        for (QWidget *word : examples)
            word->show();
        lesson::show({button7});
        focus(button7);
        lesson::hide({button6});
    });
    reveal(button7, [this, button7] { button7Click(button7); });
}
