#pragma once

#include <QRect>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace lesson {
class LessonPanel;
class OkButton;
} // namespace lesson

namespace classes {

// The closing step of a sub-lesson: on a maroon page in the enlarged window
// the pupil writes the class's definition in two halves.
struct DefinitionNames {
    const char *panel;
    const char *question;
    const char *first;
    const char *second;
    const char *check;
    const char *giveUp;
    const char *picture; // the teasing cartoon, shown during a warning
    const char *fireworksFrame;
    const char *fireworks;
    const char *praiseLine;
    const char *ok; // back to the hub
};

struct DefinitionTexts {
    QRect geometry;
    QString question;
    QString first;
    QString second;
    int firstMaxLength = 0; // 0: no limit
};

struct DefinitionPage {
    lesson::LessonPanel *panel;
    QLineEdit *first;
    QLineEdit *second;
    lesson::OkButton *ok;
};

// Builds the page, hidden, over the window. Its "Сдаюсь" goes back to
// `subLesson`, emptying both fields if `giveUpClears`.
DefinitionPage addDefinitionPage(QWidget *window, QWidget *subLesson, const DefinitionNames &names,
                                 const DefinitionTexts &texts, bool giveUpClears);

} // namespace classes
