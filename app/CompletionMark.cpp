#include "CompletionMark.h"

#include "LessonWindow.h"
#include "MainMenu.h"
#include "WindowOps.h"

void applyCompletionMark(lesson::LessonWindow *topicWindow, MainMenu *menu, int topic)
{
    windows::hide(topicWindow);
    menu->markFinished(topic);
}
