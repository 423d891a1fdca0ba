// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

#include "controls/Placement.h"
#include "controls/TeasingFrame.h"

#include <QAbstractButton>

#include <QFontMetrics>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace comparison {

Made<QLabel> pageTitle(QWidget *page, const char *name, const QString &text)
{
    // Not hidden, so the title is there from the moment the page opens.
    return label(page, name, text).font(13).colour(look::fuchsia).at(margin, 10);
}

QWidget *wrongAnswerPicture(QWidget *page, const char *frameName, const char *imageName)
{
    constexpr QSize frame{165, 167};
    constexpr int cornerGap = 6;
    // On a page 697 wide the frame starts at 697 - 165 - 6 = 526. The width is read once, at this
    // call, so the page must already have its final size.
    return teasingFrame(page, frameName, imageName, frame, {.background = look::window})
            .at(page->width() - frame.width() - cornerGap, cornerGap);
}
int twoLineWidth(const QString &first, const QString &second)
{
    // Measured in the lesson font, so the result suits only labels that keep it. The wider line
    // counts, plus 2 to spare: advances of 60 and 55 give 62.
    const QFontMetrics metrics(look::lessonFont());
    return std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second)) + 2;
}

// Both controls are visible at once, and only the button is returned. A caller that hides the
// button leaves the question standing.
QAbstractButton *question(QWidget *page, const char *labelName, const QString &text,
                          const char *buttonName, const QString &caption, QPoint at)
{
    QLabel *line = label(page, labelName, text).at(at.x(), at.y());
    QAbstractButton *answer = button(page, buttonName, caption);
    placeAfterText(line, answer, 12);
    return answer;
}

QList<BoxState> boxGrid(QWidget *page, std::span<const Adjective> adjectives, QPoint at, int rows,
                        int columnStep)
{
    constexpr int boxStep = 20;
    QList<BoxState> grid;
    for (size_t i = 0; i < adjectives.size(); ++i) {
        const Adjective &a = adjectives[i];
        // With rows = 3, index 7 falls in column 2, row 1: 2 * columnStep to the right and 20
        // down. rows must not be 0, as it is the divisor.
        const int column = int(i) / rows;
        const int row = int(i) % rows;
        QCheckBox *box = checkBox(page, a.box, a.text.toString())
                                 .at(at.x() + column * columnStep, at.y() + row * boxStep)
                                 .hidden();
        grid.append({box, a.ticked});
    }
    return grid;
}

QList<QWidget *> boxesOf(const QList<BoxState> &grid)
{
    QList<QWidget *> boxes;
    for (const BoxState &s : grid)
        boxes.append(s.box);
    return boxes;
}

// Works in two passes, because the fields line up after the widest label, which is known only when
// all labels exist. Between the passes the field pointers are null. The width is found anew in
// each call, so two columns made by two calls align separately.
QList<FormRow> formRows(QWidget *page, std::span<const FormRowData> rows, QPoint at, int fieldWidth,
                        const QColor &fieldColour)
{
    QList<FormRow> made;
    int widest = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        QLabel *l = label(page, rows[i].label, rows[i].text.toString())
                            .at(at.x(), at.y() + int(i) * rowStep)
                            .hidden();
        widest = std::max(widest, l->width());
        made.append({l, nullptr});
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        QLabel *l = made[i].label;
        // The offset is negative when the field is taller than the label: heights of 17 and 21
        // move the field up by 2.
        QLineEdit *field = edit(page, rows[i].field, fieldWidth).colour(fieldColour).hidden();
        // The label's text centred on the field's line.
        field->move(at.x() + widest + 6, l->y() + (l->height() - field->height()) / 2);
        made[i].field = field;
    }
    return made;
}

QList<QWidget *> fieldsOf(const QList<FormRow> &rows)
{
    QList<QWidget *> fields;
    for (const FormRow &r : rows)
        fields.append(r.field);
    return fields;
}

// Label, then field, row by row; the result is a flat list ready to be joined with other controls.
QList<QWidget *> widgetsOf(const QList<FormRow> &rows)
{
    QList<QWidget *> all;
    for (const FormRow &r : rows)
        all << r.label << r.field;
    return all;
}

} // namespace comparison
