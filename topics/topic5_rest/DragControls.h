#pragma once

#include "Controls.h"
#include "DragDrop.h"

// Building the drag-and-drop controls, in the manner of lesson/Controls.h.
namespace rest {

lesson::Made<lesson::CategoryPicture> categoryPicture(QWidget *parent, const char *name,
                                                      const QString &resourceName,
                                                      const QString &categoryCode);

// The word of `text` that starts at `index` made draggable: a DragWord in the
// text's font, on the lesson panels' yellow, lying exactly over that word.
lesson::DragWord *dragWordOver(QLabel *text, qsizetype index, qsizetype length, const char *name,
                               const QString &categoryCode);

// As lesson::placeOver, but each wrapped line starts on the whole pixel where
// the label draws it (after the font's leading, rounded up), so that overlays
// on the second and later lines of a word-wrapped label sit on their words.
void placeOver(QLabel *text, qsizetype index, QWidget *overlay);

} // namespace rest
