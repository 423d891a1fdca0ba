#pragma once

#include "LessonWindow.h"

// Form6: the topic window of the degrees of comparison.
class ComparisonWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    ComparisonWindow();

protected:
    void buildForm() override;
};
