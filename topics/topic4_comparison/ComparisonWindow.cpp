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
    setOuterSize({732, 592});
    recentre();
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
    lesson::reveal(compound.onward, [this] { openSuperlativePage(); });
}

void ComparisonWindow::openSuperlativePage()
{
    const Page superlative = buildSuperlativePage(m_compoundPage);
    // The superlative page lies inside the compound one: only the compound
    // page's own controls are covered.
    const auto compoundControls =
            m_compoundPage->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : compoundControls) {
        if (w != superlative.panel)
            lesson::cover(w);
    }
    superlative.panel->show();
    lesson::reveal(superlative.onward, [this] { openSorting(); });
}

void ComparisonWindow::openSorting()
{
    const Page sorting = buildSortingPage(this);
    lesson::cover(m_simplePage);
    lesson::cover(m_compoundPage);
    sorting.panel->show();
    finishTopicWith(sorting.onward);
}
