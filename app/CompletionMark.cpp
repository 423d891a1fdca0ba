#include "CompletionMark.h"

#include "MainMenu.h"
#include "window/LessonWindow.h"

void applyCompletionMark(lesson::LessonWindow *topicWindow, MainMenu *menu, int topic)
{
    topicWindow->hide();
    menu->markFinished(topic);
}
