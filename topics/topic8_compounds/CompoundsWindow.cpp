#include "CompoundsWindow.h"

#include "Look.h"

using namespace Qt::StringLiterals;

CompoundsWindow::CompoundsWindow()
    : LessonWindow("Form10", u"Словообразование прилагательных с помощью сложения основ"_s,
                   lesson::look::window)
{}

void CompoundsWindow::buildForm() {}
