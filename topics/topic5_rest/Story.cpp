// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Story.h"

#include "controls/Controls.h"

using namespace Qt::StringLiterals;

namespace rest {

namespace {

constexpr int paragraphGap = 4;

constexpr struct {
    const char *name;
    QStringView text;
} blocks[] = {
        {"Label1",
         u"Однажды в змеином царстве был бал. На него пригласили лягушек, жаб, "
         u"фламинго, крокодилов и рыб."},
        {"Label2",
         u"Зелёные крокодилы надели банановые ожерелья и курили парагвайские сигары. "
         u"Толстые жабы нарядились в великолепную рыбью чешую. Громкоголосые лягушки "
         u"расхаживали на задних лапках."},
        {"Label3",
         u"Все повесили себе на шею крошечных светлячков вместо фонариков, и те "
         u"вспыхивали при малейшем движении. А змеи нарядились балеринами, и каждый "
         u"змей был по-настоящему красив!"},
};

// The adjectives in reading order, each with its block and its class code.
constexpr struct {
    const char *name;
    QStringView word;
    // The code must be one of those in wordClasses, since the rest page looks up the word's colour
    // by it.
    QStringView code;
    int block;
} adjectives[] = {
        {"Label4", u"змеином", u"p", 0},   {"Label5", u"Зелёные", u"k", 1},
        {"Label6", u"банановые", u"o", 1}, {"Label7", u"парагвайские", u"o", 1},
        {"Label8", u"Толстые", u"k", 1},   {"Label9", u"великолепную", u"k", 1},
        {"Label10", u"рыбью", u"p", 1},    {"Label11", u"Громкоголосые", u"k", 1},
        {"Label12", u"задних", u"o", 1},   {"Label13", u"крошечных", u"k", 2},
        {"Label14", u"малейшем", u"k", 2}, {"Label15", u"красив", u"k", 2},
};

} // namespace

Story layStory(QWidget *panel, int left, int top, int width)
{
    QList<QLabel *> labels;
    int y = top;
    for (const auto &b : blocks) {
        QLabel *block = lesson::label(panel, b.name, b.text.toString())
                                .font(13, false)
                                .at(left, y)
                                .wrap(width);
        labels.append(block);
        // With blocks 32, 48 and 48 high from 424, y runs through 460, 512 and 564, and bottom
        // drops the last gap to give 560.
        y += block->height() + paragraphGap;
    }

    // Each word is looked for after the previous one of its block, so that a
    // word written twice in a block would still get its own place.
    Story story{{}, y - paragraphGap};
    qsizetype searchFrom[std::size(blocks)] = {};
    for (const auto &a : adjectives) {
        QLabel *block = labels.at(a.block);
        // The search is case-sensitive and only goes forward: after "Зелёные" at 0 it resumes at 7
        // and finds "банановые" at 25. The table must therefore follow the text's order within
        // each block.
        const qsizetype at = block->text().indexOf(a.word, searchFrom[a.block]);
        Q_ASSERT_X(at >= 0, "layStory", "every adjective is written in its block");
        searchFrom[a.block] = at + a.word.size();
        story.words.append(
                lesson::dragWordOver(block, at, a.word.size(), a.name, a.code.toString()));
    }
    return story;
}

} // namespace rest
