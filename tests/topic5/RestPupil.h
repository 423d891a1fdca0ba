#pragma once

#include "Driver.h"
#include "RealDrag.h"
#include "WindowSet.h"

#include <QList>
#include <QString>

#include <memory>

class QLabel;

namespace lesson {
class LessonWindow;
}

// Topic 5 as a pupil works through it: the program started, the rest page
// opened from the main menu, words dragged onto the pictures with real mouse
// events, buttons clicked.
namespace topic5 {

// The story's adjectives and the picture of each one's class.
struct Adjective {
    const char *label;
    QString word;
    const char *picture;
};
extern const QList<Adjective> adjectives;

// One drop: a word released over a control, or over the free panel ("Panel21").
struct Drop {
    const char *word;
    const char *onto;
};
using Drops = QList<Drop>;

// Every word once, each on the picture of its class.
Drops eachOnItsPicture();

class RestPupil
{
public:
    // The steps in lesson order; each is pending until the one before is passed.
    enum Step {
        Sorting,      // every word dropped on its picture, "Проверить"
        Review,       // "Да": the words class by class
        ClassByClass, // each class button in turn
        Colours,      // "Дальше": every word in its class's colour, the final line
        Finish,       // the final OK
        Done
    };

    RestPupil();
    ~RestPupil();

    // Works through every step before `step` with the right moves.
    void walkTo(Step step);
    // Takes `step` the right way (the steps before it being passed).
    void pass(Step step);

    WindowSet &windows() const { return *m_set; }
    lesson::LessonWindow *form5() const;
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        auto *c = driver::find<T>(form5(), name);
        if (!c)
            qFatal("Form5 has no control %s", name);
        return c;
    }
    QList<QLabel *> words() const;
    // The middle of a control, or for the page itself a free spot of it.
    driver::Spot spot(const char *name) const;

    void openFromMenu(); // the main menu's button 5
    void drop(const Drop &d);
    void dropAll(const Drops &drops);
    // "Проверить", and the box a failed check gives.
    void check(bool passes);

private:
    std::unique_ptr<WindowSet> m_set;
    Step m_next = Sorting;
};

} // namespace topic5
