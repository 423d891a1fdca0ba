// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CaseRow.h"
#include "steps/Messages.h"

#include <QSize>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace declension {

// The gender of the adjective, or for the plural its number, chosen from a
// drop-down list and checked by its button.
struct GenderChoice {
    const char *list;
    QString startText;       // " выбери"
    QString expected;        // "мужской"
    lesson::Message message; // a wrong choice
    const char *button;
    bool plural = false; // the number is chosen, not the gender
};

// One adjective declined with one noun: the prompt with the adjective in its
// coloured box, the gender (or number) chosen, then the case rows one by
// one, then "Дальше".
struct DeclensionTableData {
    QString noun;      // "(шарф)"
    QString adjective; // " синий "
    GenderChoice choice;
    GivenRow given;
    std::array<CaseAnswer, 5> rows;
    const char *next; // "Дальше"
};

struct TableStyle {
    QColor adjectiveBackground;
    RowStyle rows;
};

class DeclensionTable
{
public:
    static constexpr QSize size{356, 236};

    DeclensionTable(QWidget *page, const DeclensionTableData &data, const TableStyle &style,
                    QPoint at);

    // The prompt, the adjective and the choice line appear.
    void reveal() const;
    QPushButton *next() const { return m_next; }

private:
    QLabel *m_prompt;
    QLabel *m_adjective;
    QLabel *m_choiceLabel;
    QComboBox *m_list;
    QPushButton *m_choiceButton;
    QPushButton *m_next;
};

} // namespace declension
