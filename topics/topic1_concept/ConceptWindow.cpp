#include "ConceptWindow.h"

#include "Look.h"

using namespace Qt::StringLiterals;

ConceptWindow::ConceptWindow() : LessonWindow("Form2", u"Понятие о прилагательном"_s, lesson::look::window) {}

void ConceptWindow::buildForm()
{
}
