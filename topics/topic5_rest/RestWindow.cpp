#include "RestWindow.h"

#include "Look.h"

using namespace Qt::StringLiterals;

RestWindow::RestWindow() : LessonWindow("Form5", u"Отдохни и проверь знания"_s, lesson::look::window) {}

void RestWindow::buildForm()
{
}
