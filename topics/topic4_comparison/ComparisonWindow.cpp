#include "ComparisonWindow.h"

#include "Look.h"
#include "Pages.h"

using namespace Qt::StringLiterals;
using namespace comparison;

ComparisonWindow::ComparisonWindow()
    : LessonWindow("Form6", u"Степени сравнения прилагательных"_s, lesson::look::window)
{
}

void ComparisonWindow::buildForm()
{
    m_panel1 = buildSimpleComparativePage(this).panel;
}
