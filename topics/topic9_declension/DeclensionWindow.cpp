#include "DeclensionWindow.h"

#include "Look.h"

using namespace Qt::StringLiterals;

DeclensionWindow::DeclensionWindow()
    : LessonWindow("Form7", u"Склонение прилагательных"_s, lesson::look::window)
{}

void DeclensionWindow::buildForm() {}
