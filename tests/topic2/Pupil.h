#pragma once

#include "Driver.h"

#include <QList>
#include <QString>

#include <memory>

class QLabel;
class WindowSet;

namespace lesson {
class LessonWindow;
}

// Topic 2 as a pupil works through it: the window opened from the main menu,
// its controls found by name, clicked and typed into; every message box
// caught. The steps fail the running test (and leave it to stop) when a
// control they need is missing or not shown.
namespace topic2 {

enum class SubLesson { Possessive, Qualitative, Relative };

// What the three sub-lessons share, named per sub-lesson.
struct Frame {
    const char *link;
    QString caption;
    const char *page;
    const char *tick;
    const char *recapYes, *recapNo, *recapFirst, *recapSecond, *recapCheck, *recapGiveUp;
    const char *recapNext;
    const char *wrongPicture;
    const char *lastYes; // opens the definition
    const char *definition;
    const char *definitionFirst, *definitionSecond, *definitionCheck, *definitionGiveUp;
    const char *definitionPicture;
    const char *ok;
    QString definitionFirstText, definitionSecondText;
};

const Frame &frame(SubLesson s);

inline const QString hubCaption = QStringLiteral("Разряды прилагательных по значению");
inline const QString exerciseCaption = QStringLiteral("Определи разряд прилагательного");
inline const QString recapFirstText =
        QStringLiteral("Прилагательным называется часть речи, которая отвечает на вопросы");
inline const QString recapSecondText =
        QStringLiteral("какой?, чей? и обозначает признак предмета или принадлежность.");

class Pupil
{
public:
    Pupil();
    ~Pupil();

    WindowSet &windows() const { return *m_set; }
    lesson::LessonWindow *form3() const;
    driver::BoxCatcher &boxes() { return *m_boxes; }
    // From now on the boxes are caught noting whether these widgets were shown.
    driver::BoxCatcher &catchBoxes(const QList<QWidget *> &watched);

    QWidget *control(const char *name) const;
    template <typename T>
    T *control(const char *name) const
    {
        return qobject_cast<T *>(control(name));
    }
    QString text(const char *name) const; // a label's or a field's text
    bool visible(const char *name) const;
    // Where Form3's keyboard focus is, also while a message box has just
    // taken the activation away.
    QWidget *focused() const;

    void openTopic();             // the main menu's button 2
    void click(const char *name); // the control must be shown
    void type(const char *field, const QString &text);
    void erase(const char *field);

    void openSubLesson(SubLesson s);  // its hub link
    void passRecap(SubLesson s);      // "Да", topic 1's definition, "Проверить"
    void workThrough(SubLesson s);    // from the recap's "Дальше" to the last "Да"
    void passDefinition(SubLesson s); // both halves, "Проверить"
    void finish(SubLesson s);         // the whole sub-lesson, back to the hub
    void reachExercise();             // the three sub-lessons, then the hub's offer
    void doExercise(int steps = 6);   // the exercise's first checks, all six: up to "Ok"

private:
    std::unique_ptr<WindowSet> m_set;
    std::unique_ptr<driver::BoxCatcher> m_boxes;
};

} // namespace topic2

// Runs a pupil's step and stops the test if it failed.
#define STEP(step)                                                                                 \
    do {                                                                                           \
        step;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
