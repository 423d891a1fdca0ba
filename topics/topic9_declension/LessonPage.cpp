#include "LessonPage.h"

namespace declension {

LessonPage::LessonPage(QWidget *window, const char *name, const QColor &background)
    : LessonPanel(window, background)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(pageGeometry);
    hide();
}

void LessonPage::setVisible(bool visible)
{
    const bool showing = visible && isHidden();
    if (visible && !m_built) {
        m_built = true;
        build();
    }
    LessonPanel::setVisible(visible);
    if (showing)
        opened();
}

} // namespace declension
