#include "FullShortWindow.h"

#include "Effects.h"
#include "EndingsPanel.h"
#include "Look.h"
#include "QuestionsPanel.h"
#include "SoftSignPanel.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

FullShortWindow::FullShortWindow()
    : LessonWindow("Form4", u"Полные и краткие прилагательные"_s, lesson::look::window)
{
    setOuterSize({779, 604});
    recentre();
}

void FullShortWindow::openedFromMenu()
{
    if (auto *first = control<QLineEdit>("Edit1"); first && first->isVisible())
        first->setFocus(Qt::OtherFocusReason);
}

void FullShortWindow::buildForm()
{
    fullshort::buildEndingsPanel(this, [this] { openQuestionsPanel(); });
}

// The first page's last "Да" has hidden it: the second takes its place.
void FullShortWindow::openQuestionsPanel()
{
    if (m_questionsPanel)
        return;
    const fullshort::QuestionsPanel questions =
            fullshort::buildQuestionsPanel(this, [this] { openSoftSignPanel(); });
    m_questionsPanel = questions.panel;
    m_questionsPanel->show();
    lesson::focus(questions.firstField);
}

// The last page is laid over the second, which stays as it was left.
void FullShortWindow::openSoftSignPanel()
{
    if (m_softSignPanel)
        return;
    const fullshort::SoftSignPanel softSign = fullshort::buildSoftSignPanel(this);
    m_softSignPanel = softSign.panel;
    finishTopicWith(softSign.finalButton);
    m_softSignPanel->show();
    m_softSignPanel->raise();
    // The page beneath stays visible but out of reach of the keyboard too.
    lesson::cover(m_questionsPanel);
    lesson::focus(softSign.firstButton);
}
