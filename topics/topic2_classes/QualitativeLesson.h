// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExamplePanel.h"
#include "SubLesson.h"
#include "steps/CheckedRows.h"

#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace classes {

struct ComparativeRow;

// The qualitative sub-lesson: the definition, then in two halves by which
// features such an adjective describes a thing (picture examples building a
// list) and its comparative degree (a fairy tale). "Нет" repeats a half.
class QualitativeLesson : public SubLesson
{
    Q_OBJECT

public:
    explicit QualitativeLesson(QWidget *window);

protected:
    void buildLesson() override;

private:
    void buildOpening();
    void buildFeatures();
    void buildComparative();
    void buildComparativeRow(const ComparativeRow &row, int top);
    void buildClosingQuestions();
    void connectFeatureSteps();
    void connectComparativeSteps();

    void featuresUnderstood();  // the features are understood: on to the comparative
    void featuresOnceMore();    // not understood: the features once more
    void startComparative();    // the comparative starts (again)
    void comparativeOnceMore(); // not understood: the comparative once more

    QLabel *m_examplesPrompt = nullptr; // the prompt before each half
    QAbstractButton *m_examplesYes = nullptr;
    QAbstractButton *m_comparativeYes = nullptr;
    QLabel *m_featuresTask = nullptr;
    QLabel *m_comparativeTask = nullptr;

    QWidget *m_boysPanel = nullptr;        // the two boys
    QWidget *m_footballPanel = nullptr;    // the boy with the football and the grandfather
    QWidget *m_featureListPanel = nullptr; // the feature list
    ExampleLines m_boys{};
    ExampleLines m_football{};
    FeatureList m_features{};                  // Label48 ... Label59
    QList<QAbstractButton *> m_exampleButtons; // Button27 ... Button39, in click order
    QLabel *m_otherFeatures = nullptr;
    QLabel *m_featuresQuestion = nullptr;
    QAbstractButton *m_featuresYes = nullptr;
    QAbstractButton *m_featuresNo = nullptr;

    QWidget *m_comparativePanel = nullptr; // the comparative
    QAbstractButton *m_comparativeNext = nullptr;
    QList<lesson::CheckedRow> m_rows;
    QWidget *m_understoodPanel = nullptr; // understood?
    QWidget *m_definitionOffer = nullptr; // the offer to write the definition
};

} // namespace classes
