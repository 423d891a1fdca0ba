#pragma once

#include "Controls.h"
#include "Placement.h"

#include <QRect>

class QAbstractButton;

// What the pages of the classes window share in their layout.
namespace classes {

// Every lesson page of the enlarged window: sub-lessons and the exercise.
inline constexpr QRect pageGeometry{14, 12, 865, 545};

// The teasing cartoon that accompanies a warning, at its own size.
inline constexpr QSize teasingSize{137, 141};
lesson::Made<lesson::Picture> teasingPicture(QWidget *parent, const char *name);

// The plain push button's caption in bold, as on the topic's two "OK" buttons.
void setBoldCaption(QAbstractButton *button);

} // namespace classes
