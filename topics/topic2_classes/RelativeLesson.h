// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExamplePanel.h"
#include "SubLesson.h"

#include <QList>

class QLabel;
class QLineEdit;

namespace classes {

// The relative sub-lesson: the definition (the qualitative one with "не"),
// picture examples building the list of features such adjectives describe,
// and two tries at a comparative that show they have none. "Нет" at the end
// runs the examples again.
class RelativeLesson : public SubLesson
{
    Q_OBJECT

public:
    explicit RelativeLesson(QWidget *window);

protected:
    void buildLesson() override;

private:
    void buildOpening();
    void buildExamples();
    void buildComparatives();
    void buildTries(int top);
    void buildUnderstoodQuestion(int top);
    void connectExampleSteps();
    void connectComparativeSteps();

    void startExamples();    // the examples start (again)
    void examplesOnceMore(); // not everything understood: the examples once more

    QLabel *m_examplesPrompt = nullptr; // the prompt before the examples
    QAbstractButton *m_examplesYes = nullptr;

    QWidget *m_examplePanel = nullptr;
    QWidget *m_footballPicture = nullptr; // the boy with the football and the grandfather
    QWidget *m_towerPicture = nullptr;    // the Leaning Tower of Pisa
    ExampleLines m_example{};
    FeatureList m_features{};                  // Label102 ... Label108
    QList<QAbstractButton *> m_exampleButtons; // Button59 ... Button70, in click order

    QLabel *m_writtenOutLine = nullptr;
    QLabel *m_writtenOut = nullptr;
    QLabel *m_firstTask = nullptr;
    QLabel *m_firstAdjective = nullptr;
    QLineEdit *m_firstComparative = nullptr;
    QAbstractButton *m_firstDone = nullptr;
    QLabel *m_meaninglessLine = nullptr;
    QAbstractButton *m_meaninglessYes = nullptr;
    QLabel *m_secondTask = nullptr;
    QLabel *m_secondAdjective = nullptr;
    QLineEdit *m_secondComparative = nullptr;
    QAbstractButton *m_secondDone = nullptr;
    QAbstractButton *m_giveUp = nullptr;
    QLabel *m_noComparativeRule = nullptr;
    QLabel *m_understoodQuestion = nullptr;
    QAbstractButton *m_understoodYes = nullptr;
    QAbstractButton *m_understoodNo = nullptr;
    QAbstractButton *m_definitionYes = nullptr;
};

} // namespace classes
