#pragma once

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace lesson {
class LessonPanel;
}

namespace classes {

// The closing exercise: seven adjectives about a teddy bear sorted into the
// three classes, each class typed as a list and then justified by ticks.
struct ExercisePage {
    lesson::LessonPanel *panel;
    QLineEdit *firstField; // focused on entry
    QAbstractButton *end;  // "Ok": back to the hub
};

ExercisePage buildExercisePage(QWidget *window);

} // namespace classes
