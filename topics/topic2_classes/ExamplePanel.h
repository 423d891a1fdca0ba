#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace classes {

// The four lines beside an example picture: two questions about the picture
// (black), each answered by an adjective (red) on the line under it.
struct ExampleLines {
    QLabel *firstQuestion;
    QLabel *firstAnswer;
    QLabel *secondQuestion;
    QLabel *secondAnswer;

    void set(const QString &question1, const QString &answer1, const QString &question2,
             const QString &answer2) const;
};

struct ExampleLineNames {
    const char *firstQuestion;
    const char *firstAnswer;
    const char *secondQuestion;
    const char *secondAnswer;
};

// The lines at `left` inside an example panel.
ExampleLines addExampleLines(QWidget *examplePanel, const ExampleLineNames &names, int left);

} // namespace classes
