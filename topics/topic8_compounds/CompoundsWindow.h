#pragma once

#include "CheckStep.h"
#include "LessonWindow.h"
#include "TypedLines.h"

#include <QList>

class QAbstractButton;
class QLabel;

namespace lesson {
class LessonPanel;
}

// Form10: the topic window of the compound adjectives. On a maroon backdrop,
// three pages one over another: the first method (a coordinate word group
// gives a compound written with a hyphen), the second method (a subordinate
// one gives a compound written as one word), each with typed examples, and a
// test of ten drop-down lists judged together.
class CompoundsWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    CompoundsWindow();

protected:
    void buildForm() override;

private:
    // Each page's controls in reading order (FirstMethodPage.cpp,
    // SecondMethodPage.cpp, TestPage.cpp).
    void buildFirstMethod(const QRect &place);
    void buildSecondMethod(const QRect &place);
    void buildTest(const QRect &place);

    // The steps of each page, in lesson order.
    void connectFirstMethod();
    void connectSecondMethod();
    void connectTest();

    lesson::LessonPanel *m_backdrop = nullptr;

    // Panel3, the first method.
    lesson::LessonPanel *m_firstMethod = nullptr;
    QAbstractButton *m_button9 = nullptr;
    QLabel *m_label6 = nullptr; // "К примерам обратимся?"
    QAbstractButton *m_button1 = nullptr;
    QAbstractButton *m_button10 = nullptr;
    QList<compounds::TypedLine> m_coordinateLines; // а) to з)
    QLabel *m_label35 = nullptr;
    QAbstractButton *m_button11 = nullptr;

    // Panel2, the second method.
    lesson::LessonPanel *m_secondMethod = nullptr;
    QAbstractButton *m_button12 = nullptr;
    QLabel *m_label32 = nullptr; // "К примерам обратимся?"
    QAbstractButton *m_button13 = nullptr;
    QAbstractButton *m_button21 = nullptr;
    QList<compounds::TypedLine> m_subordinatePrompts; // the given one first
    QLabel *m_label37 = nullptr;
    QAbstractButton *m_button20 = nullptr;

    // Panel4, the test, and its teasing picture Panel8.
    lesson::LessonPanel *m_test = nullptr;
    QList<lesson::Answer> m_testAnswers; // the lists in the order they are judged
    QAbstractButton *m_button22 = nullptr;
    QLabel *m_label48 = nullptr;
    QAbstractButton *m_bitBtn1 = nullptr;
    lesson::LessonPanel *m_teasing = nullptr;
};
