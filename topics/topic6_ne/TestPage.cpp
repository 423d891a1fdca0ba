// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel8, the test page: four sets of statements to tick, stacked top to
// bottom and opened one after another, then the OK button that ends the topic.

#include "Pages.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "steps/BuiltPage.h"
#include "steps/CheckBoxSet.h"
#include "steps/Effects.h"

#include <span>

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace ne;

namespace {

// The system's light 3D colour.
const QColor lightGrey{0xE3, 0xE3, 0xE3};

// Used as the left edge of the sets and as the top of set 1, and taken off the page width twice,
// so a set is 16 pixels narrower than the page.
constexpr int margin = 8;
constexpr int boxLeft = 12;
constexpr int firstBoxTop = 19;
constexpr int boxPitch = 19;
constexpr int groupGap = 6;

struct Statement {
    const char *box;
    QStringView text;
    bool ticked;
    const char *continuation = nullptr; // the statement's second line
    QStringView continuationText{};
};

// The heights the lesson gives: a passed set of the second and fourth kind
// gives up the room of its button.
constexpr int trueHeight = 168;
// The passed heights also decide where the next controls start, so a change here moves everything
// below. Set 1 ends at 176 and set 2 starts at 181; set 3 then starts at 181 + 68 + 6 = 255,
// though set 2 reaches down to 279 until it is passed.
constexpr int togetherHeight = 98;
constexpr int togetherPassedHeight = 68;
constexpr int apartHeight = 106;
constexpr int onlyApartHeight = 132;
constexpr int onlyApartPassedHeight = 100;

// Set 1: which statements are true.
constexpr Statement trueStatements[4] = {
        {"CheckBox7", u"НЕ с прилагательными пишется слитно, если без НЕ не употребляется.", true},
        {"CheckBox8", u"НЕ с прилагательными пишется раздельно, если есть ", false, "Label67",
         u"или подразумевается противопоставление с союзами А или НО."},
        {"CheckBox9", u"НЕ с прилагательными пишется слитно, ", true, "Label68",
         u"если можно подобрать синоним без НЕ."},
        {"CheckBox10", u"НЕ с прилагательными пишется раздельно, если к прилагательным ", true,
         "Label69", u"относятся слова далеко не, вовсе не, ничуть не, нисколько не."},
};

// Set 2: where НЕ is written together, in two columns of two, row by row.
constexpr Statement togetherStatements[4] = {
        {"CheckBox11", u"(не)высокий, а низкий дом;", false},
        {"CheckBox12", u"дорога (не)ровная, но короткая;", true},
        {"CheckBox13", u"далеко (не)легкая задача;", false},
        {"CheckBox14", u"очень (не)красивый поступок;", true},
};

// Set 3: where НЕ is written apart.
constexpr Statement apartStatements[4] = {
        {"CheckBox15", u"Лодка скользила по (не)движной водной глади.", false},
        {"CheckBox16", u"Это была вовсе (не)легкая дорога.", true},
        {"CheckBox17", u"В руках у него была (не)большая сумка.", false},
        {"CheckBox18", u"Дом был (не)высок, а низок.", true},
};

// Set 4: where НЕ is only ever written apart. No line is, so none is ticked.
constexpr Statement onlyApartStatements[4] = {
        {"CheckBox19", u"(не)веселый ученик; далеко (не)глупый; (не)радивый ученик;", false},
        {"CheckBox20",
         u"(не)разговорчивый, а молчаливый; (не)сносный мальчишка; (не)приметная ученица;", false},
        {"CheckBox21",
         u"нисколько (не)умный; (не)серьезное, а веселое лицо; очень (не)сложный пример;", false},
        {"CheckBox22", u"очень (не)модный костюм; вовсе (не)скромный юноша; (не)худой, а полный;",
         false},
};

// One set of statements: its group box, what its check wants and the check.
struct TickSet {
    QGroupBox *group;
    QList<BoxState> required;
    QPushButton *check;
};

// The statements one under another, a second line under its first.
QList<BoxState> statementsIn(QGroupBox *group, std::span<const Statement> list)
{
    QList<BoxState> required;
    int top = firstBoxTop;
    for (const Statement &s : list) {
        QCheckBox *box = ne::sentenceBox(group, s.box, s.text.toString(), boxLeft, top);
        top += boxPitch;
        if (s.continuation) {
            ne::continuationOf(box, s.continuation, s.continuationText.toString());
            top += boxPitch - 2;
        }
        required.append({box, s.ticked});
    }
    return required;
}

// The statements in two columns, filled row by row.
QList<BoxState> twoColumnsIn(QGroupBox *group, std::span<const Statement> list)
{
    QList<BoxState> required;
    for (size_t i = 0; i < list.size(); ++i) {
        const Statement &s = list[i];
        const int left = i % 2 == 0 ? boxLeft : group->width() / 2;
        required.append({ne::sentenceBox(group, s.box, s.text.toString(), left,
                                         firstBoxTop + boxPitch * int(i / 2)),
                         s.ticked});
    }
    return required;
}

// A set as the lesson gives it: its box, caption and colour, its height
// before it is passed, its statements and their check.
struct SetData {
    const char *group;
    QStringView caption;
    QRgb colour;
    int height;
    std::span<const Statement> statements;
    bool inTwoColumns;
    const char *check;
};

// clang-format off
constexpr SetData trueSetData{"GroupBox3", u" Отметь верное утверждение. ", 0xE7FFCE, trueHeight,
                           trueStatements, false, "Button27"};
constexpr SetData togetherSetData{"GroupBox4", u" Отметь строку, в которой НЕ пишется слитно. ",
                               0xFFFFCC, togetherHeight, togetherStatements, true, "Button28"};
constexpr SetData apartSetData{"GroupBox5", u" Отметь строку, в которой НЕ пишется раздельно. ",
                            0xCEFFFF, apartHeight, apartStatements, false, "Button29"};
constexpr SetData onlyApartSetData{
        "GroupBox6", u" Отметь строку, в которой НЕ с прилагательными пишется только раздельно. ",
        0xFFE8FF, onlyApartHeight, onlyApartStatements, false, "Button30"};
// clang-format on

// A set `top` from the page's top, across the page.
TickSet laySet(QWidget *page, const SetData &data, int top)
{
    QGroupBox *group = ne::groupBox(page, data.group, data.caption.toString(), QColor(data.colour))
                               .at(margin, top)
                               .size(page->width() - 2 * margin, data.height);
    const QList<BoxState> required = data.inTwoColumns ? twoColumnsIn(group, data.statements)
                                                       : statementsIn(group, data.statements);
    return {group, required, ne::checkButtonIn(group, data.check)};
}

// A later set, hidden until the one before is right.
TickSet layLaterSet(QWidget *page, const SetData &data, int top)
{
    TickSet set = laySet(page, data, top);
    set.group->hide();
    return set;
}

// The words of the first set's last rule in red.
void colourWordsOfLastRule(const TickSet &set)
{
    ne::colourWords(set.group->findChild<QLabel *>(u"Label69"_s),
                    {{"Label70", u"далеко не"_s},
                     {"Label71", u"вовсе не"_s},
                     {"Label72", u"ничуть не"_s},
                     {"Label73", u"нисколько не"_s}},
                    Qt::red, set.group->palette().color(QPalette::Window));
}

// The end: the line to admire and the OK button.
struct End {
    QLabel *admire;
    OkButton *ok;
};

End layEnd(QWidget *page, int top)
{
    const int width = page->width() - 2 * margin;
    End end{label(page, "Label54", u"Полюбуйся и жми ->"_s)
                    .font(13)
                    .colour(Qt::blue)
                    .at(width / 2 - 60, top + 4)
                    .hidden(),
            okButton(page, "BitBtn1").hidden()};
    placeAfterText(end.admire, end.ok, 12);
    return end;
}

// A right set opens the next, which takes the focus on its first box.
void opensNext(const TickSet &set, const TickSet &next, const Effect &also = {})
{
    checkBoxes(set.check, set.required, {.message = Message::SomethingWrong}, [=] {
        handOn(set.check, next.required.front().box, {next.group});
        if (also)
            also();
    });
}

void buildTestPage(Page *page)
{
    const TickSet trueSet = laySet(page, trueSetData, margin);
    colourWordsOfLastRule(trueSet);
    const TickSet together =
            layLaterSet(page, togetherSetData, trueSet.group->geometry().bottom() + groupGap);
    // Set 3 starts where set 2 ends once passed.
    const TickSet apart =
            layLaterSet(page, apartSetData, together.group->y() + togetherPassedHeight + groupGap);
    const TickSet onlyApart =
            layLaterSet(page, onlyApartSetData, apart.group->geometry().bottom() + groupGap);
    // The end, in the room set 4 gives up when passed.
    const End end = layEnd(page, onlyApart.group->y() + onlyApartPassedHeight + 2 * groupGap);
    page->finishOn(end.ok);

    opensNext(trueSet, together);
    opensNext(together, apart,
              [=] { together.group->resize(together.group->width(), togetherPassedHeight); });
    opensNext(apart, onlyApart);
    checkBoxes(onlyApart.check, onlyApart.required, {.message = Message::SomethingWrong}, [=] {
        handOn(onlyApart.check, end.ok, {end.admire});
        onlyApart.group->resize(onlyApart.group->width(), onlyApartPassedHeight);
    });
}

} // namespace

Page *ne::makeTestPage(QWidget *window)
{
    return new BuiltPage(window, "Panel8", buildTestPage, testPageGeometry,
                         {.background = lightGrey});
}
