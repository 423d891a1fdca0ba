/*
 * Builds a fixed-size panel with a picture centred in it and returns it in its Made wrapper, with
 * no position set.
 */
#include "TeasingFrame.h"

using namespace Qt::StringLiterals;

namespace declension {

lesson::Made<lesson::LessonPanel> teasingFrame(QWidget *page, const char *name,
                                               const QColor &colour)
{
    constexpr QSize frame{169, 167};
    constexpr QSize boy{137, 141};
    auto made = lesson::panel(page, name, colour).size(frame.width(), frame.height());
    // The equal margins are (169 - 137) / 2 = 16 across and (167 - 141) / 2 = 13 down.
    lesson::picture(made.get(), "", u"teasing_boy.png"_s)
            .size(boy.width(), boy.height())
            .at((frame.width() - boy.width()) / 2, (frame.height() - boy.height()) / 2);
    return made;
}

} // namespace declension
