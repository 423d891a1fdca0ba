#pragma once

#include "LessonWindow.h"

// Form8: the topic window of the Н and НН in adjective suffixes.
class NnWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    NnWindow();

protected:
    void buildForm() override;
};
