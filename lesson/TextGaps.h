#pragma once

#include <QString>

class QFont;
class QLabel;
class QWidget;

// Sentences that a field, a button or a highlighted word continues: the
// sentence is one label, the other control is laid into a gap of blanks left
// in its text or after its last character, from the font's metrics.
namespace lesson {

// Enough blanks for a control `width` pixels wide in `font`, with one blank to
// spare on each side.
QString gapFor(const QFont &font, int width);

// Lays `overlay` into the gap of blanks that follows the first occurrence of
// `before` in the sentence, one blank in unless that would cover the text
// after the gap, and centred on that line of text.
void placeInGap(QLabel *sentence, const QString &before, QWidget *overlay);

// Lays `overlay` `spacing` pixels after the sentence's last character, centred
// on its last line of text.
void placeAfterText(QLabel *sentence, QWidget *overlay, int spacing);

} // namespace lesson
