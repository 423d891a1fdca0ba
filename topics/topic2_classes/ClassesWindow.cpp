#include "ClassesWindow.h"

#include "Look.h"

using namespace Qt::StringLiterals;

ClassesWindow::ClassesWindow() : LessonWindow("Form3", u"Разряды прилагательных по значению "_s, lesson::look::window) {}

void ClassesWindow::buildForm()
{
}
