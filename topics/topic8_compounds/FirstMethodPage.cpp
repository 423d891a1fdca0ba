// Panel3, the first method: compounds of coordinate word groups, written with
// a hyphen. Only the rule and its "Дальше" are visible at start; the lettered
// lines come one by one, each word group in green and the compound typed into
// a field where the line ends.

#include "CompoundsWindow.h"

#include "Controls.h"
#include "Examples.h"
#include "PageLayout.h"
#include "Placement.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace compounds;

namespace {

constexpr int firstLineTop = 106;

QByteArray numbered(const char *role, qsizetype line)
{
    return role + QByteArray::number(line + 1);
}

QStringList compoundsOf(const auto &lines)
{
    QStringList result;
    for (const auto &line : lines)
        result.append(line.compound.toString());
    return result;
}

} // namespace

void CompoundsWindow::buildFirstMethod(const QRect &place)
{
    m_firstMethod = panel(m_backdrop, "Panel3", look::infoTip);
    m_firstMethod->setGeometry(place);
    LessonPanel *page = m_firstMethod;

    QLabel *label9 = label(page, "Label9", u"1-ый способ."_s).colour(Qt::red).at(margin, 12);
    QLabel *label10 =
            label(page, "Label10", u"Словосочетания сочинительные. "_s).colour(look::green);
    continueLine(label10, label9);
    label(page, "Label11",
          u"В этом  случае  слова словосочетания  равноправны  (между ними можно поставить союз "
          u"И), и писать их надо через дефис."_s)
            .at(margin, 34)
            .wrap(ruleWidth);
    m_button9 = button(page, "Button9", u"Дальше"_s).at(page->width() - margin - 75, 36);

    m_label6 = label(page, "Label6", examplesQuestion.toString()).at(margin, 76).hidden();
    m_button1 = button(page, "Button1", u"Да"_s).hidden();
    placeAfterQuestion(m_button1, m_label6);
    m_button10 = button(page, "Button10", u"Дальше"_s).at(m_button1->x(), m_button1->y()).hidden();

    // The lines, each field where its line ends and all the checks in a column.
    const QStringList answers = compoundsOf(coordinateLines);
    int checkColumn = 0;
    for (qsizetype i = 0; i < qsizetype(std::size(coordinateLines)); ++i) {
        const CoordinateLine &data = coordinateLines[i];
        const bool given = !data.field;
        QString text = data.start.toString() + data.group.toString() + data.middle.toString();
        if (given)
            text += data.compound.toString() + u'.';

        TypedLine line;
        QLabel *sentence = label(page, numbered("ExampleLine", i), text)
                                   .at(margin, firstLineTop + lineStep * int(i))
                                   .hidden();
        line.text = {sentence,
                     wordOver(sentence, numbered("ExampleGroup", i), data.start.size(),
                              data.group.size())
                             .colour(look::green)
                             .background(look::infoTip)
                             .hidden()};
        if (given) {
            line.text.append(
                    wordOver(sentence, numbered("ExampleCompound", i), data.compound.toString())
                            .colour(look::green)
                            .background(look::infoTip)
                            .hidden());
        } else {
            line.field = edit(page, data.field, 0).colour(look::green).hidden();
            line.field->resize(fieldWidthFor(line.field, answers), line.field->height());
            placeAfterText(sentence, line.field, 0);
            line.check = button(page, data.button, u"Проверить"_s).hidden();
            line.answer = data.compound.toString();
            checkColumn = qMax(checkColumn, line.field->x() + line.field->width() + buttonGap);
        }
        m_coordinateLines.append(line);
    }
    for (const TypedLine &line : std::as_const(m_coordinateLines)) {
        if (line.check)
            placeRightOf(line.check, line.field,
                         checkColumn - line.field->x() - line.field->width());
    }

    m_label35 = label(page, "Label35", u"Дальше?"_s)
                        .at(margin, firstLineTop + lineStep * int(std::size(coordinateLines)) + 4)
                        .hidden();
    m_button11 = button(page, "Button11", u"Дальше"_s).hidden();
    placeAfterText(m_label35, m_button11, buttonGap);
}
