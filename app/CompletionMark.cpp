/*
 * Hides the finished topic's window, then marks it on the menu.
 */
#include "CompletionMark.h"

#include "LessonWindow.h"
#include "MainMenu.h"

void applyCompletionMark(lesson::LessonWindow *topicWindow, MainMenu *menu, int topic)
{
    topicWindow->hide();
    menu->markFinished(topic);
}
