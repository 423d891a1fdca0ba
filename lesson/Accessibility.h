#pragma once

#include <QObject>

class QApplication;
class QWidget;

// What the program gives pupils who use a screen reader or the keyboard only.
namespace lesson::access {

// Names every lesson control for screen readers as it is first shown, from the
// lesson's own words: a field or drop-down by the sentence or prompt it stands
// in, a picture by what it shows (the title of its drawing), a word by its text.
// A name the window has set itself is kept. Installed once, by look::applyTo.
void nameControlsAsTheyShow(QApplication &app);

// The name a screen reader gives `control` (buttons and labels by their text).
QString nameOf(QWidget *control);

// Draws the keyboard focus frame on a control that paints itself.
void paintFocusFrame(QWidget *control);

} // namespace lesson::access
