#pragma once

#include "LessonWindow.h"

// Form7: the topic window of the declension of adjectives.
class DeclensionWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    DeclensionWindow();

protected:
    void buildForm() override;
};
