#include "NnWindow.h"

#include "Controls.h"
#include "Layout.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace nn;

NnWindow::NnWindow()
    : LessonWindow("Form8", u"Правописание Н и НН в суффиксах прилагательных "_s, look::window)
{
    setOuterSize({779, 666});
    moveFrameTo({237, 54});
}

void NnWindow::buildForm()
{
    // The maroon backdrop, short until the second block is reached; the
    // short-forms page is built only when the pupil gets to it.
    m_panel1 = panel(this, "Panel1", look::maroon, Bevel::Lowered, Bevel::None)
                       .at(13, 8)
                       .size(backdropWidth, shortHeight);
    startSmallUntilGrown({779, 323}, m_panel1, shortHeight);
    buildOneNBlock();
    buildTwoNBlock();
}

void NnWindow::button7Click(QPushButton *button7)
{
    grow(grownWindow, fullHeight);
    lesson::show({m_panel2, m_panel6});
    focus(m_button8);
    lesson::hide({button7});
}

void NnWindow::button19Click(QPushButton *button19)
{
    buildShortFormsPage();
    m_panel7->show();
    focus(m_button21);
    // The rules page is left behind for good: nothing on it is reached again,
    // not even with the Tab key.
    lesson::hide({button19, m_panel5, m_panel2, m_panel6});
}
