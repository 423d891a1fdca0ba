#pragma once

#include "LessonWindow.h"

// Form2: the topic window of the concept of the adjective.
class ConceptWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    ConceptWindow();

protected:
    void buildForm() override;
};
