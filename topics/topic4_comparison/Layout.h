// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Controls.h"
#include "steps/CheckBoxSet.h"

#include <QRect>
#include <QStringView>

#include <span>

class QAbstractButton;

// What the four pages of the degrees-of-comparison window share: their place,
// their title, the teasing cartoon of a warning, the grids of adjectives to
// tick and the rows of adjectives to form.
namespace comparison {

// Every page lies at the same place; a page laid inside another fills it.
inline constexpr QRect pageGeometry{12, 10, 697, 537};
inline constexpr int margin = 16;
inline constexpr int rowStep = 28; // rows of an adjective and its field

inline const QColor purple{0x80, 0x00, 0x80}; // the text of the drop-down lists

// The page's title, fuchsia, in the larger lesson font.
lesson::Made<QLabel> pageTitle(QWidget *page, const char *name, const QString &text);

// The teasing cartoon in its apricot frame in the page's top right corner,
// hidden except while a warning of the page is open.
QWidget *wrongAnswerPicture(QWidget *page, const char *frameName, const char *imageName);

// The width at which a label's text in the lesson font breaks into these two
// lines (examples set one under another).
int twoLineWidth(const QString &first, const QString &second);

// A question and the button after it on its line ("К примерам обратимся?" "Да").
QAbstractButton *question(QWidget *page, const char *labelName, const QString &text,
                          const char *buttonName, const QString &caption, QPoint at);

// An adjective to tick or leave, and what the check wants of it.
struct Adjective {
    const char *box;
    QStringView text;
    bool ticked;
};

// Check boxes in columns of `rows`, filled column by column, hidden; the
// columns `columnStep` apart. Returns what the check wants of each.
QList<lesson::BoxState> boxGrid(QWidget *page, std::span<const Adjective> adjectives, QPoint at,
                                int rows, int columnStep);
// The boxes of a grid, to be shown together.
QList<QWidget *> boxesOf(const QList<lesson::BoxState> &grid);

// A row "adjective ->" with its answer field right of the column's labels.
struct FormRow {
    QLabel *label;
    QLineEdit *field;
};

// Labels named and written as given, top to bottom from `at`, their fields
// `fieldWidth` wide in `fieldColour` lined up after the widest label; hidden.
struct FormRowData {
    const char *label;
    QStringView text;
    const char *field;
};
QList<FormRow> formRows(QWidget *page, std::span<const FormRowData> rows, QPoint at, int fieldWidth,
                        const QColor &fieldColour);

QList<QWidget *> widgetsOf(const QList<FormRow> &rows);
// The fields of `rows`, top to bottom.
QList<QWidget *> fieldsOf(const QList<FormRow> &rows);

} // namespace comparison
