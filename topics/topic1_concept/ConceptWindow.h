#pragma once

#include "LessonWindow.h"

#include <QColor>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lesson {
class LessonPanel;
}

// Form2: the topic window of the concept of the adjective. The pupil finds the
// eight questions of the adjective sentence by sentence, lists them forwards
// and, from memory, backwards, reads the rule, completes the definition and
// finally writes it from memory on the maroon panel.
class ConceptWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    ConceptWindow();

protected:
    void buildForm() override;

private:
    // The lesson panel, Panel1 (QuestionsPanel.cpp).
    void buildQuestionsPanel();
    // The definition from memory, Panel2 (DefinitionPanel.cpp).
    void buildDefinitionPanel();

    // The chain of steps on Panel1, in lesson order (ConceptWindow.cpp).
    void connectQuestionSteps();
    void connectListSteps();
    void connectRuleSteps();
    void connectDefinitionSteps();

    void button10Click();

    struct QuestionRow {
        QLabel *sentence = nullptr;
        QLineEdit *field = nullptr;
        QPushButton *check = nullptr;
        QLabel *answer = nullptr;
        QColor fieldColour;
    };

    // Panel1: the questions.
    lesson::LessonPanel *m_panel1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label12 = nullptr;
    std::array<QuestionRow, 8> m_rows{};

    // Panel1: the list of the questions, forwards and backwards.
    QLabel *m_label11 = nullptr;
    QLabel *m_label13 = nullptr;
    QLabel *m_label27 = nullptr;
    QLineEdit *m_edit9 = nullptr;
    QPushButton *m_button9 = nullptr;
    QPushButton *m_button11 = nullptr;
    QLabel *m_label14 = nullptr;
    QPushButton *m_button10 = nullptr;

    // Panel1: the rule and the named questions.
    QLabel *m_label15 = nullptr;
    QLabel *m_label16 = nullptr;
    QLabel *m_label17 = nullptr;
    QLabel *m_label18 = nullptr;
    QPushButton *m_button12 = nullptr;
    QLabel *m_label20 = nullptr;
    QLineEdit *m_edit10 = nullptr;
    QPushButton *m_button20 = nullptr;
    QLabel *m_label21 = nullptr;
    QLabel *m_label22 = nullptr;
    QLineEdit *m_edit11 = nullptr;
    QPushButton *m_button21 = nullptr;
    QLabel *m_label19 = nullptr;

    // Panel1: the definition to complete.
    QLabel *m_label23 = nullptr;
    QLabel *m_label28 = nullptr;
    QLabel *m_label29 = nullptr;
    QLabel *m_label24 = nullptr;
    QLineEdit *m_edit12 = nullptr;
    QLabel *m_label25 = nullptr;
    QLineEdit *m_edit13 = nullptr;
    QPushButton *m_button22 = nullptr;
    QLabel *m_label26 = nullptr;
    QPushButton *m_button23 = nullptr;

    // Panel2: the definition from memory.
    lesson::LessonPanel *m_panel2 = nullptr;
    QLineEdit *m_edit14 = nullptr;
    QPushButton *m_bitBtn1 = nullptr;
};
