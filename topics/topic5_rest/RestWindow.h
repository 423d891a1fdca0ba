#pragma once

#include "LessonWindow.h"

// Form5: the topic window of the rest page: sorting the story's adjectives.
class RestWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    RestWindow();

protected:
    void buildForm() override;
};
