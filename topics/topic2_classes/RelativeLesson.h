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
    void connectExampleSteps();
    void connectComparativeSteps();

    void button58Click(); // the examples start (again)
    void button76Click(); // not everything understood: the examples once more

    QLabel *m_label95 = nullptr; // the prompt before the examples
    QAbstractButton *m_button58 = nullptr;

    QWidget *m_panel18 = nullptr;
    QWidget *m_image19 = nullptr; // the boy with the football and the grandfather
    QWidget *m_image20 = nullptr; // the Leaning Tower of Pisa
    ExampleLines m_example{};
    FeatureList m_features{};                  // Label102 ... Label108
    QList<QAbstractButton *> m_exampleButtons; // Button59 ... Button70, in click order

    QLabel *m_label109 = nullptr;
    QLabel *m_label96 = nullptr;
    QLabel *m_label97 = nullptr;
    QLabel *m_label110 = nullptr;
    QLineEdit *m_edit24 = nullptr;
    QAbstractButton *m_button71 = nullptr;
    QLabel *m_label111 = nullptr;
    QAbstractButton *m_button72 = nullptr;
    QLabel *m_label112 = nullptr;
    QLabel *m_label113 = nullptr;
    QLineEdit *m_edit25 = nullptr;
    QAbstractButton *m_button73 = nullptr;
    QAbstractButton *m_button74 = nullptr;
    QLabel *m_label114 = nullptr;
    QLabel *m_label115 = nullptr;
    QAbstractButton *m_button75 = nullptr;
    QAbstractButton *m_button76 = nullptr;
    QAbstractButton *m_button77 = nullptr;
};

} // namespace classes
