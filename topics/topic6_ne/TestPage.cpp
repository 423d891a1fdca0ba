// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel8, the test page: four sets of statements to tick, stacked top to
// bottom and opened one after another, then the OK button that ends the topic.

#include "Pages.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "steps/CheckBoxSet.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

// The system's light 3D colour.
const QColor lightGrey{0xE3, 0xE3, 0xE3};

constexpr int margin = 8;
constexpr int boxLeft = 12;
constexpr int firstBoxTop = 19;
constexpr int boxPitch = 19;
constexpr int groupGap = 6;

struct Statement {
    const char *box;
    QString text;
    bool ticked;
    const char *continuation = nullptr; // the statement's second line
    QString continuationText{};
};

// The heights the lesson gives: a passed set of the second and fourth kind
// gives up the room of its button.
constexpr int trueHeight = 168;
constexpr int togetherHeight = 98;
constexpr int togetherPassedHeight = 68;
constexpr int apartHeight = 106;
constexpr int onlyApartHeight = 132;
constexpr int onlyApartPassedHeight = 100;

QList<BoxState> statements(QGroupBox *group, const QList<Statement> &list)
{
    QList<BoxState> required;
    int top = firstBoxTop;
    for (const Statement &s : list) {
        QCheckBox *box = ne::sentenceBox(group, s.box, s.text, boxLeft, top);
        top += boxPitch;
        if (s.continuation) {
            ne::continuationOf(box, s.continuation, s.continuationText);
            top += boxPitch - 2;
        }
        required.append({box, s.ticked});
    }
    return required;
}

} // namespace

ne::TestPage::TestPage(QWidget *window) : Page(window, "Panel8", {.background = lightGrey})
{
    setGeometry(testPageGeometry);
}

void ne::TestPage::build()
{
    QWidget *page = this;
    const int width = page->width() - 2 * margin;

    // Set 1: which statements are true.
    QGroupBox *trueStatements = ne::groupBox(page, "GroupBox3", u" Отметь верное утверждение. "_s,
                                             QColor(0xE7, 0xFF, 0xCE))
                                        .at(margin, margin)
                                        .size(width, trueHeight);
    const QList<BoxState> trueRequired = statements(
            trueStatements,
            {{"CheckBox7", u"НЕ с прилагательными пишется слитно, если без НЕ не употребляется."_s,
              true},
             {"CheckBox8", u"НЕ с прилагательными пишется раздельно, если есть "_s, false,
              "Label67", u"или подразумевается противопоставление с союзами А или НО."_s},
             {"CheckBox9", u"НЕ с прилагательными пишется слитно, "_s, true, "Label68",
              u"если можно подобрать синоним без НЕ."_s},
             {"CheckBox10", u"НЕ с прилагательными пишется раздельно, если к прилагательным "_s,
              true, "Label69",
              u"относятся слова далеко не, вовсе не, ничуть не, нисколько не."_s}});
    ne::colourWords(trueStatements->findChild<QLabel *>(u"Label69"_s),
                    {{"Label70", u"далеко не"_s},
                     {"Label71", u"вовсе не"_s},
                     {"Label72", u"ничуть не"_s},
                     {"Label73", u"нисколько не"_s}},
                    Qt::red, trueStatements->palette().color(QPalette::Window));
    QPushButton *trueCheck = ne::checkButtonIn(trueStatements, "Button27");

    // Set 2: where НЕ is written together, in two columns of two.
    QGroupBox *togetherRows =
            ne::groupBox(page, "GroupBox4", u" Отметь строку, в которой НЕ пишется слитно. "_s,
                         QColor(0xFF, 0xFF, 0xCC))
                    .at(margin, trueStatements->geometry().bottom() + groupGap)
                    .size(width, togetherHeight)
                    .hidden();
    const int secondColumn = width / 2;
    const QList<BoxState> togetherRequired = {
            {ne::sentenceBox(togetherRows, "CheckBox11", u"(не)высокий, а низкий дом;"_s, boxLeft,
                             firstBoxTop),
             false},
            {ne::sentenceBox(togetherRows, "CheckBox12", u"дорога (не)ровная, но короткая;"_s,
                             secondColumn, firstBoxTop),
             true},
            {ne::sentenceBox(togetherRows, "CheckBox13", u"далеко (не)легкая задача;"_s, boxLeft,
                             firstBoxTop + boxPitch),
             false},
            {ne::sentenceBox(togetherRows, "CheckBox14", u"очень (не)красивый поступок;"_s,
                             secondColumn, firstBoxTop + boxPitch),
             true},
    };
    QPushButton *togetherCheck = ne::checkButtonIn(togetherRows, "Button28");

    // Set 3: where НЕ is written apart. It starts where set 2 ends once passed.
    QGroupBox *apartRows =
            ne::groupBox(page, "GroupBox5", u" Отметь строку, в которой НЕ пишется раздельно. "_s,
                         QColor(0xCE, 0xFF, 0xFF))
                    .at(margin, togetherRows->y() + togetherPassedHeight + groupGap)
                    .size(width, apartHeight)
                    .hidden();
    const QList<BoxState> apartRequired =
            statements(apartRows,
                       {{"CheckBox15", u"Лодка скользила по (не)движной водной глади."_s, false},
                        {"CheckBox16", u"Это была вовсе (не)легкая дорога."_s, true},
                        {"CheckBox17", u"В руках у него была (не)большая сумка."_s, false},
                        {"CheckBox18", u"Дом был (не)высок, а низок."_s, true}});
    QPushButton *apartCheck = ne::checkButtonIn(apartRows, "Button29");

    // Set 4: where НЕ is only ever written apart. No line is, so none is ticked.
    QGroupBox *onlyApartRows =
            ne::groupBox(
                    page, "GroupBox6",
                    u" Отметь строку, в которой НЕ с прилагательными пишется только раздельно. "_s,
                    QColor(0xFF, 0xE8, 0xFF))
                    .at(margin, apartRows->geometry().bottom() + groupGap)
                    .size(width, onlyApartHeight)
                    .hidden();
    const QList<BoxState> onlyApartRequired = statements(
            onlyApartRows,
            {{"CheckBox19", u"(не)веселый ученик; далеко (не)глупый; (не)радивый ученик;"_s, false},
             {"CheckBox20",
              u"(не)разговорчивый, а молчаливый; (не)сносный мальчишка; (не)приметная ученица;"_s,
              false},
             {"CheckBox21",
              u"нисколько (не)умный; (не)серьезное, а веселое лицо; очень (не)сложный пример;"_s,
              false},
             {"CheckBox22",
              u"очень (не)модный костюм; вовсе (не)скромный юноша; (не)худой, а полный;"_s,
              false}});
    QPushButton *onlyApartCheck = ne::checkButtonIn(onlyApartRows, "Button30");

    // The end, in the room set 4 gives up when passed.
    const int endTop = onlyApartRows->y() + onlyApartPassedHeight + 2 * groupGap;
    QLabel *admire = label(page, "Label54", u"Полюбуйся и жми ->"_s)
                             .font(13)
                             .colour(Qt::blue)
                             .at(width / 2 - 60, endTop + 4)
                             .hidden();
    OkButton *ok = okButton(page, "BitBtn1").hidden();
    placeAfterText(admire, ok, 12);
    connect(ok, &QAbstractButton::clicked, this, &TestPage::finished);

    const WrongAnswer wrong{.message = Message::SomethingWrong};
    checkBoxes(trueCheck, trueRequired, wrong,
               [=] { handOn(trueCheck, togetherRequired.front().box, {togetherRows}); });
    checkBoxes(togetherCheck, togetherRequired, wrong, [=] {
        handOn(togetherCheck, apartRequired.front().box, {apartRows});
        togetherRows->resize(togetherRows->width(), togetherPassedHeight);
    });
    checkBoxes(apartCheck, apartRequired, wrong,
               [=] { handOn(apartCheck, onlyApartRequired.front().box, {onlyApartRows}); });
    checkBoxes(onlyApartCheck, onlyApartRequired, wrong, [=] {
        handOn(onlyApartCheck, ok, {admire});
        onlyApartRows->resize(onlyApartRows->width(), onlyApartPassedHeight);
    });
}
