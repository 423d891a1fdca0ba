// Panel6, the block on two Н, shown under a red line once the window has
// grown: rule 1 (a stem ending in н and the suffix н) worked through on
// "карман" and three more nouns; rule 2 (the suffixes -енн-, -онн-) with four
// nouns and its exception. A wrong answer here brings the teasing picture.

#include "NnWindow.h"

#include "CheckStep.h"
#include "Layout.h"
#include "Placement.h"
#include "Reveal.h"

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

void NnWindow::buildTwoNBlock()
{
    const int top = m_panel5->geometry().bottom() + 10;
    m_panel2 = panel(m_panel1, "Panel2", Qt::red, Bevel::None, Bevel::None)
                       .at(blockMargin, top - 6)
                       .size(blockWidth, 2)
                       .hidden();
    m_panel6 = panel(m_panel1, "Panel6", look::infoTip)
                       .at(blockMargin, top)
                       .size(blockWidth, 332)
                       .hidden();
    LessonPanel *block = m_panel6;

    // The heading and its question, shown with the block.
    QLabel *heading = label(block, "Label18", u"Когда пишется НН?"_s)
                              .font(13)
                              .colour(Qt::red)
                              .at(textLeft, 8);
    QLabel *question = label(block, "Label41", u"К примерам обратимся?"_s)
                               .at(heading->geometry().right() + 24, 0);
    centreOnLine(question, heading);
    m_button8 = button(block, "Button8", u"Да"_s);
    placeRightOfText(m_button8, question, question->text(), 12);

    // Rule 1 on "карман": its stem ends in н, the suffix adds another.
    QLabel *number1 = label(block, "Label40", u"1. "_s).colour(Qt::red).at(textLeft, 38).hidden();
    QLabel *noun = label(block, "Label19", u"Возьмём существительное карман."_s).hidden();
    continueLine(noun, number1);
    QLabel *nounWord = wordOver(noun, "Label21", u"карман"_s).colour(Qt::blue).hidden();
    QLabel *stem = label(block, "Label20", u"Его основа заканчивается буквой "_s)
                           .at(noun->x(), 62)
                           .hidden();
    QLineEdit *edit5 = edit(block, "Edit5", 22).colour(look::maroon).hidden();
    placeAfterText(stem, edit5, 0);
    QPushButton *button9 = button(block, "Button9", u"Проверить"_s).hidden();
    placeRightOf(button9, edit5, buttonGap);

    const QString suffixText = u"Призовём на помощь суффикс н и образуем прилагательное"_s;
    QLabel *suffix = label(block, "Label22", suffixText).at(noun->x(), 88).hidden();
    QLabel *suffixLetter = wordOver(suffix, "Label23", suffixText.indexOf(u" н "_s) + 1, 1)
                                   .colour(look::green)
                                   .hidden();
    QLineEdit *edit6 = edit(block, "Edit6", fieldWidth).colour(look::fuchsia).hidden();
    placeAfterText(suffix, edit6, 8);
    QPushButton *button10 = button(block, "Button10", u"Проверить"_s).hidden();
    placeRightOf(button10, edit6, buttonGap);

    QList<BuiltRow> stemChain{{suffix, edit6, button10, u"карманный"_s}};
    stemChain.append(buildRows(block, stemRows, 112, Qt::blue, look::fuchsia));
    QPushButton *button18 = button(block, "Button18", u"Дальше"_s).hidden();
    button18->move(stemChain.last().check->pos());

    // Rule 2 under a red line: the suffixes -енн-, -онн-.
    QWidget *line = panel(block, "Panel4", Qt::red, Bevel::None, Bevel::None)
                            .at(blockMargin, 188)
                            .size(blockWidth - 2 * blockMargin, 2)
                            .hidden();
    QLabel *number2 = label(block, "Label42", u"2. "_s).colour(Qt::red).at(textLeft, 196).hidden();
    const QString rule2Text =
            u"Если прилагательное образовано с помощью  суффиксов -енн-, -онн-."_s;
    QLabel *rule2 = label(block, "Label27", rule2Text).colour(look::maroon).hidden();
    continueLine(rule2, number2);
    // Two lines, the suffixes on the second.
    const QFontMetrics metrics(rule2->font());
    rule2->setWordWrap(true);
    rule2->resize(metrics.horizontalAdvance(rule2Text.left(rule2Text.indexOf(u"  "_s))) + 2,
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
    QPushButton *button19 = button(block, "Button19", u"Дальше"_s)
                                    .at(sideColumnLeft, exceptionLine->geometry().bottom() + 10)
                                    .hidden();
    setBoldCaption(button19);

    // The steps, in lesson order.
    reveal(m_button8, [=, this] {
        question->setText(u"Обратимся к примерам."_s);
        question->resize(question->sizeHint());
        lesson::show({number1, noun, nounWord, stem, edit5});
        focus(edit5);
        lesson::show({button9});
        lesson::hide({m_button8});
    });
    check(button9, {{edit5, {u"н"_s}}},
          {.message = Message::WhereAreYouLooking,
           .reaction = Reaction::PictureBoxClearRefocus,
           .picture = m_teasing},
          [=] {
              lesson::show({suffix, suffixLetter, edit6});
              focus(edit6);
              lesson::show({button10});
              lesson::hide({button9});
          });
    const WrongAnswer keepsTheText{.message = Message::SomethingWrong,
                                   .reaction = Reaction::PictureBoxRefocus,
                                   .picture = m_teasing};
    chainRows(stemChain, keepsTheText, [=] {
        lesson::show({button18});
        focus(button18);
    });
    reveal(button18, [=] {
        const BuiltRow &first = suffixChain.first();
        lesson::show({line, number2, rule2, first.prompt, first.field});
        focus(first.field);
        lesson::show({first.check});
        lesson::hide({button18});
    });
    chainRows(suffixChain, keepsTheText, [=] {
        lesson::show({exception, exceptionLine, windy, windless, button19});
        focus(button19);
    });
    reveal(button19, [this, button19] { button19Click(button19); });
}
