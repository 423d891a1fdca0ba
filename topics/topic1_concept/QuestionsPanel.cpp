// Panel1, the lesson panel: every label, field and button in reading order.
// Only the opening lines and the first question are visible at start; the
// steps reveal the rest.

#include "ConceptWindow.h"

#include "Controls.h"
#include "Effects.h"
#include "Placement.h"
#include "QuestionRows.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

const QColor paleGreen{0xDC, 0xFF, 0xB9}; // the fields of the belonging questions
const QColor lavender{0xF9, 0xF2, 0xFF};  // the list field and the rule

constexpr int left = 16;
constexpr int answerWidth = 64; // a question such as "какие?"

QString sentenceOf(const topic1::QuestionRowData &row)
{
    return row.noun.toString() + gapFor(look::lessonFont(), answerWidth) +
            row.adjective.toString() + u'.';
}

// The widest sentence of a column, so that the column's buttons line up.
int widestSentence(int column)
{
    const QFontMetrics metrics(look::lessonFont());
    const auto first =
            std::begin(topic1::questionRows) + std::ptrdiff_t{column} * topic1::rowsPerColumn;
    int widest = 0;
    for (auto row = first; row != first + topic1::rowsPerColumn; ++row)
        widest = std::max(widest, metrics.horizontalAdvance(sentenceOf(*row)));
    return widest;
}

// A button just right of the field it checks.
void beside(const QWidget *field, QWidget *button)
{
    button->move(field->geometry().right() + 9, centredOn(field, button));
}

// The rule is set on two lines broken before "или", so that both gaps for
// the highlighted words lie on its second line.
int twoLineWidth(const QString &text, const QString &secondLineStart)
{
    const QFontMetrics metrics(look::lessonFont());
    const qsizetype secondLine = text.indexOf(secondLineStart);
    return std::max(metrics.horizontalAdvance(text.left(secondLine).trimmed()),
                    metrics.horizontalAdvance(text.mid(secondLine))) +
            2;
}

} // namespace

void ConceptWindow::buildQuestionsPanel()
{
    m_panel1 = panel(this, "Panel1", look::infoTip).at(23, 14).size(691, 599);
    LessonPanel *page = m_panel1;

    label(page, "Label1",
          u"Существуют  слова,  которые  обозначают  признак  предмета или принадлежность. "
          u"Эти слова можно найти по вопросам, на которые они отвечают."_s)
            .at(left, 10)
            .wrap(659);
    m_label2 = label(page, "Label2",
                     u"Эх! Знать бы, какие это вопросы! Сейчас выясним. Читай предложение, пиши "
                     u"вопрос."_s)
                       .at(left, 44)
                       .wrap(340);
    m_label12 = label(page, "Label12", u"Не забудь поставить вопросительный знак."_s)
                        .at(m_label2->geometry().right() + 21, 44)
                        .colour(Qt::red);

    // The eight sentences in two columns, each with its field in the gap
    // before the adjective and its button right of the column. The feature
    // questions on the left are yellow, the belonging questions green.
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const topic1::QuestionRowData &data = topic1::questionRows[i];
        QuestionRow &row = m_rows[i];
        const int column = i / topic1::rowsPerColumn;
        const int columnLeft = column == 0 ? left : 352;
        const int top = 84 + 28 * (i % topic1::rowsPerColumn);
        row.fieldColour = column == 0 ? QColor(Qt::yellow) : paleGreen;

        row.sentence = label(page, data.sentenceName, sentenceOf(data)).at(columnLeft, top);
        row.field = edit(page, data.fieldName, answerWidth).background(row.fieldColour);
        placeInGap(row.sentence, data.noun.toString(), row.field);
        row.check = button(page, data.buttonName, u"Проверить"_s);
        row.check->move(columnLeft + widestSentence(column) + 12, centredOn(row.field, row.check));
        row.answer = wordOver(row.sentence, data.answerName, data.adjective.toString())
                             .colour(column == 0 ? QColor(Qt::yellow) : look::lime)
                             .background(Qt::black)
                             .hidden();
        if (i > 0)
            lesson::hide({row.sentence, row.field, row.check});
    }

    // The list of the questions, written forwards and later backwards.
    m_label11 = label(page, "Label11", u"Выпиши по порядку вопросы к этим словам."_s)
                        .at(left, 198)
                        .hidden();
    m_label13 = label(page, "Label13",
                      u"Пиши строчными буквами, через запятую. Точку в конце ставить не надо."_s)
                        .at(left, 214)
                        .colour(Qt::red)
                        .hidden();
    // One black letter inside the red line.
    const QString rules = m_label13->text();
    m_label27 =
            wordOver(m_label13, "Label27", rules.indexOf(u'ы', rules.indexOf(u"строчными"_s)), 1)
                    .background(look::infoTip)
                    .hidden();
    m_edit9 = edit(page, "Edit9", 373).at(left, 234).background(lavender).hidden();
    m_button9 = button(page, "Button9", u"Проверить"_s).hidden();
    beside(m_edit9, m_button9);
    m_button11 =
            button(page, "Button11", u"Проверить"_s).at(m_button9->x(), m_button9->y()).hidden();

    m_label14 = label(page, "Label14", u"Зажмурься и проговори эти вопросы. Все названы?"_s)
                        .at(left, 268)
                        .colour(Qt::blue)
                        .hidden();
    m_button10 = button(page, "Button10", u"Да"_s).hidden();
    placeAfterText(m_label14, m_button10, 12);

    // The rule, with its three key words laid over it.
    const QString rule = u"Часть речи, которая обозначает признак предмета или"
                         u"                               , называется"
                         u"                             ."_s;
    m_label15 = label(page, "Label15", rule)
                        .at(left, 298)
                        .background(lavender)
                        .wrap(twoLineWidth(rule, u"или"_s))
                        .hidden();
    m_label17 = wordOver(m_label15, "Label17", u"признак"_s)
                        .colour(Qt::yellow)
                        .background(Qt::black)
                        .hidden();
    m_label18 = label(page, "Label18", u"принадлежность"_s)
                        .colour(look::lime)
                        .background(Qt::black)
                        .hidden();
    placeInGap(m_label15, u"или"_s, m_label18);
    m_label16 = label(page, "Label16", u"прилагательным"_s)
                        .colour(Qt::red)
                        .background(lavender)
                        .hidden();
    placeInGap(m_label15, u"называется"_s, m_label16);
    m_button12 = button(page, "Button12", u"Дальше"_s)
                         .at(m_label15->geometry().right() + 13, m_label15->y())
                         .hidden();

    // How many questions there are, and which two are named.
    m_label20 = label(page, "Label20",
                      u"Дальше надо назвать вопросы, которые определяют принадлежность слова к "
                      u"прилагательным. Сколько таких вопросов?"_s)
                        .at(left, 336)
                        .wrap(520)
                        .hidden();
    // Fields without a colour of their own are white, not the panel's yellow.
    m_edit10 = edit(page, "Edit10", 17).hidden();
    placeAfterText(m_label20, m_edit10, 8);
    m_button20 = button(page, "Button20", u"Проверить"_s).hidden();
    beside(m_edit10, m_button20);

    m_label21 = label(page, "Label21",
                      u"Все вопросы называть не хочется! Договорились называть только вопросы, "
                      u"относящиеся к прилагательным мужского рода. "_s)
                        .at(left, 372)
                        .wrap(600)
                        .hidden();
    m_label22 = label(page, "Label22", u"Напиши эти вопросы через запятую без точки в конце."_s)
                        .at(left, 406)
                        .hidden();
    m_edit11 = edit(page, "Edit11", 100).hidden();
    placeAfterText(m_label22, m_edit11, 8);
    m_button21 = button(page, "Button21", u"Проверить"_s).hidden();
    beside(m_edit11, m_button21);
    m_label19 = label(page, "Label19", u"Два пишем - шесть в уме!"_s)
                        .at(m_edit11->x(), m_edit11->geometry().bottom() + 5)
                        .colour(look::green)
                        .hidden();

    // The definition to complete.
    m_label23 = label(page, "Label23", u"Теперь можем дать определение для прилагательного."_s)
                        .at(left, 452)
                        .hidden();
    m_label28 = wordOver(m_label23, "Label28", u"определение"_s)
                        .colour(Qt::red)
                        .background(look::infoTip)
                        .hidden();
    m_label29 = wordOver(m_label23, "Label29", u"прилагательного"_s)
                        .colour(Qt::red)
                        .background(look::infoTip)
                        .hidden();

    const QString definitionStart =
            u"Прилагательным называется часть речи, которая отвечает на вопросы"_s;
    constexpr int questionsWidth = 96; // "какой?, чей?"
    m_label24 = label(page, "Label24", definitionStart + gapFor(look::lessonFont(), questionsWidth))
                        .at(left, 478)
                        .colour(Qt::red)
                        .hidden();
    m_edit12 = edit(page, "Edit12", questionsWidth).colour(Qt::red).hidden();
    placeInGap(m_label24, definitionStart, m_edit12);
    m_label25 = label(page, "Label25", u"и обозначает "_s).at(left, 504).colour(Qt::red).hidden();
    m_edit13 = edit(page, "Edit13", 277).colour(Qt::red).hidden();
    placeAfterText(m_label25, m_edit13, 0);
    m_button22 = button(page, "Button22", u"Проверить"_s).hidden();
    beside(m_edit13, m_button22);

    m_label26 = label(page, "Label26", u"Запомниилось?"_s).at(left, 540).hidden();
    m_button23 = button(page, "Button23", u"Да"_s).hidden();
    placeAfterText(m_label26, m_button23, 12);
}
