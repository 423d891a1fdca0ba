// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SubLesson.h"
#include "steps/CheckedRows.h"

class QLabel;
class QPushButton;

namespace classes {

// The possessive sub-lesson: the definition, then whose tail is it and to
// whom does it belong, for five animals.
class PossessiveLesson : public SubLesson
{
    Q_OBJECT

public:
    explicit PossessiveLesson(QWidget *window);

protected:
    void buildLesson() override;

private:
    void buildDefinitionSentence();
    void buildAnimalColumn(int column);
    void buildDefinitionOffer();
    void connectSteps();

    QList<QWidget *> m_definitionSentence;
    QPushButton *m_examplesYes = nullptr;
    QList<lesson::CheckedRow> m_adjectiveRows;
    QList<lesson::CheckedRow> m_ownerRows;
    QLabel *m_definitionQuestion = nullptr;
    QPushButton *m_definitionYes = nullptr;
};

} // namespace classes
