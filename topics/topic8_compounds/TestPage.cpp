// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel4, the test: two rules and eight words, each with a drop-down list of
// the three ways of writing, all judged by one "Проверить". It covers the
// second method when reached. The teasing boy Panel8 waits, hidden, beside
// the group box.

#include "Pages.h"

#include "Examples.h"
#include "PageLayout.h"
#include "controls/Controls.h"
#include "controls/OkButton.h"
#include "controls/Placement.h"
#include "controls/TeasingFrame.h"
#include "steps/CheckStep.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace compounds;

namespace {

// A row of the test's group box: a word in brackets and its list.
struct TestRow {
    const char *word;
    QStringView text;
    const char *list;
    QStringView expected;
};

constexpr TestRow testRows[] = {
        {"Label40", u"(чугуно)(литейный)", "ComboBox3", together},
        {"Label41", u"(синий)(пресиний)", "ComboBox4", hyphenated},
        {"Label42", u"(юго)(юго)(западный)", "ComboBox5", hyphenated},
        {"Label43", u"(трудно)(доступный)", "ComboBox6", together},
        {"Label44", u"(изжелта)(серый)", "ComboBox7", hyphenated},
        {"Label45", u"(широко)(плечий)", "ComboBox8", together},
        {"Label46", u"(добро)(порядочный)", "ComboBox9", together},
        {"Label47", u"(спортивно)(развлекательный)", "ComboBox10", hyphenated},
};

const QColor paleYellow{0xFF, 0xFF, 0xBB}; // the group box
const QColor paleGreen{0xC6, 0xFF, 0xC6};  // the verdict

constexpr int rowStep = 28;
constexpr int teasingFrameWidth = 8;

QStringList ways()
{
    return {together.toString(), apart.toString(), hyphenated.toString()};
}

// An empty list of the three ways, wide enough for the longest.
Made<QComboBox> waysList(QWidget *parent, const char *name)
{
    Made<QComboBox> list = choice(parent, name, ways(), {}, 0);
    list->resize(list->sizeHint().width() + 8, list->height());
    return list;
}

} // namespace

namespace compounds {

TestPage::TestPage(QWidget *backdrop, const QRect &place)
    : Page(backdrop, "Panel4", {.background = lightGrey})
{
    setGeometry(place);
    // The teasing boy waits, hidden, from the start; the page places it
    // beside its group box once built.
    const QSize frame = teasingCartoonSize + 2 * QSize(teasingFrameWidth, teasingFrameWidth);
    m_teasing = teasingFrame(this, "Panel8", "TeasingBoy", frame,
                             {.background = Qt::red, .bevelWidth = 2});
}

void TestPage::build()
{
    const int rulesBottom = buildRules();
    const QGroupBox *group = buildWordsBox(rulesBottom);
    buildVerdict(group->y() + group->height() + 12);
    // Beside the group box, over the page, while a warning is open.
    m_teasing->move(width() - 1 - margin - m_teasing->width(), group->y());
    m_teasing->raise();
    connectSteps();
}

// The two rules side by side, each ending in its list; returns their bottom.
int TestPage::buildRules()
{
    const struct {
        const char *label;
        QString text;
        const char *list;
        QColor colour;
        QStringView expected;
    } rules[] = {
            {"Label38",
             u"Если  сложное   прилагательное образовано от подчинительного словосочетания, то оно "
             u"пишется "_s,
             "ComboBox1", Qt::red, together},
            {"Label39",
             u"Если  сложное  прилагательное образовано  от  сочинительного словосочетания, то оно "
             u"пишется "_s,
             "ComboBox2", Qt::blue, hyphenated},
    };
    const int columnWidth = (width() - 3 * margin) / 2;
    int rulesBottom = 0;
    for (int column = 0; column < 2; ++column) {
        const auto &rule = rules[column];
        const int left = margin + column * (columnWidth + margin);
        QLabel *text = label(this, rule.label, rule.text).at(left, 12).wrap(columnWidth);
        QComboBox *list = waysList(this, rule.list).colour(rule.colour);
        // Hung from the top of the last line rather than centred on it, so
        // that it clears the line above.
        placeOver(text, rule.text.size(), list, -1);
        if (list->x() + list->width() > left + columnWidth) // no room left on the last line
            list->move(left, text->y() + text->height() + 2);
        m_answers.append({list, {rule.expected.toString()}});
        rulesBottom = qMax(rulesBottom, list->y() + list->height());
    }
    return rulesBottom;
}

// The eight words in the group box, their lists in a column right of the
// widest.
QGroupBox *TestPage::buildWordsBox(int top)
{
    auto *group = new QGroupBox(u" Выбери правильный вариант написания. "_s, this);
    group->setObjectName(u"GroupBox1"_s);
    look::setBackground(group, paleYellow);
    look::setTextColour(group, look::maroon); // the caption; its words are black
    int wordsWidth = 0;
    QList<QLabel *> words;
    for (const TestRow &row : testRows) {
        words.append(label(group, row.word, row.text.toString())
                             .colour(Qt::black)
                             .at(12, 28 + rowStep * int(words.size())));
        wordsWidth = qMax(wordsWidth, words.last()->width());
    }
    QWidget *lastList = nullptr;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QComboBox *list = waysList(group, testRows[i].list);
        placeRightOf(list, words.at(i), 12 + wordsWidth - words.at(i)->width());
        m_answers.append({list, {testRows[i].expected.toString()}});
        lastList = list;
    }
    group->setGeometry(margin, top + 16, lastList->x() + lastList->width() + 16,
                       lastList->y() + lastList->height() + 12);
    return group;
}

void TestPage::buildVerdict(int top)
{
    m_check = button(this, "Button22", u"Проверить"_s).at(margin, top);
    m_verdict = label(this, "Label48", u" Всё правильно!  Жми -> "_s)
                        .font(13)
                        .background(paleGreen)
                        .at(margin, top + (25 - QFontMetrics(look::lessonFont(13)).height()) / 2)
                        .hidden();
    m_ok = okButton(this, "BitBtn1").hidden();
    placeRightOf(m_ok, m_verdict, buttonGap);
}

// The ten lists judged in order; the first one that is wrong ends the check.
void TestPage::connectSteps()
{
    lesson::check(m_check, m_answers,
                  {.message = Message::SomethingWrong,
                   .reaction = Reaction::PictureBox,
                   .picture = m_teasing},
                  [check = m_check, verdict = m_verdict, ok = m_ok] {
                      // The OK button is there to take the focus from the check as it hides.
                      lesson::show({verdict, ok});
                      check->hide();
                  });
    finishOn(m_ok);
}

} // namespace compounds
