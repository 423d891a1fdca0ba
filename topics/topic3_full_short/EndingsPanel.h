#pragma once

#include "Effects.h"

class QWidget;

namespace fullshort {

// Panel1: the adjectives of four sentences written out in the full form and
// without their endings, then the endings counted on examples: two or three
// letters in the full form, none or one in the short form. Its last "Да"
// runs `onContinue`, which leads on to the next page.
QWidget *buildEndingsPanel(QWidget *window, lesson::Effect onContinue);

} // namespace fullshort
