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
    QWidget *page = this;

    QLabel *heading = label(page, "Label9", u"1-ый способ."_s).colour(Qt::red).at(margin, 12);
    QLabel *kind = label(page, "Label10", u"Словосочетания сочинительные. "_s).colour(look::green);
    continueLine(kind, heading);
    label(page, "Label11",
          u"В этом  случае  слова словосочетания  равноправны  (между ними можно поставить союз "
          u"И), и писать их надо через дефис."_s)
            .at(margin, 34)
            .wrap(ruleWidth);
    QPushButton *ruleRead =
            button(page, "Button9", u"Дальше"_s).at(page->width() - margin - 75, 36);

    QLabel *question = label(page, "Label6", examplesQuestion.toString()).at(margin, 76).hidden();
    QPushButton *examplesYes = button(page, "Button1", u"Да"_s).hidden();
    placeAfterQuestion(examplesYes, question);
    QPushButton *givenRead =
            button(page, "Button10", u"Дальше"_s).at(examplesYes->x(), examplesYes->y()).hidden();

    // The lines, each field where its line ends and all the checks in a column.
    const QStringList answers = compoundsOf(coordinateLines);
    QList<TypedLine> lines;
    int checkColumn = 0;
    for (qsizetype i = 0; i < qsizetype(std::size(coordinateLines)); ++i) {
        const CoordinateLine &data = coordinateLines[i];
        const bool given = !data.field;
        QString text = data.start.toString() + data.group.toString() + data.middle.toString();
        if (given)
            text += data.compound.toString() + u'.';

        TypedLine line;
        QLabel *sentence = label(page, numbered("ExampleLine", i).constData(), text)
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
        } else {
            line.field = edit(page, data.field, 0).colour(look::green).hidden();
            line.field->resize(fieldWidthFor(line.field, answers), line.field->height());
            placeAfterText(sentence, line.field, 0);
            line.check = button(page, data.button, u"Проверить"_s).hidden();
            line.answer = data.compound.toString();
            checkColumn = qMax(checkColumn, line.field->x() + line.field->width() + buttonGap);
        }
        lines.append(line);
    }
    for (const TypedLine &line : std::as_const(lines)) {
        if (line.check)
            placeRightOf(line.check, line.field,
                         checkColumn - line.field->x() - line.field->width());
    }

    QLabel *more =
            label(page, "Label35", u"Дальше?"_s)
                    .at(margin, firstLineTop + lineStep * int(std::size(coordinateLines)) + 4)
                    .hidden();
    QPushButton *done = button(page, "Button11", u"Дальше"_s).hidden();
    placeAfterText(more, done, buttonGap);

    // Two questions to the examples, then lines б) to з) typed one by one.
    const TypedLine &given = lines.first();
    const TypedLine &first = lines.at(1);
    revealChain({{ruleRead, [=] { question->show(); }},
                 {examplesYes,
                  [=] {
                      question->setText(toTheExamples.toString());
                      showLine(given);
                  }},
                 {givenRead,
                  [first] {
                      showLine(first);
                      focus(first.field);
                  }}},
                {});
    connectTypedLines(lines.mid(1), {more, done});
    reveal(done, [this] { Q_EMIT finished(); });
}

} // namespace compounds
