#pragma once

#include "WindowSet.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace lesson {
class LessonWindow;
}

// A pupil at work in topic 8: the program started, the topic opened from the
// main menu, and the lesson worked through with the right answers up to a
// chosen step.
class CompoundsPupil
{
public:
    // The steps in lesson order; each is pending until the one before is passed.
    // Laid out as a table, one row a line.
    // clang-format off
    enum Step {
        Rule1Read,                                             // "Дальше" under the first rule
        Examples1,                                             // "Да": to the examples
        FirstLine,                                             // "Дальше": line б) and its field
        LineB, LineV, LineG, LineD, LineYe, LineZh, LineZ,     // lines б) to з) typed
        SecondMethod,                                          // "Дальше": the second page
        Rule2Read,                                             // "Дальше" under the second rule
        Examples2,                                             // "Да": to the given example
        FirstPrompt,                                           // "Дальше": the first typed prompt
        Prompt1, Prompt2, Prompt3, Prompt4, Prompt5, Prompt6,  // the prompts typed
        Test,                                                  // "Да": the test page
        Check,                                                 // the ten lists chosen, "Проверить"
        Finish,                                                // the final OK
        Done
    };
    // clang-format on

    CompoundsPupil();

    // Works through every step before `step` with the right answers.
    void walkTo(Step step);
    // Gives the right answer to `step` (the steps before it being passed).
    void pass(Step step);

    WindowSet &windows() { return m_windows; }
    lesson::LessonWindow *form10() const;
    QWidget *control(const char *name) const;
    QString textOf(const char *name) const; // a label's, a field's, a list's or a box's text

    // Replaces a field's or a list's text by typing.
    void write(const char *field, const QString &text);
    // Opens a drop-down list and clicks one of its items.
    void pick(const char *list, const QString &item);

    // The typed steps' fields, buttons and answers, in lesson order.
    struct Typed {
        Step step;
        const char *field;
        const char *button;
        QString answer;
    };
    static const QList<Typed> typed;
    // The test's lists in the order they are judged, and their right items.
    static const QList<std::pair<const char *, QString>> testAnswers;

private:
    WindowSet m_windows;
    Step m_next = Rule1Read;
};
