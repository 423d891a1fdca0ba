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
    const char *noun, *adjective, *list, *listCheck, *nounAgain, *field, *fieldCheck;
    QStringView nounText, adjectiveText, gender;
    QColor genderColour;
    QStringView shortForm;
};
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

void italic(QLabel *label)
{
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    label->resize(label->sizeHint());
}

// Lays `widget` in the middle of `cell`.
void centreIn(QWidget *widget, const QRect &cell)
{
    widget->move(cell.center() - QPoint(widget->width() / 2, widget->height() / 2));
}

} // namespace

namespace nn {

ShortFormsPage::ShortFormsPage(QWidget *backdrop) : Page(backdrop, "Panel7")
{
    setGeometry(pageGeometry);
}

void ShortFormsPage::build()
{
    QWidget *page = this;

    // The rule of the short forms.
    QLabel *rule = label(page, "Label44",
                         u"В кратких формах прилагательных женского и среднего рода сохраняется "
                         u"столько Н, сколько их пишется в полной форме."_s)
                           .at(textLeft, 10)
                           .wrap(pageSize.width() - 2 * textLeft);
    wordOver(rule, "Label45", u"женского"_s).colour(look::fuchsia);
    wordOver(rule, "Label87", u"среднего"_s).colour(look::fuchsia);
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

    // The gender rows.
    struct BuiltGenderRow {
        const GenderRow *data;
        QList<QWidget *> phrase; // the noun, the adjective, the list
        QLabel *adjective;
        QComboBox *list;
        QPushButton *listCheck;
        QList<QWidget *> shortForm; // the noun again, the field
        QLineEdit *field;
        QPushButton *fieldCheck;
    };
    QList<BuiltGenderRow> rows;
    const QStringList genders{u"мужской"_s, u"средний"_s, u"женский"_s};
    for (int i = 0; i < 3; ++i) {
        const GenderRow &r = genderRows[i];
        const int top = 100 + 28 * i;
        BuiltGenderRow row{};
        row.data = &r;
        row.list = choice(page, r.list, genders, u"выбери род"_s, 120)
                           .colour(look::green)
                           .at(170, top)
                           .hidden();
        QLabel *noun = label(page, r.noun, r.nounText.toString())
                               .colour(look::green)
                               .at(textLeft, 0)
                               .hidden();
        row.adjective = label(page, r.adjective, r.adjectiveText.toString()).at(86, 0).hidden();
        centreOnLine(noun, row.list);
        centreOnLine(row.adjective, row.list);
        row.listCheck = button(page, r.listCheck, u"Проверить"_s).hidden();
        placeRightOf(row.listCheck, row.list, buttonGap);
        QLabel *nounAgain = label(page, r.nounAgain, r.nounText.toString())
                                    .colour(look::green)
                                    .at(row.listCheck->geometry().right() + 40, 0)
                                    .hidden();
        centreOnLine(nounAgain, row.list);
        row.field = edit(page, r.field, 90).colour(Qt::red).at(nounAgain->x() + 70, top).hidden();
        row.fieldCheck = button(page, r.fieldCheck, u"Проверить"_s).hidden();
        placeRightOf(row.fieldCheck, row.field, buttonGap);
        row.phrase = {noun, row.adjective, row.list};
        row.shortForm = {nounAgain, row.field};
        rows.append(row);
    }

    // The short forms of "временный".
    const int fullFormsTop = 100 + 28 * 3;
    QList<QWidget *> fullFormControls;
    QList<Answer> fullFormAnswers;
    int x = textLeft;
    for (const FullForm &f : fullForms) {
        QLineEdit *field = edit(page, f.field, 90).at(0, fullFormsTop).hidden();
        QLabel *fullForm = label(page, f.label, f.text.toString()).at(x, 0).hidden();
        centreOnLine(fullForm, field);
        field->move(fullForm->geometry().right() + 8, fullFormsTop);
        x = field->geometry().right() + 20;
        fullFormControls << fullForm << field;
        fullFormAnswers.append({field, {f.shortForm.toString()}});
    }
    QPushButton *fullFormsCheck = button(page, "Button28", u"Проверить"_s).hidden();
    placeRightOf(fullFormsCheck, fullFormControls.last(), buttonGap);

    // The table for "длинный": a grid of light green lines, a header row and
    // one row per gender.
    constexpr int line = 5;
    constexpr int rowHeight = 27;
    const int tableTop = fullFormsTop + 36;
    const int columnWidths[3] = {90, 120, 120};
    int columnLefts[4];
    columnLefts[0] = textLeft;
    for (int c = 0; c < 3; ++c)
        columnLefts[c + 1] = columnLefts[c] + line + columnWidths[c];
    const int tableWidth = columnLefts[3] + line - textLeft;
    const int tableHeight = 4 * rowHeight + 5 * line;
    const auto cell = [&](int row, int column) {
        return QRect(columnLefts[column] + line, tableTop + line + row * (rowHeight + line),
                     columnWidths[column], rowHeight);
    };
    QList<QWidget *> table;
    const char *gridNames[9] = {"Panel9",  "Panel10", "Panel11", "Panel12", "Panel13",
                                "Panel14", "Panel15", "Panel16", "Panel17"};
    int gridIndex = 0;
    for (int r = 0; r <= 4; ++r) {
        table.append(panel(page, gridNames[gridIndex++], gridGreen, Bevel::None, Bevel::None)
                             .at(textLeft, tableTop + r * (rowHeight + line))
                             .size(tableWidth, line));
    }
    for (int c = 0; c <= 3; ++c) {
        table.append(panel(page, gridNames[gridIndex++], gridGreen, Bevel::None, Bevel::None)
                             .at(columnLefts[c], tableTop)
                             .size(line, tableHeight));
    }
    const auto tableLabel = [&](const char *name, const QString &text, const QColor &colour,
                                int row, int column) {
        QLabel *l = label(page, name, text).colour(colour);
        centreIn(l, cell(row, column));
        table.append(l);
        return l;
    };
    italic(tableLabel("Label59", u"  род  "_s, Qt::black, 0, 0));
    QLabel *const columnHeads[2] = {tableLabel("Label63", u"полное"_s, look::green, 0, 1),
                                    tableLabel("Label64", u"краткое"_s, look::fuchsia, 0, 2)};
    for (QLabel *head : columnHeads)
        italic(head);
    const QLabel *rowHeads[3] = {tableLabel("Label60", u"средний"_s, Qt::black, 1, 0),
                                 tableLabel("Label61", u"мужской"_s, Qt::black, 2, 0),
                                 tableLabel("Label62", u"женский"_s, Qt::black, 3, 0)};
    tableLabel("Label65", u"длинное"_s, look::green, 1, 1);
    struct TableField {
        const char *name;
        int row, column;
        QString accepted;
    };
    const TableField tableFields[5] = {
            {"Edit20", 1, 2, u"длинно"_s}, {"Edit21", 2, 1, u"длинный"_s},
            {"Edit22", 2, 2, u"длинен"_s}, {"Edit23", 3, 1, u"длинная"_s},
            {"Edit24", 3, 2, u"длинна"_s},
    };
    QList<Answer> tableAnswers;
    for (const TableField &f : tableFields) {
        const QRect place = cell(f.row, f.column).adjusted(4, 3, -4, -3);
        QLineEdit *field = edit(page, f.name, place.width())
                                   .at(place.left(), place.top())
                                   .colour(f.column == 1 ? look::green : look::fuchsia);
        captionCell(field, rowHeads[f.row - 1], columnHeads[f.column - 1]);
        table.append(field);
        tableAnswers.append({field, {f.accepted}});
    }
    for (QWidget *w : std::as_const(table))
        w->hide();
    QPushButton *tableCheck =
            button(page, "Button29", u"Проверить"_s)
                    .at(columnLefts[3] + line + 16, tableTop + (tableHeight - 25) / 2)
                    .hidden();
    QPushButton *tableDone = button(page, "Button30", u"Дальше"_s)
                                     .at(tableCheck->x(), tableCheck->y())
                                     .colour(Qt::red)
                                     .hidden();
    setBoldCaption(tableDone);

    // The fourteen nouns in two columns of seven.
    const int nounsTop = tableTop + tableHeight + 10;
    QLabel *task = label(page, "Label66",
                         u"Образуй (без ошибок!) прилагательные от следующих существительных:"_s)
                           .colour(Qt::red)
                           .at(textLeft, nounsTop)
                           .hidden();
    QList<QWidget *> nounControls{task};
    QList<QLineEdit *> nounFields;
    QList<Answer> nounAnswers;
    for (int i = 0; i < 14; ++i) {
        const Noun &n = nouns[i];
        const int columnLeft = i < 7 ? textLeft : 300;
        const int top = nounsTop + 20 + rowPitch * (i % 7);
        QLineEdit *field = edit(page, n.field, 130).at(columnLeft + 104, top).hidden();
        QLabel *noun = label(page, n.label, n.noun.toString()).at(columnLeft, 0).hidden();
        centreOnLine(noun, field);
        nounControls << noun << field;
        nounFields.append(field);
        nounAnswers.append({field, {n.adjective.toString()}});
    }
    QPushButton *nounsCheck = button(page, "Button31", u"Проверить"_s).hidden();
    placeRightOf(nounsCheck, nounFields.last(), 16);
    QLabel *testOffer = label(page, "Label81", u"Предлагаю тест. Будешь делать?"_s)
                                .colour(look::green)
                                .at(textLeft, nounsTop + 20 + rowPitch * 7 + 8)
                                .hidden();
    QPushButton *testYes = button(page, "Button32", u"Да"_s).hidden();
    placeRightOfText(testYes, testOffer, testOffer->text(), 12);

    // The steps, in lesson order.
    reveal(tryYes, [=] {
        const BuiltGenderRow &first = rows.first();
        handOn(tryYes, first.list, first.phrase + QList<QWidget *>{first.listCheck});
    });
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
        const Effect onRight = last ? Effect([=] {
            handOn(row.fieldCheck, fullFormControls.at(1),
                   fullFormControls + QList<QWidget *>{fullFormsCheck});
        })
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
    check(fullFormsCheck, fullFormAnswers, {.message = Message::SomethingSomewhere}, [=] {
        handOn(fullFormsCheck, tableAnswers.first().field, table + QList<QWidget *>{tableCheck});
    });
    check(tableCheck, tableAnswers, {.message = Message::SomethingSomewhere},
          [=] { handOn(tableCheck, tableDone); });
    reveal(tableDone, [=] {
        for (QLineEdit *field : nounFields)
            look::setTextColour(field, violet);
        handOn(tableDone, nounFields.first(), nounControls + QList<QWidget *>{nounsCheck});
    });
    check(nounsCheck, nounAnswers, {.message = Message::SomethingSomewhere},
          [=] { handOn(nounsCheck, testYes, {testOffer}); });
    reveal(testYes, [=, this] {
        Q_EMIT finished();
        testYes->hide();
    });
}

} // namespace nn
