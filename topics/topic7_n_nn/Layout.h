// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Controls.h"
#include "controls/TeasingFrame.h"
#include "steps/CheckedRows.h"
#include "steps/Effects.h"
#include "steps/Step.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

class QLabel;
class QLineEdit;
class QPushButton;

// What the pages of the Н and НН window share in their layout and steps.
namespace nn {

// The window, short at first and grown for the second block (outer sizes).
inline constexpr QSize grownWindow{779, 666};

// The backdrop Panel1 and the two rule blocks on it.
inline constexpr int backdropWidth = 737;
inline constexpr int shortHeight = 274; // everything before the second block fits in it
inline constexpr int fullHeight = 618;
inline constexpr int blockMargin = 8;
inline constexpr int blockWidth = backdropWidth - 2 * blockMargin;

// The short-forms page and the test page over it, on the backdrop.
inline constexpr QSize pageSize{692, 585};
inline constexpr QRect pageGeometry{(backdropWidth - pageSize.width()) / 2, 16, pageSize.width(),
                                    pageSize.height()};

// The columns of a page: its texts, the exercise rows and the examples
// indented, the answer fields, and what stands beside the rows.
inline constexpr int textLeft = 16;
inline constexpr int rowIndent = 40;
inline constexpr int fieldLeft = 180;
inline constexpr int fieldWidth = 130;
inline constexpr int sideColumnLeft = 420;

inline constexpr int rowPitch = 24; // one exercise row under the next
inline constexpr int buttonGap = 8;

// A noun to form an adjective from: its prompt ("гусь ->"), the field and
// the "Проверить" that checks it, and the one adjective accepted.
struct WordRow {
    const char *prompt;
    QStringView noun;
    const char *field;
    const char *button;
    QStringView answer;
};

// The rows one under another from `firstTop`, each with its prompt in the
// indented column, its field in the field column and its button right of
// the field, as rows of a chain: reached, each shows its prompt and button
// and its field takes the focus. All hidden.
QList<lesson::CheckedRow> layRows(QWidget *parent, const QList<WordRow> &rows, int firstTop,
                                  const QColor &promptColour, const QColor &fieldColour);

// The second rule of a block, all hidden: a red line across the block at
// `lineTop`, the red number "2. " under it and the rule's maroon text after
// the number.
struct SecondRule {
    QWidget *line;
    QLabel *number;
    QLabel *text;
};
struct SecondRuleNames {
    const char *line;
    const char *number;
    const char *text;
};
SecondRule laySecondRule(QWidget *block, const SecondRuleNames &names, int lineTop,
                         const QString &text);

// The text of a label underlined, as the column headings are.
void underline(QLabel *label);

// Lays `widget` so that its vertical centre is on that of `line`.
void centreOnLine(QWidget *widget, const QWidget *line);

// The frames of the teasing cartoon, shown only while the warning of a wrong
// answer is open.
inline constexpr QSize teasingFrameSize = lesson::teasingCartoonSize + QSize(10, 10);

} // namespace nn
