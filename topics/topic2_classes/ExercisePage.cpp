// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExercisePage.h"

#include "Layout.h"
#include "controls/Controls.h"
#include "steps/CheckBoxSet.h"
#include "steps/CheckStep.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

namespace {

// Builds the exercise page as three stacked blocks, each with a field for a typed list and a group
// of four reasons to tick. The rows of the table hold the texts, the answers and the right ticks;
// buildBlock turns a row into widgets and connectBlocks ties those widgets to their checks. The
// constructor makes just the closing button, while build() adds the rest, hides what is not yet
// due and connects the steps last. From then on a right answer uncovers the next step, up to the
// closing button.
const QColor exerciseGrey{0xEF, 0xEF, 0xEF};

// One class of the exercise: its list typed into a field, then why the words
// belong to it, ticked in a group box of four reasons.
struct Block {
    const char *heading;
    QString headingText;
    const char *field;
    const char *check;
    QString answer;
    bool fieldReadOnlyWhenRight;
    QColor colour;
    const char *group;
    QString groupCaption;
    QColor groupBackground;
    // Runs parallel to ticked and to the shared reasons: index i names the box, its text and
    // whether it must be ticked. Reordering one of the three alone changes which answers count as
    // right.
    const char *boxes[4];
    bool ticked[4];
    const char *groupCheck;
};

const QString reasons[4] = {
        u"обозначают принадлежность"_s,
        u"обозначают признак предмета"_s,
        u"имеют сравнительную степень"_s,
        u"сравнительной степени не имеют "_s,
};

// Laid out as a table, one row a line.

// clang-format off
const Block blocks[3] = {
    {"Label124", u"1. качественные прилагательные..."_s, "Edit28", "Button80",
     u"большой, красивый, мягкий, коричневый"_s, false, look::green, "GroupBox1",
     u" Эти прилагательные качественные, т.к. они: "_s, QColor(0xF1, 0xFF, 0xE1),
     {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}, {false, true, true, false}, "Button84"},
    {"Label125", u"2. относительные прилагательные..."_s, "Edit29", "Button81",
     u"плюшевый, игрушечный"_s, true, look::fuchsia, "GroupBox2",
     u" Эти прилагательные относительные, т.к. они: "_s, QColor(0xFF, 0xEC, 0xFF),
     {"CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8"}, {false, true, false, true}, "Button85"},
    {"Label126", u"3. притяжательные прилагательные..."_s, "Edit30", "Button82",
     u"девочкин"_s, true, Qt::blue, "GroupBox3",
     u" Эти прилагательные притяжательные, т.к. они: "_s, QColor(0xD7, 0xEA, 0xFF),
     {"CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12"}, {true, false, false, true}, "Button86"},
};
// clang-format on

constexpr int blocksLeft = 372;
// Blocks start at 40, 190 and 340. A block reaches 48 + 96 = 144 below its top, so 6 pixels stay
// free before the next; a taller group needs a larger step.
constexpr int blockStep = 150;
constexpr QSize groupSize{470, 96};

// Plain pointers to widgets that belong to the page, so a copy is cheap and frees nothing.
struct BuiltBlock {
    QLabel *heading;
    QLineEdit *field;
    QPushButton *check;
    QGroupBox *group;
    QList<BoxState> pattern;
    QPushButton *groupCheck;
};

BuiltBlock buildBlock(QWidget *page, const Block &b, int top)
{
    BuiltBlock built{};
    built.heading = label(page, b.heading, b.headingText).at(blocksLeft, top).colour(b.colour);
    built.field = edit(page, b.field, 280).at(blocksLeft, top + 20).colour(b.colour);
    built.check = button(page, b.check, u"Проверить"_s);
    placeRightOf(built.check, built.field);

    built.group = new QGroupBox(b.groupCaption, page);
    built.group->setObjectName(QString::fromLatin1(b.group));
    built.group->setFont(look::lessonFont());
    look::setBackground(built.group, b.groupBackground);
    look::setTextColour(built.group, b.colour);
    built.group->setGeometry(blocksLeft, top + 48, groupSize.width(), groupSize.height());
    // Boxes stand at 19, 37, 55 and 73, which fits four lines into the group's height of 96.
    for (int i = 0; i < 4; ++i) {
        QCheckBox *box = checkBox(built.group, b.boxes[i], reasons[i]).at(12, 19 + 18 * i);
        look::setTextColour(box, Qt::black);
        built.pattern.append({box, b.ticked[i]});
    }
    // Measured inside the group: x is 470 - 75 - 12 = 383, y is 71 / 2 + 6 = 41 in whole numbers.
    built.groupCheck = button(built.group, b.groupCheck, u"Проверить"_s)
                               .at(groupSize.width() - 75 - 12, (groupSize.height() - 25) / 2 + 6);
    return built;
}

// The task, the boy with his teddy bear and the bear's seven adjectives;
// returns the teasing cartoon that takes the boy's place during a warning.
QWidget *buildBear(QWidget *page)
{
    QLabel *task =
            label(page, "Label123", u"Выпиши по порядку, через запятую, без точки в конце:"_s)
                    .at(16, 14)
                    .colour(Qt::red);
    // font() gives no way to change the label's font in place, so a copy is altered and set back.
    QFont underlined = task->font();
    underlined.setUnderline(true);
    task->setFont(underlined);

    LessonPanel *frame = panel(page, "Panel24", look::green).at(16, 44).size(199, 213);
    // Shared by both pictures, so the cartoon covers the boy exactly; it leaves 6 pixels on each
    // side of the 199 by 213 frame.
    constexpr QRect picturePlace{6, 6, 187, 201};
    picture(frame, "Image24", u"boy_teddy.png"_s).get()->setGeometry(picturePlace);
    QWidget *teasing = picture(frame, "Image25", u"teasing_boy.png"_s).hidden();
    teasing->setGeometry(picturePlace);

    QLabel *bear = label(page, "Label122", u"Медвежонок:"_s)
                           .at(frame->x() + frame->width() + 16, 48)
                           .font(13)
                           .colour(look::maroon);
    // Placed from the heading's height, so the heading needs its font before this line.
    label(page, "Label121",
          u"большой\nдевочкин\nкрасивый\nплюшевый\nмягкий\nкоричневый\nигрушечный"_s)
            .at(bear->x() + 8, bear->y() + bear->height() + 8);
    return teasing;
}

// Each block's typed list opens its ticks; its ticks, right, hand on to
// the next block's list, or after the last show the praise with its "Ok". Every wrong
// answer alike: the teasing cartoon over the boy during the warning; a typed
// list stays for correcting.
void connectBlocks(const QList<BuiltBlock> &built, QWidget *teasing, QLabel *praise,
                   QPushButton *end)
{
    const WrongAnswer typedWrong{.message = Message::SomethingWrong,
                                 .reaction = Reaction::PictureBoxRefocus,
                                 .picture = teasing};
    const WrongAnswer tickedWrong{.message = Message::SomethingWrong,
                                  .reaction = Reaction::PictureBox,
                                  .picture = teasing};
    for (int i = 0; i < 3; ++i) {
        // The lambdas below capture b by copy, although it is a reference here. They run on later
        // clicks, when the list it refers to is gone.
        const BuiltBlock &b = built[i];
        const bool readOnly = blocks[i].fieldReadOnlyWhenRight;
        check(b.check, {{b.field, {blocks[i].answer}}}, typedWrong, [b, readOnly] {
            if (readOnly)
                b.field->setReadOnly(true);
            lesson::hide({b.check});
            lesson::show({b.group});
        });
        const bool last = i == 2;
        // The last block has no successor, and built[3] would be out of range. Its next holds null
        // pointers, which the branch for the last block never touches.
        const BuiltBlock next = last ? BuiltBlock{} : built[i + 1];
        checkBoxes(b.groupCheck, b.pattern, tickedWrong, [b, next, last, praise, end] {
            if (last) {
                lesson::show({praise});
                lesson::hide({b.groupCheck});
                lesson::show({end});
            } else {
                handOn(b.groupCheck, next.field, {next.heading, next.check});
            }
        });
    }
}

} // namespace

// The closing button is made here rather than in build(), since finishOn needs it at once. It gets
// its place later, beside the praise.
ExercisePage::ExercisePage(QWidget *window)
    : Page(window, "Panel23", {.background = exerciseGrey}),
      m_end(button(this, "Button83", u"Ok"_s).hidden())
{
    setGeometry(pageGeometry);
    setBoldCaption(m_end);
    finishOn(m_end);
}

void ExercisePage::build()
{
    QWidget *teasing = buildBear(this);
    QList<BuiltBlock> built;
    for (int i = 0; i < 3; ++i)
        built.append(buildBlock(this, blocks[i], 40 + blockStep * i));
    // Only the first block's list is open at the start.
    for (int i = 0; i < 3; ++i) {
        // All three groups start hidden, the first too: a group appears when its block's typed
        // list is right.
        built[i].group->hide();
        if (i > 0)
            lesson::hide({built[i].heading, built[i].field, built[i].check});
    }
    // Null until this point, so firstControl() has nothing to offer before the page is built.
    m_firstField = built[0].field;

    // Stands at 545 - 40 = 505, below the last block, which ends at 340 + 144 = 484.
    QLabel *praise = label(this, "Label127", u"Замечательно! Щёлкни ->"_s)
                             .at(blocksLeft, pageGeometry.height() - 40)
                             .font(13)
                             .colour(Qt::red)
                             .hidden();
    placeRightOf(m_end, praise);
    connectBlocks(built, teasing, praise, m_end);
}

} // namespace classes
