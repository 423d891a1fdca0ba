// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseRow.h"

#include "controls/Controls.h"
#include "controls/Placement.h"
#include "steps/CheckedRows.h"

#include <QFontMetrics>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace declension {

namespace {

// Builds a declension table of one given row and five rows to fill in, and supplies the widget and
// answer lists by which it is revealed and checked. The CaseTable constructor measures the row
// labels, then makes the rows, and lays them out last, once the shared column and form width are
// known. CaseRow and CaseTable hold plain pointers to their widgets, so a copy of either works on
// the same widgets.
constexpr int fieldHeight = 21;
constexpr int fieldSpacing = 4;

QLabel *rowLabel(QWidget *page, const QString &text, const RowStyle &style)
{
    return label(page, "", text).colour(style.labelColour).hidden();
}

QLineEdit *field(QWidget *page, const char *name, const RowStyle &style)
{
    return edit(page, name, style.questionWidth).colour(style.answerColour).hidden();
}

} // namespace

CaseRow::CaseRow(QWidget *page, const CaseAnswer &a, const RowStyle &style)
    : m_acceptedQuestion(a.question), m_acceptedForm(a.form),
      m_label(rowLabel(page, a.rowLabel, style)), m_question(field(page, a.questionField, style)),
      m_form(field(page, a.formField, style)),
      m_mark(label(page, "", u"?"_s).colour(style.labelColour).hidden())
{
    // Without a button name m_button stays null, which layOut() and parts() test for.
    if (a.button)
        m_button = lesson::button(page, a.button, u"Проверить"_s).hidden();
    // The row's two fields, told apart for a screen reader.
    m_question->setAccessibleName(a.rowLabel + u" — вопрос"_s);
    m_form->setAccessibleName(a.rowLabel + u" — прилагательное"_s);
}

// Each part is placed from the one before it, so the order matters. With fieldsLeft 100, a
// question field 60 wide and formWidth 76, the form starts at 164 and the mark at 243.
void CaseRow::layOut(QPoint at, int fieldsLeft, int formWidth)
{
    m_label->move(at.x(), at.y() + (fieldHeight - m_label->height()) / 2);
    m_question->move(fieldsLeft, at.y());
    m_form->setGeometry(m_question->x() + m_question->width() + fieldSpacing, at.y(), formWidth,
                        fieldHeight);
    m_mark->move(m_form->x() + m_form->width() + 3, m_label->y());
    // The offset is (21 - 25) / 2 = -2, which centres a button 25 pixels tall on the lower fields.
    if (m_button)
        m_button->move(m_mark->x() + m_mark->width() + 6, at.y() + (fieldHeight - 25) / 2);
}

QList<Answer> CaseRow::answers() const
{
    return {{m_question, {m_acceptedQuestion}}, {m_form, {m_acceptedForm}}};
}

QList<QWidget *> CaseRow::parts() const
{
    // The button joins the list only if there is one, so callers never get a null widget to show.
    QList<QWidget *> parts{m_label, m_question, m_form, m_mark};
    if (m_button)
        parts.append(m_button);
    return parts;
}

CaseTable::CaseTable(QWidget *page, const GivenRow &given, const std::array<CaseAnswer, 5> &rows,
                     const RowStyle &style, QPoint at)
{
    // The fields line up in a column just right of the widest row label.
    const QFontMetrics metrics(look::lessonFont());
    // The given row's label counts too, since its answer stands in the same column as the fields.
    int widest = metrics.horizontalAdvance(given.rowLabel);
    for (const CaseAnswer &row : rows)
        widest = std::max(widest, metrics.horizontalAdvance(row.rowLabel));
    const int fieldsLeft = at.x() + widest + 8;

    QLabel *givenLabel = rowLabel(page, given.rowLabel, style);
    givenLabel->move(at.x(), at.y() + (fieldHeight - givenLabel->height()) / 2);
    QLabel *givenAnswer = label(page, "", given.answer).colour(style.answerColour).hidden();
    givenAnswer->move(fieldsLeft + 2, givenLabel->y());
    m_given = {givenLabel, givenAnswer};

    QStringList forms;
    for (const CaseAnswer &row : rows) {
        m_rows.append(CaseRow(page, row, style));
        forms.append(row.form);
    }
    // One width serves all five rows, and it needs a finished field to measure with, so the rows
    // are made first. If the longest form needs 90 pixels, a minimum of 76 gives way to 90; if it
    // needs 60, 76 stays.
    const int formWidth =
            std::max(style.formWidth, fieldWidthFor(m_rows.first().formField(), forms));
    // Step 0 belongs to the given row, so these rows start 25 to 125 pixels below it, within the
    // 150 that height() reports.
    for (int i = 0; i < 5; ++i)
        m_rows[i].layOut(at + QPoint(0, rowStep * (i + 1)), fieldsLeft, formWidth);
}

void CaseTable::revealStart() const
{
    lesson::show(m_given + m_rows.first().parts());
}

void CaseTable::revealAll() const
{
    lesson::show(m_given);
    for (const CaseRow &row : m_rows)
        lesson::show(row.parts());
}

void CaseTable::checkRowByRow(const WrongAnswer &wrong, const Effect &whenDone) const
{
    // The focus of a right row's button moves on to the next row's first field.
    QList<CheckedRow> rows;
    // Every row must have its button here; a table made without them is checked through answers()
    // instead.
    for (const CaseRow &row : m_rows)
        rows.append({.shown = row.parts(), .check = row.button(), .answers = row.answers()});
    checkRows(rows, wrong, {.effects = whenDone});
}

QList<Answer> CaseTable::answers() const
{
    // The order is row by row, the question before the form.
    QList<Answer> all;
    for (const CaseRow &row : m_rows)
        all += row.answers();
    return all;
}

} // namespace declension
