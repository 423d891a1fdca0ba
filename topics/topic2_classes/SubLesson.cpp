#include "SubLesson.h"

#include "Controls.h"
#include "Effects.h"
#include "Layout.h"
#include "LessonWindow.h"
#include "Reveal.h"
#include "RevealChain.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

SubLesson::SubLesson(LessonWindow *window, const FrameRow &row) : QObject(window)
{
    m_page = panel(window, row.page, look::infoTip).hidden();
    m_page->setGeometry(pageGeometry);

    constexpr QSize frame{174, 169};
    m_wrongPicture = panel(m_page, row.wrongPicture, look::window)
                             .at(pageGeometry.width() - frame.width() - 8, 8)
                             .size(frame.width(), frame.height())
                             .hidden();
    teasingPicture(m_wrongPicture, row.wrongPictureImage)
            .at((frame.width() - teasingSize.width()) / 2,
                (frame.height() - teasingSize.height()) / 2);

    m_recap = addRecapStep(window, m_page, row.recap, m_wrongPicture, row.recapClearsOnWrong);
    m_definition = addDefinitionPage(window, m_page, row.definitionNames, row.definition,
                                     row.definitionGiveUpClears);
}

void SubLesson::openAfterRecap(const QList<QWidget *> &opening, QAbstractButton *yes) const
{
    revealChain({{m_recap.next,
                  [opening] {
                      for (QWidget *w : opening)
                          w->show();
                  }}},
                {yes});
}

void SubLesson::offerDefinition(QAbstractButton *yes) const
{
    reveal(yes, [page = m_page, definition = m_definition] {
        definition.panel->show();
        page->hide();
        focus(definition.first);
    });
}

} // namespace classes
