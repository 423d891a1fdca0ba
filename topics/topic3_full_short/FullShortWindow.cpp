#include "FullShortWindow.h"

#include "Look.h"

using namespace Qt::StringLiterals;

FullShortWindow::FullShortWindow()
    : LessonWindow("Form4", u"Полные и краткие прилагательные"_s, lesson::look::window)
{}

void FullShortWindow::buildForm() {}
