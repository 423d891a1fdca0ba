// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/CheckStep.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace declension {

// One case of a declined word: the row label, the case question and the
// adjective's form with its ending split off by a hyphen, each in its field.
struct CaseAnswer {
    QString rowLabel;   // "Р.п. (шарфа)"
    const char *button; // its own "Проверить"; nullptr where the table is checked whole
    const char *questionField;
    QString question;
    const char *formField;
    QString form;
};

// The nominative row, given: its label and the answer in the table's colour.
struct GivenRow {
    QString rowLabel; // "И.п. (шарф)"
    QString answer;   // "какой         син-ий"
};

struct RowStyle {
    QColor answerColour;            // the given answer and the typed text
    QColor labelColour = Qt::black; // the row labels
    int questionWidth = 60;
    int formWidth = 76; // at least; wider where a table's longest form needs it
};

// A row: its label, the two fields, the "?" after them and its button.
class CaseRow
{
public:
    CaseRow(QWidget *page, const CaseAnswer &answer, const RowStyle &style);

    // The label at `at`, the fields from `fieldsLeft`, the form field `formWidth` wide.
    void layOut(QPoint at, int fieldsLeft, int formWidth);
    QList<lesson::Answer> answers() const;
    QLineEdit *formField() const { return m_form; }
    QPushButton *button() const { return m_button; }
    QList<QWidget *> parts() const;

private:
    QString m_acceptedQuestion;
    QString m_acceptedForm;
    QLabel *m_label;
    QLineEdit *m_question;
    QLineEdit *m_form;
    QLabel *m_mark;
    QPushButton *m_button = nullptr;
};

// The six rows of one word declined case by case, И.п. to П.п., all hidden
// until revealed.
class CaseTable
{
public:
    static constexpr int rowStep = 25;

    CaseTable(QWidget *page, const GivenRow &given, const std::array<CaseAnswer, 5> &rows,
              const RowStyle &style, QPoint at);

    // The given row and the first of the five.
    void revealStart() const;
    void revealAll() const;
    // Each row's own button: a right pair hides it and reveals the next row;
    // after the last, `whenDone`. A wrong pair gets `wrong`; nothing is cleared.
    void checkRowByRow(const lesson::WrongAnswer &wrong, const lesson::Effect &whenDone) const;
    // All ten fields, for a table checked as a whole.
    QList<lesson::Answer> answers() const;
    int height() const { return 6 * rowStep; }

private:
    QList<QWidget *> m_given;
    QList<CaseRow> m_rows;
};

} // namespace declension
