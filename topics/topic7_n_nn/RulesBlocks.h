// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPushButton;
class QWidget;

namespace lesson {
class LessonPanel;
}

// The two blocks of the rules page, each laid on the backdrop with its steps.
namespace nn {

// Panel5, the block on one Н (OneNBlock.cpp), visible from the start, with
// the teasing picture of the second block in its corner. `done` is its last
// "Дальше", which leads on to the second block.
struct OneNBlock {
    lesson::LessonPanel *block;
    QWidget *teasing;
    QPushButton *done;
};
OneNBlock layOneNBlock(QWidget *backdrop);

// Panel6, the block on two Н (TwoNBlock.cpp), and the red line Panel2 above
// it, hidden until the window grows; from `top` down. `done` leads on to the
// short forms.
struct TwoNBlock {
    QWidget *line;
    lesson::LessonPanel *block;
    QPushButton *done;
};
TwoNBlock layTwoNBlock(QWidget *backdrop, int top, QWidget *teasing);

} // namespace nn
