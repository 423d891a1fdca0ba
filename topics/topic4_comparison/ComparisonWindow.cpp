#include "ComparisonWindow.h"

#include "Effects.h"
#include "Look.h"
#include "Pages.h"
#include "Reveal.h"

using namespace Qt::StringLiterals;
using namespace comparison;

ComparisonWindow::ComparisonWindow()
    : LessonWindow("Form6", u"Степени сравнения прилагательных"_s, lesson::look::window)
{
}

void ComparisonWindow::buildForm()
{
    const Page simple = buildSimpleComparativePage(this);
    m_simplePage = simple.panel;
    lesson::reveal(simple.onward, [this] { openCompoundPage(); });
}

void ComparisonWindow::openCompoundPage()
{
    const Page compound = buildCompoundComparativePage(this);
    m_compoundPage = compound.panel;
    lesson::cover(m_simplePage);
    compound.panel->show();
}
