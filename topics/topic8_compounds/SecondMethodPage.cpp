// Panel2, the second method: compounds of subordinate word groups, written as
// one word. It covers the first method when reached. Its examples are prompts
// ending in an arrow, each followed by a field in one column; the first
// compound is given in a label that looks like a filled field.

#include "CompoundsWindow.h"

#include "Controls.h"
#include "Examples.h"
#include "PageLayout.h"
#include "Placement.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace compounds;

namespace {

constexpr int firstPromptTop = 136;

} // namespace

void CompoundsWindow::buildSecondMethod(const QRect &place)
{
    m_secondMethod = panel(m_backdrop, "Panel2", lightGrey).hidden();
    m_secondMethod->setGeometry(place);
    LessonPanel *page = m_secondMethod;

    QLabel *label23 = label(page, "Label23", u"2-ой способ."_s).colour(Qt::red).at(margin, 12);
    QLabel *label26 =
            label(page, "Label26", u"Словосочетания подчинительные. "_s).colour(look::fuchsia);
    continueLine(label26, label23);
    label(page, "Label31",
          u"В этом случае слова словосочетания неравноправны (одно зависит от другого), и писать "
          u"их надо слитно."_s)
            .at(margin, 34)
            .wrap(ruleWidth);
    QLabel *label8 = label(page, "Label8", u"Соединяются основы при помощи гласных О или Е."_s)
                             .at(margin, 74);
    m_button12 = button(page, "Button12", u"Дальше"_s);
    placeAfterText(label8, m_button12, buttonGap);

    m_label32 = label(page, "Label32", examplesQuestion.toString()).at(margin, 106).hidden();
    m_button13 = button(page, "Button13", u"Да"_s).hidden();
    placeAfterQuestion(m_button13, m_label32);
    m_button21 =
            button(page, "Button21", u"Дальше"_s).at(m_button13->x(), m_button13->y()).hidden();

    // The prompts in a column, their fields in the next.
    int fieldColumn = 0;
    QStringList answers;
    const QFontMetrics metrics(look::lessonFont());
    for (const SubordinatePrompt &data : subordinatePrompts) {
        fieldColumn = qMax(fieldColumn, margin + metrics.horizontalAdvance(data.text.toString()));
        answers.append(u' ' + data.compound.toString() + u' ');
    }
    fieldColumn += buttonGap;

    for (qsizetype i = 0; i < qsizetype(std::size(subordinatePrompts)); ++i) {
        const SubordinatePrompt &data = subordinatePrompts[i];
        const int top = firstPromptTop + lineStep * int(i);
        TypedLine line;
        QLabel *prompt = label(page, data.label, data.text.toString()).at(margin, top).hidden();
        line.text = {prompt};
        if (!data.button) {
            // The given compound, fuchsia on white in a field's frame.
            QLabel *given = label(page, data.field, u' ' + data.compound.toString() + u' ')
                                    .colour(look::fuchsia)
                                    .background(Qt::white)
                                    .hidden();
            given->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            given->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            line.text.append(given);
        } else {
            line.field = edit(page, data.field, 0).colour(look::fuchsia).hidden();
            line.check = button(page, data.button, u"Проверить"_s).hidden();
            line.answer = data.compound.toString();
        }
        m_subordinatePrompts.append(line);
    }

    // Every field, and the given compound, as wide as the longest answer.
    const int fieldWidth = fieldWidthFor(m_subordinatePrompts.at(1).field, answers);
    for (const TypedLine &line : std::as_const(m_subordinatePrompts)) {
        QWidget *field = line.field ? static_cast<QWidget *>(line.field) : line.text.last();
        field->resize(fieldWidth, 21);
        field->move(fieldColumn,
                    line.text.first()->y() + (line.text.first()->height() - field->height()) / 2);
        if (line.check)
            placeRightOf(line.check, field, buttonGap);
    }

    m_label37 =
            label(page, "Label37", u"Проверять знания будешь?"_s)
                    .colour(Qt::red)
                    .at(margin, firstPromptTop + lineStep * int(std::size(subordinatePrompts)) + 4)
                    .hidden();
    m_button20 = button(page, "Button20", u"Да"_s).hidden();
    placeAfterText(m_label37, m_button20, buttonGap);
}
