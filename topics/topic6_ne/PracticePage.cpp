// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel7, the practice page: twelve sentences, one at a time, each asking
// with a drop-down whether НЕ is written together or apart; then the
// sentences to tick in which it is written together; then the question that
// leads to the test.

#include "Pages.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "steps/CheckBoxSet.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

const QString together = u"слитно"_s;
const QString apart = u"раздельно"_s;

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

int widestSentence(const QFont &font, int column)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int i = column * rowsPerColumn; i < (column + 1) * rowsPerColumn; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(choiceRows[i].sentence));
    return widest;
}

} // namespace

ne::PracticePage::PracticePage(QWidget *window) : Page(window, "Panel7")
{
    setGeometry(pageGeometry);
}

void ne::PracticePage::build()
{
    QWidget *page = this;

    // The box ends under the lowest row's button.
    const int lastButtonBottom = firstRowTop + rowPitch * rowsPerColumn - 2 + 25;
    QGroupBox *choices =
            ne::groupBox(page, "GroupBox2", u" Выбери вариант написания НЕ с прилагательными. "_s,
                         choicesBackground)
                    .at(margin, 8)
                    .size(page->width() - 2 * margin, lastButtonBottom + 6);

    struct Row {
        const ChoiceRow *data;
        QLabel *sentence;
        QComboBox *list;
        QPushButton *check;
    };
    std::array<Row, 12> rows{};
    const QFont font = look::lessonFont();
    int columnLeft = margin;
    int listLeft = 0;
    int listWidth = 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const ChoiceRow &data = choiceRows[i];
        const int column = i / rowsPerColumn;
        const int top = firstRowTop + rowPitch * (i % rowsPerColumn);
        Row &row = rows[i];
        row.data = &data;
        row.list = choice(choices, data.list, {together, apart}, QString(), 100).colour(Qt::red);
        if (i % rowsPerColumn == 0) {
            if (column == 1)
                columnLeft = std::max(rightColumnLeft, listLeft + listWidth + columnGap);
            listLeft = columnLeft + widestSentence(font, column) + 8;
            listWidth = fieldWidthFor(row.list, {apart}) + 20; // and the drop button
        }
        row.list->setGeometry(listLeft, top, listWidth, 21);
        row.sentence = label(choices, data.sentenceName, data.sentence).colour(Qt::black);
        row.sentence->move(columnLeft, top + (21 - row.sentence->height()) / 2);
        row.check = button(choices, data.check, u"Проверить"_s).at(listLeft, top + rowPitch - 2);
        if (i > 0)
            lesson::hide({row.sentence, row.list, row.check});
    }

    // The sentences to tick, shown once the last row is right.
    const int sentencesTop = choices->geometry().bottom() + 8;
    QGroupBox *sentenceSet =
            ne::groupBox(page, "GroupBox1",
                         u" Отметь предложения, в которых НЕ с прилагательными пишется слитно. "_s,
                         sentencesBackground)
                    .at(margin, sentencesTop)
                    .size(choices->width(), 24 + 20 * 6 + 12)
                    .hidden();
    QList<BoxState> required;
    for (int i = 0; i < int(sentences.size()); ++i) {
        const Sentence &s = sentences[i];
        required.append({ne::sentenceBox(sentenceSet, s.box, s.text, 12, 22 + 20 * i), s.ticked});
    }
    QPushButton *sentencesCheck = ne::checkButtonIn(sentenceSet, "Button26");

    QLabel *offer = label(page, "Label37", u"Хочешь проверить знания по этой теме?"_s)
                            .at(margin + 4, sentenceSet->geometry().bottom() + 16)
                            .colour(Qt::red)
                            .hidden();
    QPushButton *testYes = button(page, "Button13", u"Да"_s).hidden();
    placeAfterText(offer, testYes, 12);

    // The rows, one after another: each right choice opens the next row.
    for (int i = 0; i < int(rows.size()); ++i) {
        const Row &row = rows[i];
        const Effect onRight = i + 1 == int(rows.size())
                ? Effect([=] { handOn(row.check, required.front().box, {sentenceSet}); })
                : Effect([=, next = rows[i + 1]] {
                      handOn(row.check, next.list, {next.sentence, next.check});
                  });
        check(row.check, {{row.list, {row.data->accepted}}}, {.message = row.data->wrong}, onRight);
    }
    checkBoxes(sentencesCheck, required, {.message = Message::SomethingWrong},
               [=] { handOn(sentencesCheck, testYes, {offer}); });
    reveal(testYes, [=, this] {
        Q_EMIT finished();
        testYes->hide();
    });
}
