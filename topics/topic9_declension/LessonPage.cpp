/*
 * Gives a lesson page its name, background and shared fixed place.
 */
#include "LessonPage.h"

namespace declension {

LessonPage::LessonPage(QWidget *window, const char *name, const QColor &background)
    : Page(window, name, {.background = background})
{
    setGeometry(pageGeometry);
}

} // namespace declension
