#pragma once

#include "Controls.h"

#include <QRect>
#include <QStringList>

class QAbstractButton;

// Placement helpers shared by the pages of the classes window. They work
// from font metrics, so the pages keep their arrangement with any font.
namespace classes {

// Every lesson page of the enlarged window: sub-lessons and the exercise.
inline constexpr QRect pageGeometry{14, 12, 865, 545};

// An answer field: white whatever the panel behind it, as edit fields are.
lesson::Made<QLineEdit> answerField(QWidget *parent, const char *name, int width);

// Lays `word` over the widest run of blanks in `sentence`, centred in it, so
// that the sentence and the word read as one line.
void placeInGap(QLabel *sentence, QWidget *word);

// The width a field needs to show the longest of `texts` whole.
int fieldWidthFor(const QWidget *field, const QStringList &texts);

// Moves `widget` to the right of `anchor`, `gap` pixels away, its vertical
// centre on the anchor's.
void placeRightOf(QWidget *widget, const QWidget *anchor, int gap = 12);

// Moves `widget` to the right of where `text` would end if it stood in
// `label` (for buttons that must clear a label's longest text).
void placeRightOfText(QWidget *widget, const QLabel *label, const QString &text, int gap = 12);

// Continues a sentence on the line of `previous`: `next` starts where the
// text of `previous` ends, after one blank unless that text ends in one.
void continueLine(QLabel *next, const QLabel *previous);

// Narrows a one-line label just enough that its last word wraps alone onto a
// second line, where the sentence's next part can be laid over it.
void wrapLastWord(QLabel *sentence);

// The plain push button's caption in bold, as on the topic's two "OK" buttons.
void setBoldCaption(QAbstractButton *button);

} // namespace classes
