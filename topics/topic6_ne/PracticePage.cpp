// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel7, the practice page: twelve sentences, one at a time, each asking
// with a drop-down whether НЕ is written together or apart; then the
// sentences to tick in which it is written together; then the question that
// leads to the test.

#include "Pages.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "steps/BuiltPage.h"
#include "steps/CheckBoxSet.h"
#include "steps/CheckedRows.h"
#include "steps/Reveal.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace ne;

namespace {

// The same two strings fill the drop-downs and serve as the accepted answers, so the two cannot
// differ in spelling.
const QString together = u"слитно"_s;
const QString apart = u"раздельно"_s;

// One exercise row: the object names of its widgets, its text, the answer that counts as right and
// the message for a wrong one.
struct ChoiceRow {
    const char *sentenceName;
    QString sentence;
    const char *list;
    const char *check;
    QString accepted;
    Message wrong;
};

constexpr Message rule = Message::RememberTheRule;

// Rows 1 to 6 form the left column, 7 to 12 the right one.
const std::array<ChoiceRow, 12> choiceRows = {{
        {"Label55", u"(Не)личные, а общие интересы."_s, "ComboBox1", "Button14", apart, rule},
        {"Label56", u"(Не)широкая, но чудная речушка."_s, "ComboBox2", "Button15", together, rule},
        {"Label57", u"Очень (не)большая поляна."_s, "ComboBox3", "Button16", together, rule},
        {"Label58", u"(Не)высокий, а низкий берег."_s, "ComboBox4", "Button17", apart, rule},
        {"Label59", u"Нисколько (не)интересная книга."_s, "ComboBox5", "Button18", apart, rule},
        {"Label60", u"Ничуть (не)легкая ноша."_s, "ComboBox6", "Button19", apart, rule},
        {"Label61", u"(Не)высокая ограда."_s, "ComboBox7", "Button20", together,
         Message::RememberTheRuleTypo},
        {"Label62", u"(Не)людимый человек."_s, "ComboBox8", "Button21", together, rule},
        {"Label63", u"(Не)настный день."_s, "ComboBox9", "Button22", together, rule},
        {"Label64", u"(Не)богатая коллекция."_s, "ComboBox10", "Button23", together, rule},
        {"Label65", u"(Не)разлучные друзья."_s, "ComboBox11", "Button24", together, rule},
        {"Label66", u"Это (не)высокая ограда."_s, "ComboBox12", "Button25", apart, rule},
}};
constexpr int rowsPerColumn = 6;

struct Sentence {
    const char *box;
    QString text;
    // True when the box must be ticked; a sentence with false must be left unticked.
    bool ticked;
};

const std::array<Sentence, 6> sentences = {{
        {"CheckBox1", u"Солотча - (не)глубокая извилистая речушка."_s, true},
        {"CheckBox2", u"В нашем озере рыба водится (не)крупная, а мелкая."_s, false},
        {"CheckBox3", u"Его голос был далеко (не)громким."_s, false},
        {"CheckBox4", u"(Не)зримый жаворонок поет гимн весне."_s, true},
        {"CheckBox5", u"На первый взгляд, это тихая и (не)мудрая земля под (не)ярким небом."_s,
         true},
        {"CheckBox6", u"Тянулась осень, уже (не)сырая и дождливая, а сухая и морозная."_s, false},
}};

const QColor choicesBackground{0xFF, 0xF2, 0xFF};
const QColor sentencesBackground{0xE7, 0xFF, 0xCE};

constexpr int margin = 10;
constexpr int firstRowTop = 26;
// A row's "Проверить" sits under its drop-down, where the next row's
// drop-down appears once the row is right.
constexpr int rowPitch = 28;
constexpr int rightColumnLeft = 350;
constexpr int columnGap = 16;

// Column 0 covers indices 0 to 5 and column 1 indices 6 to 11. The widest sentence sets the left
// edge of the column's drop-downs, so that they line up clear of the text.
int widestSentence(const QFont &font, int column)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int i = column * rowsPerColumn; i < (column + 1) * rowsPerColumn; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(choiceRows[i].sentence));
    return widest;
}

// The twelve sentences in two columns, each drop-down right of the widest
// sentence of its column; only the first shown.
struct Choices {
    QGroupBox *group;
    QList<CheckedRow> rows; // a sentence with its drop-down and its check
};

Choices layChoices(QWidget *page)
{
    // The box ends under the lowest row's button.
    const int lastButtonBottom = firstRowTop + rowPitch * rowsPerColumn - 2 + 25;
    QGroupBox *group =
            ne::groupBox(page, "GroupBox2", u" Выбери вариант написания НЕ с прилагательными. "_s,
                         choicesBackground)
                    .at(margin, 8)
                    .size(page->width() - 2 * margin, lastButtonBottom + 6);
    Choices choices{group, {}};
    const QFont font = look::lessonFont();
    int columnLeft = margin;
    int listLeft = 0;
    int listWidth = 0;
    for (int i = 0; i < int(choiceRows.size()); ++i) {
        const ChoiceRow &data = choiceRows[i];
        const int column = i / rowsPerColumn;
        const int top = firstRowTop + rowPitch * (i % rowsPerColumn);
        QComboBox *list =
                choice(group, data.list, {together, apart}, QString(), 100).colour(Qt::red);
        if (i % rowsPerColumn == 0) {
            if (column == 1)
                columnLeft = std::max(rightColumnLeft, listLeft + listWidth + columnGap);
            listLeft = columnLeft + widestSentence(font, column) + 8;
            listWidth = fieldWidthFor(list, {apart}) + 20; // and the drop button
        }
        list->setGeometry(listLeft, top, listWidth, 21);
        QLabel *sentence = label(group, data.sentenceName, data.sentence).colour(Qt::black);
        sentence->move(columnLeft, top + (21 - sentence->height()) / 2);
        QPushButton *check =
                button(group, data.check, u"Проверить"_s).at(listLeft, top + rowPitch - 2);
        if (i > 0)
            lesson::hide({sentence, list, check});
        choices.rows.append({.shown = {sentence, check},
                             .check = check,
                             .answers = {{list, {data.accepted}}},
                             .focused = list,
                             .message = data.wrong});
    }
    return choices;
}

// The sentences to tick, shown once the last row is right, and the offer
// of the test under them.
struct Ticks {
    QGroupBox *group;
    QList<BoxState> required;
    QPushButton *check;
    QLabel *offer;
    QPushButton *testYes;
};

Ticks layTicks(QWidget *page, int top)
{
    Ticks ticks{ne::groupBox(page, "GroupBox1",
                             u" Отметь предложения, в которых НЕ с прилагательными пишется "
                             u"слитно. "_s,
                             sentencesBackground)
                        .at(margin, top)
                        .size(page->width() - 2 * margin, 24 + 20 * 6 + 12)
                        .hidden(),
                {},
                nullptr,
                nullptr,
                nullptr};
    for (int i = 0; i < int(sentences.size()); ++i) {
        const Sentence &s = sentences[i];
        ticks.required.append(
                {ne::sentenceBox(ticks.group, s.box, s.text, 12, 22 + 20 * i), s.ticked});
    }
    ticks.check = ne::checkButtonIn(ticks.group, "Button26");
    ticks.offer = label(page, "Label37", u"Хочешь проверить знания по этой теме?"_s)
                          .at(margin + 4, ticks.group->geometry().bottom() + 16)
                          .colour(Qt::red)
                          .hidden();
    ticks.testYes = button(page, "Button13", u"Да"_s).hidden();
    placeAfterText(ticks.offer, ticks.testYes, 12);
    return ticks;
}

void buildPracticePage(Page *page)
{
    const Choices choices = layChoices(page);
    const Ticks ticks = layTicks(page, choices.group->geometry().bottom() + 8);

    // The rows, one after another: each right choice opens the next row, the
    // last the sentences to tick.
    checkRows(choices.rows, {.message = rule},
              {.shown = {ticks.group}, .focused = ticks.required.front().box});
    checkBoxes(ticks.check, ticks.required, {.message = Message::SomethingWrong},
               [=] { handOn(ticks.check, ticks.testYes, {ticks.offer}); });
    reveal(ticks.testYes, [=] {
        Q_EMIT page->finished();
        ticks.testYes->hide();
    });
}

} // namespace

Page *ne::makePracticePage(QWidget *window)
{
    return new BuiltPage(window, "Panel7", buildPracticePage, pageGeometry);
}
