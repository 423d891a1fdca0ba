#pragma once

#include "LessonWindow.h"

// Form3: the topic window of the classes of adjectives by meaning.
class ClassesWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    ClassesWindow();

protected:
    void buildForm() override;
};
