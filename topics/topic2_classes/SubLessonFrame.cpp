/*
 * Builds a hidden lesson page with its teasing picture, recap and definition from one row, and
 * later swaps the page for the definition. The picture comes before the recap, which uses it for
 * warnings; the page comes first because everything else refers to it.
 */
#include "SubLessonFrame.h"

#include "Controls.h"
#include "Effects.h"
#include "Layout.h"
#include "LessonWindow.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

SubLessonFrame::SubLessonFrame(LessonWindow *window, const FrameRow &row)
{
    m_page = panel(window, row.page, look::infoTip).hidden();
    m_page->setGeometry(pageGeometry);

    constexpr QSize frame{174, 169};
    m_wrongPicture = panel(m_page, row.wrongPicture, look::window)
                             .at(pageGeometry.width() - frame.width() - 8, 8)
                             .size(frame.width(), frame.height())
                             .hidden();
    // Centres the image: (174 - 137) / 2 gives 18 and (169 - 141) / 2 gives 14.
    picture(m_wrongPicture, row.wrongPictureImage, u"teasing_boy.png"_s)
            .at((frame.width() - 137) / 2, (frame.height() - 141) / 2)
            .size(137, 141);

    m_recap = addRecapStep(window, m_page, row.recap, m_wrongPicture, row.recapClearsOnWrong);
    m_definition = addDefinitionPage(window, m_page, row.definitionNames, row.definition,
                                     row.definitionGiveUpClears);
}

void SubLessonFrame::openDefinition() const
{
    m_definition.panel->show();
    m_page->hide();
    focus(m_definition.first);
}

} // namespace classes
