// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/Narration.h"
#include "controls/Announcement.h"

#include "access/Accessibility.h"
#include "access/SpokenText.h"
#include "controls/DragDrop.h"
#include "controls/HoverLink.h"
#include "controls/Picture.h"
#include "controls/ReadTogether.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace lesson::access {

namespace {

bool isNarrated(const QWidget *window)
{
    return window && window->isWindow() && !qobject_cast<const QDialog *>(window) &&
            !(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip);
}

// Words on the window, not a control: drag words and links speak as
// controls; a word laid into a sentence or a caption's second line is read
// with it.
bool isLine(const QLabel *label)
{
    return !qobject_cast<const DragWord *>(label) && !qobject_cast<const HoverLink *>(label) &&
            !readWithAnother(label);
}

// A field laid into a sentence is named by it; a button laid after its
// question is not, and the question is read.
bool namesTheFocus(const QLabel *label, QWidget *focus, const QString &line)
{
    if (!focus)
        return false;
    const bool fieldInIt = sentenceOf(focus) == label &&
            (qobject_cast<QLineEdit *>(focus) || qobject_cast<QComboBox *>(focus));
    return label->buddy() == focus || fieldInIt || line == nameOf(focus) ||
            line == focus->accessibleDescription();
}

// A drop-down, or the text field of one that can be typed into.
bool isDropDown(const QWidget *focus)
{
    return focus &&
            (qobject_cast<const QComboBox *>(focus) ||
             qobject_cast<const QComboBox *>(focus->parentWidget()));
}

// The screen reader says these as the focus comes, and they are not read
// again: a line naming the focused control, the caption of a group just shown
// with the focus in it (said as the group's name when the focus enters it;
// a drop-down is said with its sentence alone), a picture that is the focused
// control or that its name already tells.
bool saidWithTheFocus(const QWidget *w, QWidget *focus, const QString &words, bool newlyShown)
{
    if (!focus)
        return false;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return namesTheFocus(label, focus, words);
    if (qobject_cast<const QGroupBox *>(w))
        return newlyShown && w->isAncestorOf(focus) && !isDropDown(focus);
    if (qobject_cast<const Picture *>(w))
        return w == focus || nameOf(focus).contains(words);
    return false;
}

// When a widget's words are read: as it comes into view (a line, a group's
// caption), only when they change in view (a check box, read with the focus
// otherwise), or as a step reveals it (a picture, not read with its window).
enum class When { Shown, Changed, Revealed };

struct Said {
    QString words;
    When when;
};

std::optional<Said> saidBy(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (!isLine(label))
            return std::nullopt;
        return Said{spokenLine(label), When::Shown};
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(w))
        return Said{wholeCaption(group), When::Shown};
    if (const auto *box = qobject_cast<const QCheckBox *>(w))
        return Said{box->text().simplified(), When::Changed};
    if (const auto *picture = qobject_cast<const Picture *>(w);
        picture && !qobject_cast<const CategoryPicture *>(w))
        return Said{Picture::title(picture->resourceName()).simplified(), When::Revealed};
    return std::nullopt;
}

// The words of a window as last read, kept by the window itself, so that
// they go with it: a window made later, even at the same address, has read
// nothing.
class ReadLines : public QObject
{
public:
    using QObject::QObject;

    // None until the window is first read.
    static ReadLines *of(const QWidget *window)
    {
        // Not a Q_OBJECT: findChild would take any child for one.
        const QObjectList &children = window->children();
        for (QObject *child : children) {
            if (auto *own = dynamic_cast<ReadLines *>(child))
                return own;
        }
        return nullptr;
    }

    QHash<const QWidget *, QString> words;
};

// What is read once a page has opened: its lines, then the control holding
// the focus, so that the pupil knows where the keys go after a long page.
// Orca takes the caret events of the page's new text fields for the focus
// moving there, so it says nothing when the focus comes to one: a text field
// is said even after no lines. A drop-down Orca says, sentence and all, as
// the focus comes, and it is not read again. Lines that end without a mark
// (a picture's caption) end with a stop, so that the control is not heard
// as their end.
QString pageReading(QWidget *window, const QString &lines)
{
    QWidget *focus = window->focusWidget();
    const bool dropDown = isDropDown(focus);
    const bool field = qobject_cast<QLineEdit *>(focus) && !dropDown;
    if (!focus || dropDown || (lines.isEmpty() && !field))
        return lines;
    QString name = nameOf(focus);
    if (lines.isEmpty())
        return name;
    static const QRegularExpression endsWithMark(u"[.!?:;»…]$"_s);
    return lines + (endsWithMark.match(lines).hasMatch() ? u" "_s : u". "_s) + name;
}

// Check boxes whose captions changed at once (a set's words written out
// once it is judged right) are read as Tab goes through them, column by
// column, where the first of them stands in reading order.
QList<QWidget *> tabbingThroughBoxes(QList<QWidget *> inReadingOrder)
{
    const auto isBox = [](const QWidget *w) { return qobject_cast<const QCheckBox *>(w); };
    const auto first = std::find_if(inReadingOrder.cbegin(), inReadingOrder.cend(), isBox);
    if (first == inReadingOrder.cend())
        return inReadingOrder;
    const qsizetype at = first - inReadingOrder.cbegin();
    QWidget *window = (*first)->window();
    QList<QWidget *> boxes;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (isBox(w) && inReadingOrder.contains(w))
            boxes.append(w);
    }
    inReadingOrder.removeIf([&](const QWidget *w) { return boxes.contains(w); });
    for (qsizetype i = 0; i < boxes.size(); ++i)
        inReadingOrder.insert(at + i, boxes.at(i));
    return inReadingOrder;
}

// A ticked box says so: the lesson asks about the ticked words.
QString boxWords(const QCheckBox *box, const QString &caption)
{
    return box->isChecked() ? caption + u" — отмечено"_s : caption;
}

} // namespace

QString Narrator::unreadLines(QWidget *window)
{
    ReadLines *readLines = ReadLines::of(window);
    const bool readBefore = readLines;
    // Widgets gone since are dropped as it is rewritten below.
    QHash<const QWidget *, QString> &read = (readLines ? readLines : new ReadLines(window))->words;
    QHash<const QWidget *, QString> now;
    QList<QWidget *> fresh;
    QWidget *focus = window->focusWidget();
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // A box opened over the window is a window of its own, which the
        // screen reader reads as it comes.
        if (!w->isVisible() || w->window() != window)
            continue;
        const std::optional<Said> said = saidBy(w);
        if (!said || said->words.isEmpty())
            continue;
        now.insert(w, said->words);
        const auto before = read.constFind(w);
        const bool toRead = before == read.cend()
                ? said->when == When::Shown || (said->when == When::Revealed && readBefore)
                : *before != said->words;
        if (!toRead)
            continue;
        if (!saidWithTheFocus(w, focus, said->words, before == read.cend()))
            fresh.append(w);
    }
    read = now;
    sortInReadingOrder(fresh);
    QStringList lines;
    QStringList boxes;
    for (QWidget *w : tabbingThroughBoxes(fresh)) {
        if (qobject_cast<const QCheckBox *>(w)) {
            boxes.append(boxWords(static_cast<const QCheckBox *>(w), now.value(w)));
            continue;
        }
        if (!boxes.isEmpty())
            lines.append(std::exchange(boxes, {}).join(u", "_s) + u'.');
        lines.append(now.value(w));
    }
    if (!boxes.isEmpty())
        lines.append(boxes.join(u", "_s) + u'.');
    return lines.join(u' ');
}

bool Narrator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // A push button acts on Space when the key goes up, on Enter when it goes down.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
    case QEvent::WindowActivate:
        if (watched->isWidgetType())
            schedule(static_cast<QWidget *>(watched)->window());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Narrator::readAfterOpening(QWidget *page)
{
    QWidget *window = page->window();
    if (!m_pageOpened.contains(window))
        m_pageOpened.append(window);
    schedule(window);
}

void Narrator::schedule(QWidget *window)
{
    // Nothing is read, nor kept as read, with no screen reader listening.
    if (!QAccessible::isActive() || !isNarrated(window) || m_pending.contains(window))
        return;
    m_pending.append(window);
    if (m_pending.size() == 1)
        QTimer::singleShot(0, this, &Narrator::readPending);
}

void Narrator::readPending()
{
    const QList<QPointer<QWidget>> pending = std::exchange(m_pending, {});
    for (QWidget *window : pending) {
        // A window under a message box waits: it is read when it is active again.
        if (!window || !window->isVisible() || !window->isActiveWindow())
            continue;
        // Its focus is on its way (a control holding it has just hidden): the
        // lines wait one turn, so that the one naming the new focus is left out.
        if (!window->focusWidget() && !m_waitedForFocus.contains(window)) {
            m_waitedForFocus.append(window);
            schedule(window);
            continue;
        }
        m_waitedForFocus.removeAll(window);
        const QString lines = unreadLines(window);
        if (m_pageOpened.removeAll(window) > 0)
            QTimer::singleShot(catchUp, Announcement::of(window), [window, lines] {
                Announcement::of(window)->say(pageReading(window, lines));
            });
        else
            Announcement::of(window)->say(lines);
    }
}

} // namespace lesson::access
