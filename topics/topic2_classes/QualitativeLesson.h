#pragma once

#include "ExamplePanel.h"
#include "SubLesson.h"

#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace classes {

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
    void buildClosingQuestions();
    void connectFeatureSteps();
    void connectComparativeSteps();
    void openRow(int row); // a comparative row to complete, with its check button

    void button40Click(); // the features are understood: on to the comparative
    void button41Click(); // not understood: the features once more
    void button42Click(); // the comparative starts (again)
    void button48Click(); // not understood: the comparative once more

    QLabel *m_label37 = nullptr; // the prompt before each half
    QAbstractButton *m_button26 = nullptr;
    QAbstractButton *m_button42 = nullptr;
    QLabel *m_label64 = nullptr;
    QLabel *m_label65 = nullptr;

    QWidget *m_panel8 = nullptr;  // the two boys
    QWidget *m_panel10 = nullptr; // the boy with the football and the grandfather
    QWidget *m_panel9 = nullptr;  // the feature list
    ExampleLines m_boys{};
    ExampleLines m_football{};
    FeatureList m_features{};                  // Label48 ... Label59
    QList<QAbstractButton *> m_exampleButtons; // Button27 ... Button39, in click order
    QLabel *m_label60 = nullptr;
    QLabel *m_label61 = nullptr;
    QAbstractButton *m_button40 = nullptr;
    QAbstractButton *m_button41 = nullptr;

    QWidget *m_panel11 = nullptr; // the comparative
    QAbstractButton *m_button43 = nullptr;
    struct Row {
        QList<QWidget *> widgets;
        QLineEdit *field;
        QAbstractButton *check;
        QStringList accepted;
    };
    QList<Row> m_rows;
    QWidget *m_panel12 = nullptr; // understood?
    QWidget *m_panel13 = nullptr; // the offer to write the definition
};

} // namespace classes
