#include "ClassesWindow.h"

#include "ExercisePage.h"
#include "Hub.h"
#include "HubPage.h"
#include "LessonPanel.h"
#include "Look.h"
#include "OkButton.h"
#include "PossessiveLesson.h"
#include "QualitativeLesson.h"
#include "RelativeLesson.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace classes;

ClassesWindow::ClassesWindow()
    : LessonWindow("Form3", u"Разряды прилагательных по значению "_s, lesson::look::window)
{
    setOuterSize({577, 273});
    recentre();
}

void ClassesWindow::buildForm()
{
    const HubPage hubPage = buildHubPage(this);
    const SubLesson *possessive = new PossessiveLesson(this);
    const SubLesson *qualitative = new QualitativeLesson(this);
    const SubLesson *relative = new RelativeLesson(this);
    const ExercisePage exercise = buildExercisePage(this);

    // The hub caption on every return has no trailing blank, unlike the first one.
    auto *hub = new lesson::Hub(this, hubPage.panel, {QSize(577, 273), QSize(907, 605)},
                                u"Разряды прилагательных по значению"_s, hubPage.invitation);
    const int subLessons = hub->addGroup(3);
    const struct {
        const SubLesson *subLesson;
        QString caption;
    } rows[] = {
            {possessive, u"Притяжательные прилагательные"_s},
            {qualitative, u"Качественные прилагательные"_s},
            {relative, u"Относительные прилагательные"_s},
    };
    for (int i = 0; i < 3; ++i) {
        hub->addSubLesson({.link = hubPage.links[i],
                           .caption = rows[i].caption,
                           .panel = rows[i].subLesson->page(),
                           .furtherPanels = {rows[i].subLesson->definition().panel},
                           .okButton = rows[i].subLesson->definition().ok,
                           .group = subLessons,
                           .tick = hubPage.ticks[i]});
    }

    // The exercise's caption stays on the hub after it.
    hub->setExercise({.link = hubPage.exerciseLink,
                      .caption = u"Определи разряд прилагательного"_s,
                      .panel = exercise.panel,
                      .endButton = exercise.end,
                      .finalLine = hubPage.finalLine,
                      .finalButton = hubPage.finalButton,
                      .restoresHubCaption = false});
    connect(hubPage.exerciseLink, &lesson::HoverLink::clicked, exercise.firstField,
            [field = exercise.firstField] { field->setFocus(Qt::OtherFocusReason); });

    finishTopicWith(hubPage.finalButton);
}
