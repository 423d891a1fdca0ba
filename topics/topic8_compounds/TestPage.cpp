// Panel4, the test: two rules and eight words, each with a drop-down list of
// the three ways of writing, all judged by one "Проверить". It covers the
// second method when reached. The teasing boy Panel8 waits, hidden, at the
// upper right of the pages.

#include "CompoundsWindow.h"

#include "Controls.h"
#include "Examples.h"
#include "PageLayout.h"
#include "Placement.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace compounds;

namespace {

const QColor paleYellow{0xFF, 0xFF, 0xBB}; // the group box
const QColor paleGreen{0xC6, 0xFF, 0xC6};  // the verdict

constexpr int rowStep = 28;
constexpr QSize teasingBoy{137, 141};
constexpr int teasingFrame = 8;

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

void CompoundsWindow::buildTest(const QRect &place)
{
    m_test = panel(m_backdrop, "Panel4", lightGrey).hidden();
    m_test->setGeometry(place);
    LessonPanel *page = m_test;

    // The two rules side by side, each ending in its list.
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
    const int columnWidth = (page->width() - 3 * margin) / 2;
    int rulesBottom = 0;
    for (int column = 0; column < 2; ++column) {
        const auto &rule = rules[column];
        const int left = margin + column * (columnWidth + margin);
        QLabel *text = label(page, rule.label, rule.text).at(left, 12).wrap(columnWidth);
        QComboBox *list = waysList(page, rule.list).colour(rule.colour);
        // Hung from the top of the last line rather than centred on it, so
        // that it clears the line above.
        placeOver(text, rule.text.size(), list, -1);
        if (list->x() + list->width() > left + columnWidth) // no room left on the last line
            list->move(left, text->y() + text->height() + 2);
        m_testAnswers.append({list, {rule.expected.toString()}});
        rulesBottom = qMax(rulesBottom, list->y() + list->height());
    }

    auto *group = new QGroupBox(u" Выбери правильный вариант написания. "_s, page);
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
        m_testAnswers.append({list, {testRows[i].expected.toString()}});
        lastList = list;
    }
    group->setGeometry(margin, rulesBottom + 16, lastList->x() + lastList->width() + 16,
                       lastList->y() + lastList->height() + 12);

    const int checkRow = group->y() + group->height() + 12;
    m_button22 = button(page, "Button22", u"Проверить"_s).at(margin, checkRow);
    m_label48 =
            label(page, "Label48", u" Всё правильно!  Жми -> "_s)
                    .font(13)
                    .background(paleGreen)
                    .at(margin, checkRow + (25 - QFontMetrics(look::lessonFont(13)).height()) / 2)
                    .hidden();
    m_bitBtn1 = okButton(page, "BitBtn1").hidden();
    placeRightOf(m_bitBtn1, m_label48, buttonGap);

    // Beside the group box, over the pages, while a warning is open.
    const QSize frame = teasingBoy + QSize(2 * teasingFrame, 2 * teasingFrame);
    m_teasing = panel(m_backdrop, "Panel8", Qt::red, Bevel::Raised, Bevel::Lowered, 2)
                        .at(place.right() - margin - frame.width(), place.top() + group->y())
                        .size(frame.width(), frame.height())
                        .hidden();
    picture(m_teasing, "TeasingBoy", u"teasing_boy.png"_s)
            .at(teasingFrame, teasingFrame)
            .size(teasingBoy.width(), teasingBoy.height());
}
