#include "NeWindow.h"

#include "Effects.h"
#include "LessonPanel.h"
#include "Look.h"

using namespace Qt::StringLiterals;

NeWindow::NeWindow()
    : LessonWindow("Form9", u"Правописание НЕ с прилагательными"_s, lesson::look::window)
{
    setOuterSize({736, 578});
    moveFrameTo({204, 141});
}

void NeWindow::buildForm()
{
    buildRulesPage();
    buildPracticePage();
    buildTestPage();
}

// Each later page lies over the one before, which can then no longer be
// reached, by the mouse or with Tab.
void NeWindow::showPracticePage()
{
    m_panel7->show();
    m_panel7->raise();
    lesson::cover(m_panel1);
    lesson::focus(m_practiceStart);
}

void NeWindow::showTestPage()
{
    m_panel8->show();
    m_panel8->raise();
    lesson::cover(m_panel7);
    lesson::focus(m_testStart);
}
