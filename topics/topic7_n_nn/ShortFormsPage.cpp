// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel7, the short-forms page, which takes the rules page's place: the rule of the
// short forms, three rows that choose a gender and then write the short form,
// the short forms of "временный", a table for "длинный" and fourteen nouns
// judged at once; it ends with the offer of the test.

#include "Pages.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "controls/ReadTogether.h"
#include "steps/BuiltPage.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace nn;

namespace {

const QColor violet{0x94, 0x09, 0xFB};
const QColor gridGreen{0xD6, 0xFE, 0x6B};

// A row that chooses the gender of "ценный" in a phrase, then writes its short form.
struct GenderRow {
    // Object names of the row's widgets, in the order layGenderRow makes them: the phrase with its
    // list and button, then the short form with its field and button.
    const char *noun, *adjective, *list, *listCheck, *nounAgain, *field, *fieldCheck;
    // `gender` is the accepted choice, so it must be spelled exactly as an entry of the list in
    // layGenderRow.
    QStringView nounText, adjectiveText, gender;
    // Given to the adjective only after the right gender is chosen. The colours match those of the
    // gender words in the rule above: blue for masculine, fuchsia for feminine and neuter.
    QColor genderColour;
    QStringView shortForm;
};
// The order here is the order of the steps. Built rows keep pointers to these entries, which
// therefore have to outlive the page; as static data they do.
const GenderRow genderRows[3] = {
        {"Label53", "Label47", "ComboBox1", "Button22", "Label50", "Edit14", "Button25", u"Совет",
         u"ценный", u"мужской", Qt::blue, u"ценен"},
        {"Label54", "Label48", "ComboBox2", "Button23", "Label51", "Edit15", "Button26", u"Дружба",
         u"ценная", u"женский", look::fuchsia, u"ценна"},
        {"Label55", "Label49", "ComboBox3", "Button24", "Label52", "Edit16", "Button27", u"Письмо",
         u"ценное", u"средний", look::fuchsia, u"ценно"},
};

struct FullForm {
    const char *label;
    QStringView text;
    const char *field;
    QStringView shortForm;
};
// Laid from left to right; the first entry's field takes the focus when the exercise opens.
const FullForm fullForms[3] = {
        {"Label57", u"временная", "Edit17", u"временна"},
        {"Label56", u"временное", "Edit18", u"временно"},
        {"Label58", u"временный", "Edit19", u"временен"},
};

// The fourteen nouns, left column then right, in the order they are judged.
struct Noun {
    const char *label;
    QStringView noun;
    const char *field;
    QStringView adjective;
};
// The index alone decides the place: 0 to 6 fill the left column, 7 to 13 the right. The loop in
// layNouns counts to the same fourteen.
const Noun nouns[14] = {
        {"Label67", u"песок", "Edit25", u"песчаный"},
        {"Label68", u"олово", "Edit26", u"оловянный"},
        {"Label69", u"чемодан", "Edit27", u"чемоданный"},
        {"Label70", u"утка", "Edit28", u"утиный"},
        {"Label71", u"витрина", "Edit29", u"витринный"},
        {"Label72", u"лев", "Edit30", u"львиный"},
        {"Label73", u"дрова", "Edit31", u"дровяной"},
        {"Label74", u"дерево", "Edit32", u"деревянный"},
        {"Label75", u"ветер", "Edit33", u"ветреный"},
        {"Label76", u"былина", "Edit34", u"былинный"},
        {"Label77", u"революция", "Edit35", u"революционный"},
        {"Label78", u"осень", "Edit36", u"осенний"},
        {"Label79", u"письмо", "Edit37", u"письменный"},
        {"Label80", u"стекло", "Edit38", u"стеклянный"},
};

// A field of the table for "длинный", in its cell, and the form it takes.
struct TableField {
    const char *name;
    // Counted in grid cells, where row 0 and column 0 hold the headings, so a field needs a row of
    // 1 to 3 and a column of 1 or 2.
    int row, column;
    QStringView accepted;
};
// Cell (1, 1) has no field because layTableTexts writes its form there as the given example. The
// first entry takes the focus when the table opens.
constexpr TableField tableFields[5] = {
        {"Edit20", 1, 2, u"длинно"},  {"Edit21", 2, 1, u"длинный"}, {"Edit22", 2, 2, u"длинен"},
        {"Edit23", 3, 1, u"длинная"}, {"Edit24", 3, 2, u"длинна"},
};

void italic(QLabel *label)
{
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    // The italic text may need another width than the upright one; the top left corner stays.
    label->resize(label->sizeHint());
}

// Lays `widget` in the middle of `cell`.
void centreIn(QWidget *widget, const QRect &cell)
{
    // The cell is in the coordinates of the widget's parent, and the widget must have its final
    // size. A label 40 wide in a cell 90 wide starting at x 21 has the centre 65 and goes to x 45.
    widget->move(cell.center() - QPoint(widget->width() / 2, widget->height() / 2));
}

// The rule of the short forms and the offer to try them. Returns its "Да".
QPushButton *layRule(QWidget *page)
{
    // Nothing in this section is hidden, so it is what the page shows before the first step. The
    // wrap width is 692 - 2 * 16 = 660.
    QLabel *rule = label(page, "Label44",
                         u"В кратких формах прилагательных женского и среднего рода сохраняется "
                         u"столько Н, сколько их пишется в полной форме."_s)
                           .at(textLeft, 10)
                           .wrap(pageSize.width() - 2 * textLeft);
    // The coloured word is laid over the same word of the rule, so the rule must be wrapped and in
    // place before, and must contain the word in exactly this form.
    wordOver(rule, "Label45", u"женского"_s).colour(look::fuchsia);
    wordOver(rule, "Label87", u"среднего"_s).colour(look::fuchsia);
    // Its top comes from the bottom of the wrapped rule, so it follows however many lines the rule
    // takes.
    QLabel *masculineRule =
            label(page, "Label43",
                  u"В прилагательных мужского рода пишется Н и появляется беглый гласный Е."_s)
                    .at(textLeft, rule->geometry().bottom() + 6);
    wordOver(masculineRule, "Label88", u"мужского"_s).colour(Qt::blue);
    QLabel *offer = label(page, "Label46", u"Попробуешь образовать формы кратких прилагательных?"_s)
                            .colour(Qt::red)
                            .at(textLeft, masculineRule->geometry().bottom() + 12);
    QPushButton *tryYes = button(page, "Button21", u"Да"_s);
    placeRightOfText(tryYes, offer, offer->text(), 12);
    return tryYes;
}

// A gender row as laid out: the phrase with its list, then the short form.
struct BuiltGenderRow {
    // Points into `genderRows`; it is not owned.
    const GenderRow *data;
    QList<QWidget *> phrase; // the noun, the adjective, the list
    QLabel *adjective;
    QComboBox *list;
    QPushButton *listCheck;
    // The button of the field is not among these; the step that shows them adds it.
    QList<QWidget *> shortForm; // the noun again, the field
    QLineEdit *field;
    QPushButton *fieldCheck;
};

// A fixed top, while the texts above are placed by their measured heights: a longer rule could run
// into the rows. They lie at 100, 128 and 156.
constexpr int genderRowsTop = 100;
constexpr int genderRowPitch = 28;

BuiltGenderRow layGenderRow(QWidget *page, const GenderRow &r, int top)
{
    // The answer is given to the check as text, not as an index, so the order of the entries is
    // free.
    const QStringList genders{u"мужской"_s, u"средний"_s, u"женский"_s};
    BuiltGenderRow row{};
    row.data = &r;
    // The words before the list they are read before.
    QLabel *noun =
            label(page, r.noun, r.nounText.toString()).colour(look::green).at(textLeft, 0).hidden();
    row.adjective = label(page, r.adjective, r.adjectiveText.toString()).at(86, 0).hidden();
    // The list is the one widget of the phrase placed at its real height. The words beside it
    // start at y 0 and are centred on it below.
    row.list = choice(page, r.list, genders, u"выбери род"_s, 120)
                       .colour(look::green)
                       .at(170, top)
                       .hidden();
    centreOnLine(noun, row.list);
    centreOnLine(row.adjective, row.list);
    // The noun and its adjective are read as one phrase ("Совет ценный"),
    // which names the list that asks for the adjective's gender.
    readInSentence(noun, noun->text().size(), row.adjective);
    readInSentence(noun, noun->text().size(), row.list);
    noun->setBuddy(row.list);
    row.listCheck = button(page, r.listCheck, u"Проверить"_s).hidden();
    placeRightOf(row.listCheck, row.list, buttonGap);
    // Its x is measured from the right edge of the first button, which must be placed before this.
    QLabel *nounAgain = label(page, r.nounAgain, r.nounText.toString())
                                .colour(look::green)
                                .at(row.listCheck->geometry().right() + 40, 0)
                                .hidden();
    centreOnLine(nounAgain, row.list);
    // Measured from the left edge of the noun, not its right, so nouns of different lengths do not
    // shift the fields out of their column.
    row.field = edit(page, r.field, 90).colour(Qt::red).at(nounAgain->x() + 70, top).hidden();
    row.fieldCheck = button(page, r.fieldCheck, u"Проверить"_s).hidden();
    placeRightOf(row.fieldCheck, row.field, buttonGap);
    row.phrase = {noun, row.adjective, row.list};
    row.shortForm = {nounAgain, row.field};
    return row;
}

QList<BuiltGenderRow> layGenderRows(QWidget *page)
{
    QList<BuiltGenderRow> rows;
    for (int i = 0; i < 3; ++i)
        rows.append(layGenderRow(page, genderRows[i], genderRowsTop + genderRowPitch * i));
    return rows;
}

// Fields judged together by one button, and what it shows of them.
struct Exercise {
    // Leaves out `check`, which openExercise adds when it shows the rest.
    QList<QWidget *> shown;
    QList<Answer> answers;
    QPushButton *check;
};

// The short forms of "временный", on one line.
Exercise layFullForms(QWidget *page, int top)
{
    // Walks along the line with `x`, the left edge of the next full form. Each field starts at x
    // 0, just to give the label a height to be centred on, and moves once the label's width is
    // known.
    Exercise forms{};
    int x = textLeft;
    for (const FullForm &f : fullForms) {
        QLineEdit *field = edit(page, f.field, 90).at(0, top).hidden();
        QLabel *fullForm = label(page, f.label, f.text.toString()).at(x, 0).hidden();
        centreOnLine(fullForm, field);
        field->move(fullForm->geometry().right() + 8, top);
        x = field->geometry().right() + 20;
        // Label before field: genderSteps takes the element at index 1 as the first field, and the
        // button below is placed by the last element.
        forms.shown << fullForm << field;
        forms.answers.append({field, {f.shortForm.toString()}});
    }
    forms.check = button(page, "Button28", u"Проверить"_s).hidden();
    placeRightOf(forms.check, forms.shown.last(), buttonGap);
    return forms;
}

// The table for "длинный": a grid of light green lines, a header row and
// one row per gender.
class TableGrid
{
public:
    static constexpr int line = 5;
    static constexpr int rowHeight = 27;
    static constexpr int columnWidths[3] = {90, 120, 120};

    // `m_lefts` holds the left edges of the four vertical lines, not of the cells: 16, 111, 236
    // and 361. The last one plus its thickness gives the right edge, 366, and so a width of 350.
    explicit TableGrid(int top) : m_top(top)
    {
        m_lefts[0] = textLeft;
        for (int c = 0; c < 3; ++c)
            m_lefts[c + 1] = m_lefts[c] + line + columnWidths[c];
    }
    int top() const { return m_top; }
    int right() const { return m_lefts[3] + line; }
    int width() const { return right() - textLeft; }
    // Four rows between five lines: 4 * 27 + 5 * 5 = 133.
    int height() const { return 4 * rowHeight + 5 * line; }
    int columnLeft(int column) const { return m_lefts[column]; }
    // The inside of a cell, without its lines. With the table at 220, cell (1, 2) starts at x 236
    // + 5 = 241 and y 220 + 5 + 32 = 257, and measures 120 by 27.
    QRect cell(int row, int column) const
    {
        return {m_lefts[column] + line, m_top + line + row * (rowHeight + line),
                columnWidths[column], rowHeight};
    }

private:
    int m_top;
    int m_lefts[4] = {};
};

// Five horizontal lines and then four vertical ones use up the nine names exactly; a further row
// or column needs more names as well. The lines are appended to `table` so that they are hidden
// and shown with its contents.
void layGridLines(QWidget *page, const TableGrid &grid, QList<QWidget *> &table)
{
    const char *names[9] = {"Panel9",  "Panel10", "Panel11", "Panel12", "Panel13",
                            "Panel14", "Panel15", "Panel16", "Panel17"};
    int index = 0;
    for (int r = 0; r <= 4; ++r) {
        table.append(
                panel(page, names[index++], gridGreen, Bevel::None, Bevel::None)
                        .at(textLeft, grid.top() + r * (TableGrid::rowHeight + TableGrid::line))
                        .size(grid.width(), TableGrid::line));
    }
    for (int c = 0; c <= 3; ++c) {
        table.append(panel(page, names[index++], gridGreen, Bevel::None, Bevel::None)
                             .at(grid.columnLeft(c), grid.top())
                             .size(TableGrid::line, grid.height()));
    }
}

// The headings a field of the table is named by.
struct TableHeads {
    // Without the corner, so grid row r is at index r - 1 here, and grid column c at c - 1.
    QLabel *rows[3];
    QLabel *columns[2];
};

TableHeads layTableTexts(QWidget *page, const TableGrid &grid, QList<QWidget *> &table)
{
    // Appends the label to `table` too; a text left out of that list would not be hidden with the
    // rest of the table.
    const auto tableLabel = [&](const char *name, const QString &text, const QColor &colour,
                                int row, int column) {
        QLabel *l = label(page, name, text).colour(colour);
        centreIn(l, grid.cell(row, column));
        table.append(l);
        return l;
    };
    italic(tableLabel("Label59", u"  род  "_s, Qt::black, 0, 0));
    const TableHeads heads{{tableLabel("Label60", u"средний"_s, Qt::black, 1, 0),
                            tableLabel("Label61", u"мужской"_s, Qt::black, 2, 0),
                            tableLabel("Label62", u"женский"_s, Qt::black, 3, 0)},
                           {tableLabel("Label63", u"полное"_s, look::green, 0, 1),
                            tableLabel("Label64", u"краткое"_s, look::fuchsia, 0, 2)}};
    for (QLabel *head : heads.columns)
        italic(head);
    // The given form, in the cell that `tableFields` skips.
    tableLabel("Label65", u"длинное"_s, look::green, 1, 1);
    return heads;
}

struct Table {
    Exercise exercise;
    QPushButton *done;
    // The y at which the table ends, from which the nouns are placed.
    int bottom;
};

Table layTable(QWidget *page, int top)
{
    const TableGrid grid(top);
    Table table{};
    // Lines, texts and fields gather in this one list, which is hidden in one go below and handed
    // to the step that opens the table.
    QList<QWidget *> &shown = table.exercise.shown;
    layGridLines(page, grid, shown);
    const TableHeads heads = layTableTexts(page, grid, shown);
    for (const TableField &f : tableFields) {
        // Leaves the lines clear by 4 at the sides and 3 above and below: a cell of 120 by 27
        // gives 112 by 21.
        const QRect place = grid.cell(f.row, f.column).adjusted(4, 3, -4, -3);
        QLineEdit *field = edit(page, f.name, place.width())
                                   .at(place.left(), place.top())
                                   .colour(f.column == 1 ? look::green : look::fuchsia);
        // The field has no label of its own, so it is named by its row and column headings. The -
        // 1 turns grid cells into heading indices.
        captionCell(field, heads.rows[f.row - 1], heads.columns[f.column - 1]);
        shown.append(field);
        table.exercise.answers.append({field, {f.accepted.toString()}});
    }
    lesson::hide(shown);
    table.exercise.check = button(page, "Button29", u"Проверить"_s)
                                   .at(grid.right() + 16, top + (grid.height() - 25) / 2)
                                   .hidden();
    // Lies exactly on the button that judges the table and appears once the answers are right, so
    // the pupil finds the next step in the same spot.
    table.done = button(page, "Button30", u"Дальше"_s)
                         .at(table.exercise.check->x(), table.exercise.check->y())
                         .colour(Qt::red)
                         .hidden();
    setBoldCaption(table.done);
    table.bottom = top + grid.height();
    return table;
}

// The fourteen nouns in two columns of seven, and the offer of the test.
struct Nouns {
    Exercise exercise;
    // The same fields as in the answers and in the same order, kept as line edits for the
    // colouring and the first focus.
    QList<QLineEdit *> fields;
    QLabel *testOffer;
    QPushButton *testYes;
};

Nouns layNouns(QWidget *page, int top)
{
    Nouns nouns{};
    nouns.exercise.shown = {
            label(page, "Label66",
                  u"Образуй (без ошибок!) прилагательные от следующих существительных:"_s)
                    .colour(Qt::red)
                    .at(textLeft, top)
                    .hidden()};
    for (int i = 0; i < 14; ++i) {
        // The local `nouns` hides the array of that name, hence the `::`.
        const Noun &n = ::nouns[i];
        const int columnLeft = i < 7 ? textLeft : 300;
        // Entry 9 goes to the right column, third row: 9 % 7 = 2, so it lies 20 + 24 * 2 = 68
        // below `top`.
        const int rowTop = top + 20 + rowPitch * (i % 7);
        // The nouns have the 104 before the field to fit in. The left fields end at 16 + 104 + 130
        // = 250, clear of the right column at 300.
        QLineEdit *field = edit(page, n.field, 130).at(columnLeft + 104, rowTop).hidden();
        QLabel *noun = label(page, n.label, n.noun.toString()).at(columnLeft, 0).hidden();
        centreOnLine(noun, field);
        nouns.exercise.shown << noun << field;
        nouns.fields.append(field);
        nouns.exercise.answers.append({field, {n.adjective.toString()}});
    }
    nouns.exercise.check = button(page, "Button31", u"Проверить"_s).hidden();
    placeRightOf(nouns.exercise.check, nouns.fields.last(), 16);
    // Below the seven rows, at `top` + 196; with the nouns at 363 that is 559 on a page 585 high.
    nouns.testOffer = label(page, "Label81", u"Предлагаю тест. Будешь делать?"_s)
                              .colour(look::green)
                              .at(textLeft, top + 20 + rowPitch * 7 + 8)
                              .hidden();
    nouns.testYes = button(page, "Button32", u"Да"_s).hidden();
    placeRightOfText(nouns.testYes, nouns.testOffer, nouns.testOffer->text(), 12);
    return nouns;
}

// Opens an exercise from `pressed`, the focus on `first`.
void openExercise(QWidget *pressed, QWidget *first, const Exercise &exercise)
{
    handOn(pressed, first, exercise.shown + QList<QWidget *>{exercise.check});
}

// Each row's gender, then its short form; the last opens the full forms.
void genderSteps(const QList<BuiltGenderRow> &rows, const Exercise &fullForms)
{
    // The steps capture by copy, and a captured reference copies what it refers to, so each step
    // keeps its own row and texts after this function returns.
    for (int i = 0; i < 3; ++i) {
        const BuiltGenderRow &row = rows.at(i);
        const GenderRow &data = *row.data;
        check(row.listCheck, {{row.list, {data.gender.toString()}}},
              {.message = Message::WhichQuestion}, [=] {
                  look::setTextColour(row.adjective, data.genderColour);
                  handOn(row.listCheck, row.field,
                         row.shortForm + QList<QWidget *>{row.fieldCheck});
              });
        const bool last = i == 2;
        // The two lambdas have different types, so both are turned into an Effect for the
        // conditional to have one. Only the chosen branch is evaluated, so `i + 1` is never looked
        // up past the last row.
        const Effect onRight = last
                ? Effect([=] { openExercise(row.fieldCheck, fullForms.shown.at(1), fullForms); })
                : Effect([=, next = rows.value(i + 1)] {
                      handOn(row.fieldCheck, next.list,
                             next.phrase + QList<QWidget *>{next.listCheck});
                  });
        // The last row's warning leaves the focus where it was.
        check(row.fieldCheck, {{row.field, {data.shortForm.toString()}}},
              {.message = Message::SomethingWrong,
               .reaction = last ? Reaction::BoxOnly : Reaction::BoxRefocus},
              onRight);
    }
}

// Lays out all sections first, since a step needs the widgets of the section after it. Each
// section's top comes from the one before: the full forms at 100 + 28 * 3 = 184, the table at 220,
// the nouns at 353 + 10 = 363. The step lambdas copy the structs, which hold pointers to the
// widgets, so these locals may go when the function ends.
void buildShortFormsPage(Page *page)
{
    QPushButton *tryYes = layRule(page);
    const QList<BuiltGenderRow> rows = layGenderRows(page);
    const int fullFormsTop = genderRowsTop + genderRowPitch * 3;
    const Exercise fullForms = layFullForms(page, fullFormsTop);
    const Table table = layTable(page, fullFormsTop + 36);
    const Nouns nouns = layNouns(page, table.bottom + 10);

    // The steps, in lesson order.
    reveal(tryYes, [=] {
        const BuiltGenderRow &first = rows.first();
        handOn(tryYes, first.list, first.phrase + QList<QWidget *>{first.listCheck});
    });
    // The last gender row opens the full forms itself, so no step for that is set up here.
    genderSteps(rows, fullForms);
    const Message somewhere = Message::SomethingSomewhere;
    check(fullForms.check, fullForms.answers, {.message = somewhere}, [=] {
        openExercise(fullForms.check, table.exercise.answers.first().field, table.exercise);
    });
    check(table.exercise.check, table.exercise.answers, {.message = somewhere},
          [=] { handOn(table.exercise.check, table.done); });
    // The noun fields get their violet here, before they are shown.
    reveal(table.done, [=] {
        for (QLineEdit *field : nouns.fields)
            look::setTextColour(field, violet);
        openExercise(table.done, nouns.fields.first(), nouns.exercise);
    });
    check(nouns.exercise.check, nouns.exercise.answers, {.message = somewhere},
          [=] { handOn(nouns.exercise.check, nouns.testYes, {nouns.testOffer}); });
    reveal(nouns.testYes, [=] {
        // The signal comes first: the window opens the test during this call, and only then does
        // the button go. Hiding a focused widget makes Qt move the focus on, which here would
        // happen before the test was open.
        Q_EMIT page->finished();
        nouns.testYes->hide();
    });
}

} // namespace

Page *nn::makeShortFormsPage(QWidget *backdrop)
{
    // The page is 692 by 585 at (22, 16) on the backdrop and ends at 601, within the full height
    // of 618 but not the short one. Positions in the builder are relative to this page.
    return new BuiltPage(backdrop, "Panel7", buildShortFormsPage, pageGeometry);
}
