#pragma once

#include <QColor>

// What the three pages share in their layout.
namespace compounds {

// The system's light 3D colour, on which the second method and the test stand.
inline const QColor lightGrey{0xE3, 0xE3, 0xE3};

inline constexpr int margin = 16;     // the pages' left margin
inline constexpr int lineStep = 30;   // from one example line to the next
inline constexpr int buttonGap = 12;  // between a text or a field and its button
inline constexpr int ruleWidth = 560; // the rule of each method, on two lines

} // namespace compounds
