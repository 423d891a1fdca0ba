#pragma once

#include "LessonWindow.h"

// Form10: the topic window of the compound adjectives.
class CompoundsWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    CompoundsWindow();

protected:
    void buildForm() override;
};
