#pragma once

#include "Driver.h"
#include "WindowSet.h"

#include <QString>

#include <memory>

class NnWindow;

// A pupil at work in topic 7: the program started, the topic opened from the
// main menu, and the lesson worked through with its own answers up to a
// chosen step. Every message box is caught and dismissed.
class NnPupil
{
public:
    // The steps in lesson order; each is pending until the one before is passed.
    enum Step {
        RuleOne,    // "Дальше" after rule 1
        Goose,      // гусь -> гусиный
        Leather,    // кожа -> кожаный
        Bone,       // кость -> костяной
        Exceptions, // "Дальше" after the exceptions
        Riddle,     // окно, praised in a box
        RuleTwo,    // "Да" to the examples of rule 2
        Grow,       // "Дальше": the window grows, the second block shows
        TwoNRule,   // "Да" to the examples of the second block
        Stem,       // the stem's last letter, н
        Pocket,     // карманный
        Wagon,
        Platform,
        Concrete,
        SuffixRule, // "Дальше" after rule 1 of the second block
        Straw,
        Excursion,
        Position,
        Household,
        ShortForms,    // "Дальше" to the short-forms page
        TryShortForms, // "Да"
        Gender1,
        Short1,
        Gender2,
        Short2,
        Gender3,
        Short3,
        FullForms,  // the three short forms of "временный"
        Table,      // the table for "длинный"
        Nouns,      // "Дальше" to the fourteen nouns
        NounsCheck, // the fourteen adjectives
        Test,       // "Да" to the test
        TestCheck,  // the nine boxes ticked
        Finish,     // OK
        Done
    };

    NnPupil();

    void walkTo(Step step);
    void pass(Step step);

    WindowSet &windows() { return m_windows; }
    NnWindow *form8() const;
    // A control of Form8 that must exist by now.
    QWidget *control(const char *name) const;
    template <typename T>
    T *control(const char *name) const
    {
        return qobject_cast<T *>(control(name));
    }
    QString text(const char *name) const; // a label's, field's or list's text

    void openFromMenu();
    void click(const char *name);
    // Replaces what the field holds by `text`, typed.
    void write(const char *field, const QString &text);
    // Picks `item` from the drop-down list with the arrow keys.
    void choose(const char *list, const QString &item);

    // From now on the boxes are caught noting whether these widgets were shown.
    driver::BoxCatcher &catchBoxes(const QList<QWidget *> &watched = {});
    driver::BoxCatcher &boxes() { return *m_boxes; }

    struct FieldAnswer {
        const char *field;
        QString text;
    };
    // The fourteen adjectives, left column then right, as the lesson accepts them.
    static const QList<FieldAnswer> nounAnswers;
    // The nine boxes of the test that must be ticked.
    static const QList<const char *> testBoxesTicked;

private:
    WindowSet m_windows;
    std::unique_ptr<driver::BoxCatcher> m_boxes;
    Step m_next = RuleOne;
};
