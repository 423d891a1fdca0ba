#pragma once

#include "LessonWindow.h"

class QPushButton;

namespace lesson {
class LessonPanel;
}

// Form8: the topic window of Н and НН in adjective suffixes. The rules page
// (a block on one Н, then a block on two Н, each rule followed by adjectives
// formed from nouns) opens in a short window that grows to its full height
// when the second block is reached. Then the short-forms page, with the
// gender choices, the short forms, a table and fourteen nouns judged at once,
// and last the test of 28 check boxes, whose OK finishes the topic.
class NnWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    NnWindow();

protected:
    void buildForm() override;

private:
    // The block on one Н, Panel5 (OneNBlock.cpp).
    void buildOneNBlock();
    // The block on two Н, Panel6, with the red line above it (TwoNBlock.cpp).
    void buildTwoNBlock();
    // The short-forms page, Panel7, built when the pupil reaches it
    // (ShortFormsPage.cpp), and the test page that takes its place once
    // `entry` is pressed, Panel18 (TestPage.cpp).
    void buildShortFormsPage();
    void buildTestPage(QPushButton *entry);

    // Button7: the window grows to its full height for the second block.
    void button7Click(QPushButton *button7);
    // Button19: on to the short-forms page.
    void button19Click(QPushButton *button19);

    lesson::LessonPanel *m_panel1 = nullptr;
    lesson::LessonPanel *m_panel5 = nullptr;
    QWidget *m_teasing = nullptr; // Panel8, the second block's teasing picture
    QWidget *m_panel2 = nullptr;  // the red line above the second block
    lesson::LessonPanel *m_panel6 = nullptr;
    QPushButton *m_button8 = nullptr;
    QWidget *m_panel7 = nullptr;
    QPushButton *m_button21 = nullptr; // the short-forms page's first "Да"
};
