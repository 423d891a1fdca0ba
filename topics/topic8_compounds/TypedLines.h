// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PageLayout.h"
#include "steps/RevealChain.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

// The typed exercises of both methods: lines revealed one after another, each
// with a field for the compound and its "Проверить".
namespace compounds {

struct TypedLine {
    QList<QWidget *> text;      // the line's sentence and its highlighted words
    QLineEdit *field = nullptr; // none where the compound is given
    QAbstractButton *check = nullptr;
    QString answer;
};

// Shows the line: its text, then its field and its check.
void showLine(const TypedLine &line);

// How each method's examples open: the rule's "Дальше" asks the question,
// whose "Да" turns it into the lead to the examples and shows the given line.
QList<lesson::ChainLink> openExamples(QAbstractButton *ruleRead, const ExamplesQuestion &examples,
                                      const TypedLine &given);

// Each line's check accepts its compound exactly. A wrong one keeps the text
// and puts the pupil back in the field; a right one hides the check and shows
// the next line with the focus in its field, or after the last line
// `shownAtEnd`.
void connectTypedLines(const QList<TypedLine> &lines, const QList<QWidget *> &shownAtEnd);

} // namespace compounds
