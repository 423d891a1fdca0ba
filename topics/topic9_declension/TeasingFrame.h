#pragma once

#include "Controls.h"

namespace declension {

// The small frame in a page's top right corner that shows the teasing boy
// while a warning is open.
lesson::Made<lesson::LessonPanel> teasingFrame(QWidget *page, const char *name,
                                               const QColor &colour);

} // namespace declension
