#include "NnWindow.h"

#include "Look.h"

using namespace Qt::StringLiterals;

NnWindow::NnWindow()
    : LessonWindow("Form8", u"Правописание Н и НН в суффиксах прилагательных "_s,
                   lesson::look::window)
{}

void NnWindow::buildForm() {}
