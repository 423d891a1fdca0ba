#pragma once

namespace lesson {

// Holds the GUI thread for `milliseconds`, then lets the windows repaint and
// handles the input that arrived meanwhile, in order. Nothing typed is lost.
void pauseThenHandleEvents(int milliseconds);

} // namespace lesson
