#pragma once

class QWidget;

namespace lesson {

// Draws the keyboard focus frame on a control that paints itself, while it has the focus.
void paintFocusFrame(QWidget *control);

} // namespace lesson
