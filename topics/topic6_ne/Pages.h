#pragma once

#include "LessonPanel.h"
#include "Page.h"

// The three pages of the НЕ window. Each tells its window by signal when the
// pupil is done with it; the window opens the next.
namespace ne {

// The height of the rules page once it has grown to the second block.
inline constexpr int fullPageHeight = 519;

// Panel1, the rules page (RulesPage.cpp), made with the window.
class RulesPage : public lesson::LessonPanel
{
    Q_OBJECT

public:
    explicit RulesPage(QWidget *window);

Q_SIGNALS:
    void finished();
};

// Panel7, the practice page (PracticePage.cpp).
class PracticePage : public lesson::Page
{
    Q_OBJECT

public:
    explicit PracticePage(QWidget *window);

protected:
    void build() override;
};

// Panel8, the test page (TestPage.cpp).
class TestPage : public lesson::Page
{
    Q_OBJECT

public:
    explicit TestPage(QWidget *window);

protected:
    void build() override;
};

} // namespace ne
