// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

#include <QColor>
#include <QList>
#include <QTimer>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class DefinitionPage;

namespace lesson {
class LessonPanel;
struct CheckedRow;
} // namespace lesson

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
    // The lesson panel, Panel1, part by part in reading order, each part's
    // controls with the step that checks them (QuestionsPanel.cpp).
    void buildQuestionsPanel();
    QList<lesson::CheckedRow> buildQuestionRows(QWidget *page);
    void buildQuestionList(QWidget *page);
    void buildRule(QWidget *page);
    void buildQuestionCount(QWidget *page);
    void buildNamedQuestions(QWidget *page);
    void buildDefinition(QWidget *page);

    // "Да" after reciting: the answers blacked out, the list written anew.
    void writeListBackwards();
    void blinkListInstruction();

    struct QuestionRow {
        QLabel *sentence = nullptr;
        QLineEdit *field = nullptr;
        QPushButton *check = nullptr;
        QLabel *answer = nullptr;
        QColor fieldColour;
    };

    // Panel1: the opening lines and the questions.
    lesson::LessonPanel *m_lessonPanel = nullptr;
    QLabel *m_readAndWrite = nullptr;
    QLabel *m_questionMarkReminder = nullptr;
    std::array<QuestionRow, 8> m_rows{};

    // Panel1: the list of the questions, forwards and backwards.
    QLabel *m_listInstruction = nullptr;
    QLabel *m_listRules = nullptr;
    QLabel *m_listRulesLetter = nullptr;
    QLineEdit *m_listField = nullptr;
    QPushButton *m_forwardCheck = nullptr;
    QLabel *m_recitePrompt = nullptr;
    QPushButton *m_recited = nullptr;
    QPushButton *m_backwardCheck = nullptr;
    // The instruction to write the list backwards blinks twice; the lesson
    // goes on meanwhile.
    QTimer m_blink;
    int m_blinksLeft = 0;

    // Panel1: the rule, how many questions and the two that are named.
    // Each part is the controls its step reveals at once.
    QList<QWidget *> m_rulePart;
    QPushButton *m_ruleRead = nullptr;
    QList<QWidget *> m_countPart;
    QLineEdit *m_countField = nullptr;
    QPushButton *m_countCheck = nullptr;
    QList<QWidget *> m_namedPart;
    QLineEdit *m_namedField = nullptr;
    QPushButton *m_namedCheck = nullptr;
    QLabel *m_namedHint = nullptr;

    // Panel1: the definition to complete.
    QList<QWidget *> m_definitionPart;
    QLineEdit *m_definitionQuestions = nullptr;
    QLineEdit *m_definitionEnd = nullptr;
    QPushButton *m_definitionCheck = nullptr;
    QLabel *m_rememberedPrompt = nullptr;
    QPushButton *m_remembered = nullptr;

    // Panel2: the definition from memory.
    DefinitionPage *m_definitionPage = nullptr;
};
