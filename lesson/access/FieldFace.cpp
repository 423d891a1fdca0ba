// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/FieldFace.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace lesson::access {

FieldFace::FieldFace(QLineEdit *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit *FieldFace::field() const
{
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    return static_cast<QLineEdit *>(widget());
}

// The result is a bare pointer, so each cast must first pick the matching base: with several
// bases, `this` itself may point at another one.
void *FieldFace::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State FieldFace::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !field()->isReadOnly();
    s.readOnly = field()->isReadOnly();
    s.selectableText = true;
    return s;
}

QString FieldFace::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(t);
}

void FieldFace::setText(QAccessible::Text t, const QString &text)
{
    // A read-only field's value takes the other branch, so a screen reader cannot overwrite it
    // here.
    if (t == QAccessible::Value && !field()->isReadOnly())
        field()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

void FieldFace::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has one selection at most, so only index 0 can name one; otherwise the caller
    // gets the empty range 0 to 0.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int FieldFace::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void FieldFace::addSelection(int startOffset, int endOffset)
{
    // With a single selection to hold, adding one replaces the old.
    setSelection(0, startOffset, endOffset);
}

void FieldFace::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void FieldFace::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a start and a length: offsets 2 to 5 become start 2, length 3.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int FieldFace::cursorPosition() const
{
    return field()->cursorPosition();
}

void FieldFace::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString FieldFace::text(int startOffset, int endOffset) const
{
    // Caught first because `mid` takes a negative length as "to the end": 3 to 2 would give all
    // the text from 3 on.
    if (startOffset > endOffset)
        return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

// Turns the offset a screen reader sends into one the base class's boundary search can use; the
// three methods below all pass through here. -2 stands for the cursor. For words and other units
// inside the line, an offset at or past the end moves onto the last character: in a text of 3
// characters with the cursor at 3, a word is looked up at 2, while a character or the whole line
// is still looked up at 3.
int FieldFace::placed(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    if (offset == -2)
        offset = cursorPosition();
    const int count = characterCount();
    const bool byWhole =
            boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::NoBoundary;
    // An empty text keeps its offset, which would otherwise become -1.
    if (!byWhole && boundaryType != QAccessible::CharBoundary && count > 0 && offset >= count)
        offset = count - 1;
    return offset;
}

QString FieldFace::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                    int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(placed(offset, boundaryType), boundaryType,
                                                      startOffset, endOffset);
}

QString FieldFace::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                   int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(placed(offset, boundaryType), boundaryType,
                                                     startOffset, endOffset);
}

QString FieldFace::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(placed(offset, boundaryType), boundaryType,
                                                  startOffset, endOffset);
}

int FieldFace::characterCount() const
{
    return int(field()->text().size());
}

QRect FieldFace::characterRect(int offset) const
{
    // Where the text starts in the field, as the style lays it out.
    QStyleOptionFrame option;
    option.initFrom(field());
    const QRect textArea =
            field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, field());
    const QFontMetrics metrics = field()->fontMetrics();
    const QString text = field()->text();
    // The characters before `offset` are measured together, as one string. At the end of the text
    // there is no character to measure, so the rectangle is one pixel wide.
    const int x = textArea.left() + metrics.horizontalAdvance(text.left(offset));
    const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
    const QRect inField(x, textArea.top(), width, textArea.height());
    // Accessibility works in screen coordinates, hence the mapping here and its reverse in
    // offsetAtPoint.
    return {field()->mapToGlobal(inField.topLeft()), inField.size()};
}

int FieldFace::offsetAtPoint(const QPoint &point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void FieldFace::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the cursor is what scrolls a line edit. The start comes last, so it is in view even
    // when the range is wider than the field, and the cursor stays there.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString FieldFace::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset)
    // No attributes: the same for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FieldFace::deleteText(int startOffset, int endOffset)
{
    // Deleting and inserting are both replacements, so the read-only check in replaceText covers
    // them too.
    replaceText(startOffset, endOffset, {});
}

void FieldFace::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void FieldFace::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Needed because read-only stops only the user's typing in a QLineEdit: setText would still
    // change it.
    if (field()->isReadOnly())
        return;
    // The end is exclusive, and equal offsets replace nothing: inserting at 3 in a text of 3
    // characters appends. setText also puts the cursor at the end and drops the selection and undo
    // history.
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace lesson::access
