// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel3, the first method: compounds of coordinate word groups, written with
// a hyphen. Only the rule and its "Дальше" are visible at start; the lettered
// lines come one by one, each word group in green and the compound typed into
// a field where the line ends.

#include "Pages.h"

#include "Examples.h"
#include "PageLayout.h"
#include "TypedLines.h"
#include "controls/Controls.h"
#include "controls/Placement.h"
#include "steps/Reveal.h"
#include "steps/RevealChain.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace compounds;

namespace {

// A line of the first method: a coordinate word group (green) and the
// compound made from it, given in the first line, typed in the others.
//   "б) Культуры " + "плодовые и ягодные" + ". Культуры " + [плодово-ягодные]
struct CoordinateLine {
    QStringView start;
    QStringView group;
    QStringView middle;
    QStringView compound;
    const char *field; // nullptr where the compound is given
    const char *button;
};

constexpr CoordinateLine coordinateLines[] = {
        {u"а) Турнир по ", u"шахматам и шашкам", u". Турнир ", u"шахматно-шашечный", nullptr,
         nullptr},
        {u"б) Культуры ", u"плодовые и ягодные", u". Культуры ", u"плодово-ягодные", "Edit4",
         "Button2"},
        {u"в) Ветер с ", u"севера и запада", u". Ветер ", u"северо-западный", "Edit5", "Button3"},
        {u"г) Цвет ", u"жёлтый и зелёный", u". Цвет ", u"жёлто-зелёный", "Edit6", "Button4"},
        {u"д) Цвет ", u"серый, бурый и малиновый", u". Цвет ", u"серо-буро-малиновый", "Edit7",
         "Button5"},
        {u"е) Словарь ", u"русских и немецких", u" слов. Словарь ", u"русско-немецкий", "Edit8",
         "Button6"},
        {u"ж) Словарь ", u"немецких и русских", u" слов. Словарь ", u"немецко-русский", "Edit9",
         "Button7"},
        {u"з) Журнал ", u"общественный и политический", u". Журнал ", u"общественно-политический",
         "Edit10", "Button8"},
};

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

namespace compounds {

FirstMethodPage::FirstMethodPage(QWidget *backdrop, const QRect &place) : Page(backdrop, "Panel3")
{
    setGeometry(place);
}

void FirstMethodPage::build()
{
    buildRule();
    m_examples = addExamplesQuestion(this, "Label6", "Button1", "Button10", 76);
    buildLines();
    buildClosing();
    connectSteps();
}

void FirstMethodPage::buildRule()
{
    QLabel *heading = label(this, "Label9", u"1-ый способ."_s).colour(Qt::red).at(margin, 12);
    QLabel *kind = label(this, "Label10", u"Словосочетания сочинительные. "_s).colour(look::green);
    continueLine(kind, heading);
    label(this, "Label11",
          u"В этом  случае  слова словосочетания  равноправны  (между ними можно поставить союз "
          u"И), и писать их надо через дефис."_s)
            .at(margin, 34)
            .wrap(ruleWidth);
    m_ruleRead = button(this, "Button9", u"Дальше"_s).at(width() - margin - 75, 36);
}

// The lines, each field where its line ends and all the checks in a column.
void FirstMethodPage::buildLines()
{
    const QStringList answers = compoundsOf(coordinateLines);
    int checkColumn = 0;
    for (qsizetype i = 0; i < qsizetype(std::size(coordinateLines)); ++i) {
        const TypedLine line = buildLine(i, answers);
        if (line.field)
            checkColumn = qMax(checkColumn, line.field->x() + line.field->width() + buttonGap);
        m_lines.append(line);
    }
    for (const TypedLine &line : std::as_const(m_lines)) {
        if (line.check)
            placeRightOf(line.check, line.field,
                         checkColumn - line.field->x() - line.field->width());
    }
}

// Line `i`: its sentence with the word group in green, and either the given
// compound laid over it, also green, or a field for it where the line ends.
TypedLine FirstMethodPage::buildLine(qsizetype i, const QStringList &answers)
{
    const CoordinateLine &data = coordinateLines[i];
    const bool given = !data.field;
    QString text = data.start.toString() + data.group.toString() + data.middle.toString();
    if (given)
        text += data.compound.toString() + u'.';

    TypedLine line;
    QLabel *sentence = label(this, numbered("ExampleLine", i).constData(), text)
                               .at(margin, firstLineTop + lineStep * int(i))
                               .hidden();
    line.text = {sentence,
                 wordOver(sentence, numbered("ExampleGroup", i).constData(), data.start.size(),
                          data.group.size())
                         .colour(look::green)
                         .background(look::infoTip)
                         .hidden()};
    if (given) {
        line.text.append(wordOver(sentence, numbered("ExampleCompound", i).constData(),
                                  data.compound.toString())
                                 .colour(look::green)
                                 .background(look::infoTip)
                                 .hidden());
        return line;
    }
    line.field = edit(this, data.field, 0).colour(look::green).hidden();
    line.field->resize(fieldWidthFor(line.field, answers), line.field->height());
    placeAfterText(sentence, line.field, 0);
    line.check = button(this, data.button, u"Проверить"_s).hidden();
    line.answer = data.compound.toString();
    return line;
}

void FirstMethodPage::buildClosing()
{
    m_more = label(this, "Label35", u"Дальше?"_s)
                     .at(margin, firstLineTop + lineStep * int(std::size(coordinateLines)) + 4)
                     .hidden();
    m_done = button(this, "Button11", u"Дальше"_s).hidden();
    placeAfterText(m_more, m_done, buttonGap);
}

// Two questions to the examples, then lines б) to з) typed one by one.
void FirstMethodPage::connectSteps()
{
    const TypedLine &first = m_lines.at(1);
    revealChain(openExamples(m_ruleRead, m_examples, m_lines.first()) +
                        QList<ChainLink>{{m_examples.givenRead,
                                          [first] {
                                              showLine(first);
                                              focus(first.field);
                                          }}},
                {});
    connectTypedLines(m_lines.mid(1), {m_more, m_done});
    reveal(m_done, [this] { Q_EMIT finished(); });
}

} // namespace compounds
