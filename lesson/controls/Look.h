// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>

class QApplication;
class QWidget;

// The shared look of every window: fonts chosen once at start, the program's
// named colours, and palette helpers (palettes, not style sheets: they are
// cheap to apply to thousands of widgets and keep obeying setFont/setPalette).
namespace lesson::look {

inline const QColor window{0xFF, 0xD9, 0xB3};     // topic window background
inline const QColor maroon{0x80, 0x00, 0x00};     // main menu, definition panels
inline const QColor infoTip{0xFF, 0xFF, 0xE1};    // lesson panels
inline const QColor buttonFace{0xF0, 0xF0, 0xF0}; // plain grey windows
inline const QColor lime{0x00, 0xFF, 0x00};
inline const QColor fuchsia{0xFF, 0x00, 0xFF};
inline const QColor green{0x00, 0x80, 0x00};
inline const QColor teal{0x00, 0x80, 0x80};
inline const QColor lightGreen{0xD8, 0xFF, 0xB0}; // a done colour
inline const QColor lightPink{0xFF, 0xE8, 0xFF};  // a done colour

// Bold lesson text, 11 px unless told; Verdana where installed, otherwise the
// nearest family, chosen once so that overlaid words line up with their text.
QFont lessonFont(int pixelSize = 11, bool bold = true);
QString lessonFamily();

// Sets the application style, palette and fonts. Call once, before any window.
void applyTo(QApplication &app);

// Background of labels, panels, edit fields and drop-down lists alike.
void setBackground(QWidget *widget, const QColor &colour);
// Text colour of labels, edit fields, buttons and check boxes alike.
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace lesson::look
