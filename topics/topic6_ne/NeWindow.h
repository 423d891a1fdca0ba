#pragma once

#include "LessonWindow.h"

namespace lesson {
class LessonPanel;
}

// Form9: the topic window of НЕ with adjectives. Three pages follow each
// other: the rules, written together and apart, revealed step by step with a
// synonym exercise (Panel1); the practice with twelve drop-down choices and a
// set of sentences to tick (Panel7); the test of four check-box sets ending in
// the OK button (Panel8). Each page is laid over the one before.
class NeWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    NeWindow();

protected:
    void buildForm() override;

private:
    // Panel1 with its two rule blocks and their steps (RulesPage.cpp).
    void buildRulesPage();
    void growPage();
    // Panel7: the drop-down rows and the sentence set (PracticePage.cpp).
    void buildPracticePage();
    void showPracticePage();
    // Panel8: the four test sets and the OK button (TestPage.cpp).
    void buildTestPage();
    void showTestPage();

    lesson::LessonPanel *m_panel1 = nullptr;
    lesson::LessonPanel *m_panel7 = nullptr;
    lesson::LessonPanel *m_panel8 = nullptr;
    QWidget *m_practiceStart = nullptr; // where the pupil starts on each page
    QWidget *m_testStart = nullptr;
};
