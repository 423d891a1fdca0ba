#include "ComparisonWindow.h"

#include "Look.h"

using namespace Qt::StringLiterals;

ComparisonWindow::ComparisonWindow()
    : LessonWindow("Form6", u"Степени сравнения прилагательных"_s, lesson::look::window)
{}

void ComparisonWindow::buildForm() {}
