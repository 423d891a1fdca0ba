// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PossessiveLesson.h"

#include "CaseRow.h"
#include "controls/Controls.h"
#include "controls/Placement.h"
#include "controls/TeasingFrame.h"
#include "steps/CheckBoxSet.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace declension {

namespace {

// Builds the two pages of the possessive lesson and chains their steps. The constructor makes only
// the second page's panels and its OK button; build() then creates the rest, most of it hidden,
// and attaches the handlers that uncover it. On the first page the two tables share one pattern:
// rows checked one by one, cases ticked, conclusion shown, with the fox table's steps leading into
// the mamin table's. The builders return structs of widget pointers, and connectFirstPage() wires
// these together. The second page declines one expression whose fields are checked all at once.
const QChar lineBreak = QChar::LineSeparator;
const QColor violet{0x80, 0x00, 0x80};
const QColor paleCyan{0xDD, 0xFF, 0xFF};

// The order matters: caseBoxes() labels its boxes by index and shortFormCases() expects the
// nominative at 0 and the accusative at 3.
const QStringList caseNames{u"именительный"_s, u"родительный"_s,  u"дательный"_s,
                            u"винительный"_s,  u"творительный"_s, u"предложный"_s};

// clang-format off
// The prepositional rows are labelled "Д.п." in both tables, as the lesson has them.
const std::array<CaseAnswer, 5> foxRows{{
        {u"Р.п. (хвоста)"_s, "Button32", "Edit25", u"чьего"_s, "Edit61", u"лись-его"_s},
        {u"Д.п. (хвосту)"_s, "Button19", "Edit26", u"чьему"_s, "Edit62", u"лись-ему"_s},
        {u"В.п. (хвост)"_s, "Button28", "Edit29", u"чей"_s, "Edit63", u"лис-ий"_s},
        {u"Т.п. (хвостом)"_s, "Button29", "Edit30", u"чьим"_s, "Edit64", u"лись-им"_s},
        {u"Д.п. (о хвосте)"_s, "Button30", "Edit31", u"чьём"_s, "Edit65", u"лись-ем"_s},
}};

// The nominative is missing because the table is given it as a finished row. The accusative
// repeats that short form, "мам-ин", which is why the accusative box must be ticked afterwards.
const std::array<CaseAnswer, 5> mumsRows{{
        {u"Р.п. (фартука)"_s, "Button42", "Edit32", u"чьего"_s, "Edit66", u"мамин-ого"_s},
        {u"Д.п. (фартуку)"_s, "Button31", "Edit33", u"чьему"_s, "Edit67", u"мамин-ому"_s},
        {u"В.п. (фартук)"_s, "Button36", "Edit34", u"чей"_s, "Edit68", u"мам-ин"_s},
        {u"Т.п. (фартуком)"_s, "Button37", "Edit35", u"чьим"_s, "Edit69", u"мамин-ым"_s},
        {u"Д.п. (о фартуке)"_s, "Button38", "Edit36", u"чьём"_s, "Edit70", u"мамин-ом"_s},
}};

// Checked as a whole: no row has a button of its own.
const std::array<CaseAnswer, 5> slipperRows{{
        {u"Р.п. (башмачка)"_s, nullptr, "Edit41", u"чьего"_s, "Edit42", u"венерин-а"_s},
        {u"Д.п. (башмачку)"_s, nullptr, "Edit43", u"чьему"_s, "Edit44", u"венерин-у"_s},
        {u"В.п. (башмачок)"_s, nullptr, "Edit45", u"чей"_s, "Edit46", u"венерин"_s},
        {u"Т.п. (башмачком)"_s, nullptr, "Edit47", u"чьим"_s, "Edit48", u"венерин-ым"_s},
        {u"П.п. (о башмачке)"_s, nullptr, "Edit50", u"чьём"_s, "Edit49", u"венерин-ом"_s},
}};
// clang-format on

const RowStyle possessiveRows{.answerColour = Qt::blue, .questionWidth = 50, .formWidth = 84};
// The form fields are wider than in possessiveRows, 96 against 84; the longest answer here,
// "венерин-ым", has ten characters, while the longest in the first page's tables has nine.
const RowStyle oldRows{.answerColour = look::fuchsia,
                       .labelColour = Qt::blue,
                       .questionWidth = 50,
                       .formWidth = 96};

// The cases with the short form, ticked in two columns of three under their prompt.
struct CaseBoxes {
    QLabel *prompt;
    QList<QCheckBox *> boxes;
    // Everything that has to appear together, so that one call can show the prompt and its boxes.
    QList<QWidget *> all() const
    {
        QList<QWidget *> widgets{prompt};
        // A list of QCheckBox pointers does not convert to a list of QWidget pointers, so a new
        // one is built from the iterators, converting pointer by pointer.
        widgets.append(QList<QWidget *>(boxes.cbegin(), boxes.cend()));
        return widgets;
    }
};

// Makes the prompt and its six boxes, all hidden. The boxes are named from firstBox upwards: 1
// gives CheckBox1 to CheckBox6 and 7 gives CheckBox7 to CheckBox12, so two sets on one page need
// starts at least six apart.
CaseBoxes caseBoxes(QWidget *page, const char *prompt, int firstBox, QPoint at)
{
    CaseBoxes set;
    set.prompt = label(page, prompt,
                       u"Отметь падежи, в которых это прилагательное имеет "
                       u"краткую форму."_s)
                         .colour(Qt::blue)
                         .at(at.x(), at.y())
                         .wrap(340)
                         .hidden();
    // Measured from the prompt after wrapping, so the boxes stay clear of it however many lines it
    // takes.
    const int top = set.prompt->y() + set.prompt->height() + 6;
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "CheckBox" + QByteArray::number(firstBox + i);
        // The cases run down the first column, then down the second: i = 4 gives column 1 and row
        // 1, that is 160 to the right and 20 below top.
        set.boxes.append(checkBox(page, name.constData(), caseNames[i])
                                 .at(at.x() + (i / 3) * 160, top + (i % 3) * 20)
                                 .hidden());
    }
    return set;
}

// Right only with the nominative and the accusative ticked.
QList<BoxState> shortFormCases(const CaseBoxes &set)
{
    QList<BoxState> required;
    // All six boxes are listed, the other four with false, so the required state of each box is
    // stated and not just the two ticks.
    for (int i = 0; i < 6; ++i)
        required.append({set.boxes[i], i == 0 || i == 3});
    return required;
}

// A sentence in its colour with words of another colour laid into its gaps:
// parts[0], words[0], parts[1], words[1], ... Each word goes one blank into
// its own gap, so that repeated text around the gaps does not matter.
QLabel *sentenceWithWords(QWidget *page, const char *name, const QStringList &parts,
                          const QList<QLabel *> &words, const QColor &colour, QPoint at)
{
    // Each word stands between two parts, so a sentence that ends in a word still needs an empty
    // last part. Q_ASSERT vanishes from release builds, where parts[i + 1] would then run past the
    // end.
    Q_ASSERT(parts.size() == words.size() + 1);
    QString text = parts.first();
    QList<qsizetype> gapStarts;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Noted before the gap is appended, so it is the index of the gap's first character.
        // "Просклоняй по старинному" has 24 characters: its gap starts at 24 and the word is laid
        // at 25.
        gapStarts.append(text.size());
        // The gap is sized from the word's font and width, so both must be final before the call.
        text += gapFor(words[i]->font(), words[i]->width()) + parts[i + 1];
    }
    QLabel *sentence = label(page, name, text).colour(colour).at(at.x(), at.y());
    // A second loop, because the words can be placed only over a label that already holds the
    // whole text. They are the page's children, not the sentence's: moving or hiding the sentence
    // later leaves them where they are.
    for (qsizetype i = 0; i < words.size(); ++i)
        placeOver(sentence, gapStarts[i] + 1, words[i]);
    return sentence;
}

// Gives the word no position; sentenceWithWords() places it.
QLabel *word(QWidget *page, const char *name, const QString &text, const QColor &colour)
{
    return label(page, name, text).colour(colour);
}

// The first page's opening lines and "Лисий подойдёт?" with its "Да".
struct Introduction {
    // Includes the button itself, so that hiding the question also removes "Да" once it has been
    // pressed.
    QList<QWidget *> question;
    QPushButton *yes;
};

// The two explanatory lines are not returned, since they stay on the page; only the question is
// hidden later.
Introduction buildIntroduction(QWidget *page)
{
    label(page, "Label41",
          u"Притяжательные прилагательные всех родов в именительном падеже "
          u"имеют краткую форму."_s)
            .at(10, 8);
    label(page, "Label44",
          u"Посмотрим, изменяется ли при склонении форма притяжательных "
          u"прилагательных с суффиксами -ый-/-ий-."_s)
            .at(10, 26)
            .wrap(470);
    QLabel *fox = label(page, "Label63", u"Лисий"_s).colour(Qt::blue).at(500, 30);
    QLabel *fits = label(page, "Label62", u"подойдёт?"_s);
    // "подойдёт?" has to be in place first, because the button is then positioned from it.
    continueLine(fits, fox);
    QPushButton *yes = button(page, "Button33", u"Да"_s);
    placeRightOf(yes, fits, 8);
    return {{fox, fits, yes}, yes};
}

// One of the first page's two tables: the word declined case by case, the
// cases with its short form to tick, the conclusion drawn from them, and
// the "Дальше?" that leads on.
struct ShortFormPart {
    // Empty for the fox table. Both builders fill this struct by position, so a change in the
    // order of the fields must be repeated in their return lists.
    QList<QWidget *> intro; // shown with the table's first row
    CaseTable table;
    CaseBoxes cases;
    QPushButton *checkCases;
    QList<QWidget *> conclusion;
    QList<QWidget *> further; // "Дальше?" and its button
    QPushButton *next;
    // Stays null for the mamin table, so a handler may be attached to it only for the fox table.
    QPushButton *conclusionRead = nullptr; // where the conclusion has a "Дальше" of its own
};

// A "Дальше?" in green, laid just left of its button.
QLabel *further(QWidget *page, const char *name)
{
    return label(page, name, u"Дальше?"_s).colour(look::green).hidden();
}

// The anchor must already be in its final place and the widget must have its final width: with the
// anchor at x = 560 and a width of 60, the widget goes to 492. Nothing follows if the anchor moves
// afterwards.
void placeLeftOf(QWidget *widget, const QWidget *anchor)
{
    widget->move(anchor->x() - widget->width() - 8, centredOn(anchor, widget));
}

// Table A, "лисий хвост": the conclusion has its own "Дальше", after the
// one that shows it.
ShortFormPart buildFoxPart(QWidget *page)
{
    CaseTable table(page, {u"И.п. (хвост)"_s, u"чей          лис-ий"_s}, foxRows, possessiveRows,
                    {10, 66});
    CaseBoxes cases = caseBoxes(page, "Label65", 1, {380, 66});
    QPushButton *check = button(page, "Button34", u"Проверить"_s).at(380, 166).hidden();
    QLabel *offer = further(page, "Label69");
    QPushButton *next = button(page, "Button35", u"Дальше"_s).at(560, 190).hidden();
    placeLeftOf(offer, next);

    QLabel *nominative = word(page, "Label70", u"именительном"_s, Qt::blue);
    QLabel *accusative = word(page, "Label71", u"винительном"_s, Qt::blue);
    // The line separator breaks the line inside a single text and counts as one character, so the
    // gap positions hold on the second line too. The parts carry no blanks beside the words; the
    // gaps provide them.
    QLabel *conclusion = sentenceWithWords(
            page, "Label67",
            {u"Притяжательные прилагательные с суффиксами -ый-/-ий- имеют краткую форму"_s +
                     lineBreak + u"только в"_s,
             u"и"_s, u"падежах."_s},
            {nominative, accusative}, Qt::red, {10, 222});
    QPushButton *conclusionRead = button(page, "Button41", u"Дальше"_s).at(560, 226).hidden();
    // The two words need hiding by name, as they only lie over the sentence and would otherwise
    // remain visible alone.
    lesson::hide({conclusion, nominative, accusative});
    // conclusionRead is given twice: in the conclusion's list, to appear with it, and on its own,
    // to be hidden alone once pressed.
    return {{},
            table,
            cases,
            check,
            {conclusion, nominative, accusative, conclusionRead},
            {offer, next},
            next,
            conclusionRead};
}

// Table B, "мамин фартук": its conclusion comes with the ticked cases.
ShortFormPart buildMumsPart(QWidget *page)
{
    // Hidden until the fox table's conclusion has been read, then shown together with this table's
    // first row.
    QLabel *intro = label(page, "Label72",
                          u"Посмотрим, изменяется ли при склонении форма притяжательных "
                          u"прилагательных мужского и среднего рода с суффиксами "
                          u"-ин-/-ын-, -ов-/-ев-."_s)
                            .at(10, 258)
                            .wrap(600)
                            .hidden();
    CaseTable table(page, {u"И.п. (фартук)"_s, u"чей          мам-ин"_s}, mumsRows, possessiveRows,
                    {10, 296});
    CaseBoxes cases = caseBoxes(page, "Label86", 7, {380, 296});
    QPushButton *check = button(page, "Button43", u"Проверить"_s).at(380, 396).hidden();

    QLabel *nominative = word(page, "Label4", u"именительном"_s, Qt::blue);
    QLabel *accusative = word(page, "Label5", u"винительном"_s, Qt::blue);
    QLabel *conclusion = sentenceWithWords(
            page, "Label43",
            {u"Притяжательные прилагательные мужского и среднего рода с суффиксами -ин-/-ын-,"_s +
                     lineBreak + u"-ов-/-ев- имеют краткую форму только в"_s,
             u"и"_s, u"падежах."_s},
            {nominative, accusative}, Qt::red, {10, 454});
    QLabel *offer = further(page, "Label1");
    QPushButton *next = button(page, "Button1", u"Да"_s).at(560, 500).hidden();
    placeLeftOf(offer, next);
    lesson::hide({conclusion, nominative, accusative});
    // The last field is left out, so conclusionRead keeps its null default.
    return {{intro},       table, cases, check, {conclusion, nominative, accusative},
            {offer, next}, next};
}

// "Да" starts table A; each table's rows are checked one by one and its
// cases ticked; table A's conclusion, read, leads to table B, whose
// conclusion offers the second page.
void connectFirstPage(const Introduction &introduction, const ShortFormPart &fox,
                      const ShortFormPart &mums, QWidget *teasing, const Effect &toSecondPage)
{
    const WrongAnswer rowWrong{.message = Message::SomethingWrong,
                               .reaction = Reaction::PictureBox,
                               .picture = teasing};
    // The copying capture is essential: the parts are locals of build(), which has returned by the
    // time a button is pressed. The copies hold pointers to the same widgets.
    reveal(introduction.yes, [=] {
        fox.table.revealStart();
        lesson::hide(introduction.question);
    });
    // The braced list holds copies that last only as long as the loop, so the handler takes its
    // own copies of the boxes and the button instead of referring to part.
    for (const ShortFormPart &part : {fox, mums}) {
        part.table.checkRowByRow(rowWrong, [cases = part.cases, check = part.checkCases] {
            lesson::show(cases.all());
            check->show();
        });
    }
    // A wrong set of ticks brings the message without the teasing picture, unlike a wrong row.
    checkBoxes(fox.checkCases, shortFormCases(fox.cases), {.message = Message::SomethingWrong},
               [=] {
                   lesson::show(fox.further);
                   fox.checkCases->hide();
               });
    reveal(fox.next, [=] {
        lesson::show(fox.conclusion);
        lesson::hide(fox.further);
    });
    // Only the button goes; the fox conclusion stays readable above the second table.
    reveal(fox.conclusionRead, [=] {
        lesson::show(mums.intro);
        mums.table.revealStart();
        fox.conclusionRead->hide();
    });
    checkBoxes(mums.checkCases, shortFormCases(mums.cases), {.message = Message::SomethingWrong},
               [=] {
                   // No reading step in between here: the conclusion and the offer of the next
                   // page come together, and mums.next leaves the page.
                   lesson::show(mums.conclusion + mums.further);
                   mums.checkCases->hide();
               });
    reveal(mums.next, toSecondPage);
}

// The old forms of the genitive and dative, and the names and expressions
// that keep them.
void readAboutOldForms(QWidget *page)
{
    // Kept in a variable because the lines beside and below are placed from its wrapped size.
    QLabel *then = label(page, "Label38",
                         u"В XIX и в первой половине XX века в родительном и дательном падежах"
                         u" мужского и среднего рода встречались формы:"_s)
                           .at(12, 12)
                           .wrap(430);
    QLabel *genitives = label(page, "Label39", u"мамина - маминого"_s).colour(look::fuchsia);
    QLabel *datives = label(page, "Label40", u"мамину - маминому."_s).colour(look::fuchsia);
    genitives->move(then->x() + then->width() + 16, then->y());
    datives->move(genitives->x(), genitives->y() + genitives->height() + 2);

    QLabel *obsolete = word(page, "Label95", u"мамина  мамину"_s, look::fuchsia);
    sentenceWithWords(page, "Label42",
                      {u"В современном языке формы"_s, u"считаются устаревшими."_s}, {obsolete},
                      Qt::blue, {12, then->y() + then->height() + 10});

    QLabel *plant = word(page, "Label45", u"венерин башмачок (растение)"_s, look::green);
    look::setBackground(plant, Qt::yellow);
    QLabel *saintsDay = word(page, "Label46", u"Ильин день"_s, violet);
    look::setBackground(saintsDay, paleCyan);
    QLabel *caftan = word(page, "Label47", u"Тришкин кафтан."_s, look::maroon);
    look::setBackground(caftan, paleCyan);
    // Must come after the previous sentence, which gives obsolete the y used here. The first part
    // ends in a line break, so the first name opens the second line; the empty last part makes
    // four parts for three words.
    sentenceWithWords(
            page, "Label48",
            {u"Такие формы сохранились в названиях и в устойчивых выражениях:"_s + lineBreak,
             u","_s, u","_s, QString()},
            {plant, saintsDay, caftan}, Qt::black, {12, obsolete->y() + 26});
}

} // namespace

// The maroon frame is a child of the window and not of this page, so it can be shown while the
// page is hidden. It takes the page's geometry, which the base constructor has already set.
PossessiveLesson::PossessiveLesson(QWidget *window) : LessonPage(window, "Panel5", widePageWidth)
{
    m_oldFormsFrame = panel(window, "Panel2", look::maroon).hidden();
    m_oldFormsFrame->setGeometry(geometry());
    // Centred in the frame: (737 - 633) / 2 = 52 from the left and (545 - 457) / 2 = 44 from the
    // top.
    m_oldForms = panel(m_oldFormsFrame, "Panel4", look::infoTip)
                         .size(633, 457)
                         .at((pageGeometry.width() - 633) / 2, (pageGeometry.height() - 457) / 2);
    m_ok = okButton(m_oldForms, "BitBtn2").hidden();
    finishOn(m_ok);
}

void PossessiveLesson::build()
{
    // Placed from the common page width, not this page's wider one: 737 - 169 - 8 = 560.
    QWidget *teasing =
            teasingFrame(this, "Panel6", "", teasingFrameSize, {.background = look::window})
                    .at(pageGeometry.width() - teasingFrameSize.width() - 8, 8);
    const Introduction introduction = buildIntroduction(this);
    const ShortFormPart fox = buildFoxPart(this);
    const ShortFormPart mums = buildMumsPart(this);
    // The second page comes in the same window, at the same size and caption.
    connectFirstPage(introduction, fox, mums, teasing, [this] {
        // Qualified because inside a member function a plain show would find QWidget::show. The
        // bare hide() below is the page's own.
        lesson::show({m_oldFormsFrame, m_oldForms});
        hide();
    });
    buildOldForms();
}

// Fills the panel made by the constructor while its frame is still hidden. The reading text and
// "Дальше" come first, the table after that button, and the praise with OK after a correct check.
void PossessiveLesson::buildOldForms()
{
    QWidget *page = m_oldForms;
    // A child of the frame, not of the inner panel, so it can reach over the panel's edge: it
    // spans x from 564 to 733, while the panel ends at 685.
    QWidget *teasing =
            teasingFrame(m_oldFormsFrame, "Panel7", "", teasingFrameSize, {.background = Qt::red})
                    .at(pageGeometry.width() - teasingFrameSize.width() - 4, 4);

    readAboutOldForms(page);

    QPushButton *next = button(page, "Button39", u"Дальше"_s).at(page->width() - 75 - 16, 124);

    QLabel *slipper = word(page, "Label87", u"венерин башмачок"_s, look::green);
    QLabel *prompt = sentenceWithWords(page, "Label49", {u"Просклоняй по старинному"_s, u"."_s},
                                       {slipper}, Qt::black, {12, 160});
    const CaseTable slipperTable(page, {u"И.п. (башмачок)"_s, u"чей           венер-ин"_s},
                                 slipperRows, oldRows, {12, 188});
    QPushButton *checkAll =
            button(page, "Button40", u"Проверить"_s).at(page->width() - 75 - 16, 314).hidden();
    QLabel *praise = label(page, "Label73", u" Вот и славно!  Жми -> "_s)
                             .font(13)
                             .colour(look::green)
                             .background(look::window)
                             .hidden();
    // OK is placed first, because the praise takes its position from it.
    m_ok->move(page->width() - m_ok->width() - 16, page->height() - m_ok->height() - 14);
    praise->move(m_ok->x() - praise->width() - 12,
                 m_ok->y() + (m_ok->height() - praise->height()) / 2);
    lesson::hide({slipper, prompt});

    reveal(next, [=] {
        lesson::show({prompt, slipper});
        slipperTable.revealAll();
        checkAll->show();
        next->hide();
    });
    // The rows have no buttons, so the table's answers are all handed to this one check. The
    // praise and OK appear only when it passes.
    check(checkAll, slipperTable.answers(),
          {.message = Message::SomethingWrong,
           .reaction = Reaction::PictureBox,
           .picture = teasing},
          [=, ok = m_ok] {
              lesson::show({praise, ok});
              checkAll->hide();
          });
}

} // namespace declension
