// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel18, the test page, taking the short-forms page's place: seven groups of
// words with their missing letters, 28 boxes judged at once by one button.
// Passing it offers the OK that finishes the topic.

#include "Pages.h"

#include "Layout.h"
#include "controls/OkButton.h"
#include "controls/TeasingFrame.h"
#include "steps/BuiltPage.h"
#include "steps/CheckBoxSet.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace nn;

namespace {

const QColor lightGrey{0xE3, 0xE3, 0xE3}; // the system's light grey of raised edges
const QColor purple{0x80, 0x00, 0x80};

// One check box of a group. The word is a view that owns no text, so it must point at a literal or
// at a string that outlives the table.
struct TestBox {
    const char *name;
    QStringView word; // each missing letter is one "…"
    // The answer key, not the starting state: buildGroup never ticks a box from it, it only passes
    // the value on with the box for judging.
    bool ticked;
};

// One group box as plain data, which buildGroup turns into widgets. Adding a group needs only an
// entry here, with a geometry that leaves the others and the buttons clear.
struct TestGroup {
    const char *name;
    QStringView caption;
    QColor captionColour;
    // With nullptr no second line is made, line and lineColour are ignored, and the boxes start 20
    // pixels higher.
    const char *lineName; // the caption's second line, if any
    QStringView line;
    QColor lineColour;
    QColor background;
    QRect geometry;
    // Used as a divisor for both the column width and the box positions, so it must be at least 1.
    int columns;
    QList<TestBox> boxes;
};

// A named string and not a temporary, because the captions of the first four groups are views into
// it and would dangle if it went away.
const QString markTheWord = u" Отметь слово, в котором "_s;

const QList<TestGroup> &testGroups()
{
    // Filled on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const QList<TestGroup> groups = {
            {"GroupBox1",
             markTheWord,
             Qt::black,
             "Label82",
             u"пишется одна Н:",
             Qt::red,
             QColor(0xFF, 0xE8, 0xE8),
             {12, 10, 326, 90},
             2,
             {{"CheckBox1", u"земля…ой", true},
              {"CheckBox2", u"авиацио…ый", false},
              {"CheckBox3", u"весе…ий", false},
              {"CheckBox4", u"стекля…ый", false}}},
            {"GroupBox2",
             markTheWord,
             Qt::black,
             "Label83",
             u"пишется одна Н:",
             Qt::red,
             QColor(0xFF, 0xE8, 0xE8),
             {354, 10, 326, 90},
             2,
             {{"CheckBox5", u"витами…ый", false},
              {"CheckBox6", u"деревя…ый", false},
              {"CheckBox7", u"кури…ый", true},
              {"CheckBox8", u"мысле…ый", false}}},
            {"GroupBox3",
             markTheWord,
             Qt::black,
             "Label84",
             u"пишется две Н:",
             Qt::blue,
             QColor(0xD9, 0xFF, 0xFF),
             {12, 108, 326, 90},
             2,
             {{"CheckBox9", u"пчели…ый", false},
              {"CheckBox10", u"глиня…ый", false},
              {"CheckBox11", u"стари…ый", true},
              {"CheckBox12", u"ветре…ый", false}}},
            {"GroupBox4",
             markTheWord,
             Qt::black,
             "Label85",
             u"пишется две Н:",
             Qt::blue,
             QColor(0xD9, 0xFF, 0xFF),
             {354, 108, 326, 90},
             2,
             {{"CheckBox13", u"мыши…ый", false},
              {"CheckBox14", u"маши…ый", true},
              {"CheckBox15", u"соболи…ый", false},
              {"CheckBox16", u"ю…ый", false}}},
            {"GroupBox5",
             u" Отметь прилагательные, образованные от существительных ",
             Qt::black,
             "Label86",
             u"с основой на Н с помощью суффикса Н:",
             purple,
             QColor(0xFF, 0xF0, 0xFF),
             {12, 206, 668, 90},
             3,
             {{"CheckBox17", u"оси…ый", false},
              {"CheckBox18", u"карти…ый", true},
              {"CheckBox19", u"болезне…ый", false},
              {"CheckBox20", u"карто…ый", true},
              {"CheckBox21", u"глуби…ый", true},
              {"CheckBox22", u"муравьи…ый", false}}},
            {"GroupBox6",
             u" В каком ряду во всех словах пишется Н: ",
             look::green,
             nullptr,
             {},
             {},
             QColor(0xEC, 0xFF, 0xD9),
             {12, 304, 480, 90},
             1,
             {{"CheckBox23", u"звери…ый, сарафа…ый, си…ий", false},
              {"CheckBox24", u"постепе…ый, деревя…ый, операцио…ый", false},
              {"CheckBox25", u"ветре…ый, соловьи…ый, жестя…ой", true}}},
            {"GroupBox7",
             u" В каком ряду во всех словах пишется НН: ",
             Qt::blue,
             nullptr,
             {},
             {},
             QColor(0xF0, 0xF0, 0xFF),
             {12, 402, 480, 90},
             1,
             {{"CheckBox26", u"лимо…ый, масля…ый, тума…ый", false},
              {"CheckBox27", u"урага…ый, пламе…ый, порцио…ый", true},
              {"CheckBox28", u"шерстя…ой, телефо…ый, пунктуацио…ый", false}}},
    };
    return groups;
}

// Builds one group with its boxes as children and appends each box with its wanted state to the
// caller's list, which thus grows across the groups.
QGroupBox *buildGroup(QWidget *page, const TestGroup &g, QList<BoxState> &required)
{
    auto *group = new QGroupBox(g.caption.toString(), page);
    group->setObjectName(QString::fromLatin1(g.name));
    group->setGeometry(g.geometry);
    look::setBackground(group, g.background);
    look::setTextColour(group, g.captionColour);

    constexpr int inset = 10;
    // Leaves room for the group's caption. With a second line the rows stand at 42 and 64; without
    // one, three rows fit at 22, 44 and 66 within the height of 90.
    int top = 22;
    if (g.lineName) {
        label(group, g.lineName, g.line.toString()).colour(g.lineColour).at(inset, top);
        top += 20;
    }
    // The width between the two insets, shared out equally. For GroupBox5 it is (668 - 20) / 3 =
    // 216, so its columns start at 10, 226 and 442.
    const int columnWidth = (g.geometry.width() - 2 * inset) / g.columns;
    for (qsizetype i = 0; i < g.boxes.size(); ++i) {
        const TestBox &b = g.boxes.at(i);
        // Boxes fill row by row. In GroupBox5 index 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, so
        // x is 226 and y is 42 + 22 = 64. Black is set on each box because the group's own text
        // colour may be green or blue.
        QCheckBox *box = checkBox(group, b.name, b.word.toString())
                                 .colour(Qt::black)
                                 .at(inset + columnWidth * int(i % g.columns),
                                     top + 22 * int(i / g.columns));
        required.append({box, b.ticked});
    }
    return group;
}

void buildTestPage(Page *page)
{
    // Gathers the boxes of all the groups, so that one press judges the whole page and not group
    // by group.
    QList<BoxState> required;
    for (const TestGroup &g : testGroups())
        buildGroup(page, g, required);

    QWidget *teasing = teasingFrame(page, "Panel19", "Image2", teasingFrameSize,
                                    {.background = Qt::red, .bevelWidth = 2});
    // Right of the last two groups, which end at x = 492, and below GroupBox5, which ends at y =
    // 296.
    teasing->move(520, 324);

    // Placed from the bottom right corner, so the page must already have its final size when this
    // runs.
    QPushButton *check = button(page, "Button33", u"Проверить"_s)
                                 .at(page->width() - 75 - 16, page->height() - 25 - 14);
    // Takes its place from the check button, which therefore has to be positioned first. It stays
    // hidden until the answers are right.
    OkButton *ok = okButton(page, "BitBtn1").at(check->x() - 75 - buttonGap, check->y()).hidden();

    // A wrong set of ticks brings the message and the teasing picture; a right one runs the
    // lambda, which moves on to OK. The lambda captures by copy because it runs long after this
    // function has returned and its local pointers are gone.
    checkBoxes(
            check, required,
            {.message = Message::YouCalled, .reaction = Reaction::PictureBox, .picture = teasing},
            [=] { handOn(check, ok); });
    page->finishOn(ok);
}

} // namespace

Page *nn::makeTestPage(QWidget *backdrop)
{
    return new BuiltPage(backdrop, "Panel18", buildTestPage, pageGeometry,
                         {.background = lightGrey});
}
