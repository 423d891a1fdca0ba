#pragma once

#include "LessonWindow.h"

// Form9: the topic window of the НЕ with adjectives.
class NeWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    NeWindow();

protected:
    void buildForm() override;
};
