#include "NeWindow.h"

#include "Look.h"

using namespace Qt::StringLiterals;

NeWindow::NeWindow()
    : LessonWindow("Form9", u"Правописание НЕ с прилагательными"_s, lesson::look::window)
{}

void NeWindow::buildForm() {}
