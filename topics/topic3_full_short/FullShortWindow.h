#pragma once

#include "LessonWindow.h"

// Form4: the topic window of the full and short adjectives.
class FullShortWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    FullShortWindow();

protected:
    void buildForm() override;
};
