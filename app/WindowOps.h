#pragma once

class QWidget;

// The window operations every part of the program uses. Sizes are outer
// sizes: frame and title bar included, as the lessons give them.
namespace windows {

// Makes the window visible. A visible window is neither raised nor re-centred.
void show(QWidget *window);
void hide(QWidget *window);

// Height first, then width, as the lessons order it.
void setOuterSize(QWidget *window, int width, int height);

// Centres the window on its screen at its current outer size: at once if it
// is visible, otherwise when it is next shown. Later showings keep the place.
void recentre(QWidget *window);

} // namespace windows
