#pragma once

#include "DefinitionPage.h"
#include "RecapStep.h"

#include <QList>
#include <QObject>

namespace lesson {
class LessonPanel;
class LessonWindow;
} // namespace lesson

namespace classes {

// What the three sub-lessons share, told once per sub-lesson: the lesson
// page, its teasing picture, the opening recap and the closing definition.
struct FrameRow {
    const char *page;
    const char *wrongPicture;      // a small frame in the page's top right corner
    const char *wrongPictureImage; // the teasing cartoon in it
    RecapNames recap;
    bool recapClearsOnWrong;
    DefinitionNames definitionNames;
    DefinitionTexts definition;
    bool definitionGiveUpClears;
};

// A sub-lesson of the window: its frame, built from its row, and the lesson
// in between that each sub-lesson adds on its page.
class SubLesson : public QObject
{
    Q_OBJECT

public:
    lesson::LessonPanel *page() const { return m_page; }
    // Accompanies every warning of the sub-lesson's own steps.
    QWidget *wrongPicture() const { return m_wrongPicture; }
    const RecapStep &recap() const { return m_recap; }
    const DefinitionPage &definition() const { return m_definition; }

protected:
    SubLesson(lesson::LessonWindow *window, const FrameRow &row);

    // The recap's "Дальше" opens the lesson: `opening` appears with the "Да"
    // that leads on.
    void openAfterRecap(const QList<QWidget *> &opening, QAbstractButton *yes) const;
    // The sub-lesson's last "Да": the lesson page makes way for the definition.
    void offerDefinition(QAbstractButton *yes) const;

private:
    lesson::LessonPanel *m_page;
    QWidget *m_wrongPicture;
    RecapStep m_recap;
    DefinitionPage m_definition;
};

} // namespace classes
