// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/DragDrop.h"

#include "controls/Announcement.h"
#include "controls/FocusFrame.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>
#include <utility>

using namespace Qt::StringLiterals;

namespace lesson {

namespace {

// Sorts words into categories by two routes that meet in one method. A drag carries a DragWord to
// a CategoryPicture, whose dropEvent() knows it by the drag's source; a click or key press instead
// marks the word as picked, and a picture pressed later finds it among the window's child widgets.
// Both routes end in take(), which counts the placing, moves the word's text to that picture's
// list and announces it. The picked mark is kept in the words themselves, so change() has to clear
// an earlier one before setting a new one.
bool isPress(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter;
}

} // namespace

DragWord::DragWord(const QString &word, QString categoryCode, QWidget *parent)
    : QLabel(word, parent), m_code(std::move(categoryCode))
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
}

void DragWord::setPicked(bool picked)
{
    if (picked == m_picked)
        return;
    change(picked);
    Announcement::of(this)->say((picked ? u"Взято: %1"_s : u"Положено обратно: %1"_s).arg(text()));
}

void DragWord::putDownUnheard()
{
    if (m_picked)
        change(false);
}

void DragWord::change(bool picked)
{
    if (picked) {
        // The search runs before m_picked is set below, so it finds a different word or none. That
        // word goes through change() directly, which leaves its return unannounced.
        if (DragWord *other = pickedIn(window()))
            other->change(false);
        setFocus(Qt::OtherFocusReason);
    }
    m_picked = picked;
    update();
    // The event names the state that changed, not its new value, so checked is set for putting
    // down as well as for picking up.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(this, checked);
    QAccessible::updateAccessibility(&event);
}

DragWord *DragWord::pickedIn(const QWidget *window)
{
    const auto words = window->findChildren<DragWord *>();
    for (DragWord *word : words) {
        if (word->isPicked())
            return word;
    }
    return nullptr;
}

void DragWord::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void DragWord::mouseReleaseEvent(QMouseEvent *event)
{
    // Pressed and released without moving: a click picks up or puts down.
    if (m_pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        setPicked(!m_picked);
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
}

void DragWord::keyPressEvent(QKeyEvent *event)
{
    if (isPress(event))
        setPicked(!m_picked);
    else if (event->key() == Qt::Key_Escape && m_picked)
        setPicked(false);
    else
        QLabel::keyPressEvent(event);
}

void DragWord::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_picked) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        // Inset by one pixel because the pen is two wide: on a word 60 pixels wide the outline
        // runs from x = 1 to 59 and the pen covers 0 to 60, so nothing is clipped.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    } else {
        paintFocusFrame(this);
    }
}

void DragWord::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    // Cleared before the drag starts, so that a later release is not taken for a click and further
    // moves start no second drag.
    m_pressed = false;
    // The word's text, for other programs it may be dropped on.
    auto *mime = new QMimeData;
    mime->setText(text());
    // The drag owns the MIME data once it is set, and Qt deletes the drag afterwards, so neither
    // is freed here.
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

CategoryPicture::CategoryPicture(QWidget *parent, const QString &resourceName, QString categoryCode)
    : Picture(parent, resourceName), m_code(std::move(categoryCode))
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CategoryPicture::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

void CategoryPicture::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void CategoryPicture::dropEvent(QDropEvent *event)
{
    // Only this window's own words count; anything else dropped is ignored.
    // The word is known by the drag's source: what an X11 drop carries is
    // converted through the X server and may still be an earlier drag's.
    auto *word = qobject_cast<DragWord *>(event->source());
    // A drag from another program has no source object, so the cast yields null.
    if (!word || word->window() != window())
        return;
    take(word);
    event->acceptProposedAction();
}

void CategoryPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        placePickedWord();
    Picture::mouseReleaseEvent(event);
}

void CategoryPicture::keyPressEvent(QKeyEvent *event)
{
    if (isPress(event))
        placePickedWord();
    else
        Picture::keyPressEvent(event);
}

void CategoryPicture::placePickedWord()
{
    DragWord *word = DragWord::pickedIn(window());
    if (!word)
        return;
    // Clears the mark, so the next picture pressed does not take the same word again.
    word->putDownUnheard(); // what is heard is where it went
    take(word);
}

void CategoryPicture::take(const DragWord *word)
{
    // Two empty codes are equal, yet the placing counts as wrong.
    if (word->categoryCode() == m_code && !m_code.isEmpty())
        ++m_right;
    else
        ++m_wrong;
    // Every drop counts, but a word lies where it was placed last, once:
    // what the pictures are said to hold is the pupil's last sorting.
    const auto pictures = window()->findChildren<CategoryPicture *>();
    // A word dropped first on a wrong picture and then on the right one leaves one wrong drop on
    // the first and one right drop on the second, but only the second still lists it.
    for (CategoryPicture *p : pictures)
        p->m_held.removeAll(word->text());
    m_held.append(word->text());
    Announcement::of(this)->say(u"%1 — %2"_s.arg(word->text(), spokenName()));
}

void CategoryPicture::resetCounters()
{
    m_right = m_wrong = 0;
    m_held.clear();
}

QString CategoryPicture::spokenName() const
{
    QString shown = Picture::title(resourceName());
    const auto labels = parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *label : labels) {
        if (label->buddy() == this)
            return label->text().simplified() + u", "_s + shown;
    }
    return shown;
}

QString CategoryPicture::spokenContents() const
{
    return m_held.isEmpty() ? u"пусто"_s : u"лежат: "_s + m_held.join(u", "_s);
}

} // namespace lesson
