// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/Accessibility.h"

#include "access/AccessibleFaces.h"
#include "access/Narration.h"
#include "access/SpokenText.h"
#include "controls/Announcement.h"
#include "controls/DragDrop.h"
#include "controls/HoverLink.h"
#include "controls/Picture.h"
#include "controls/ReadTogether.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lesson::access {

namespace {

Narrator *theNarrator = nullptr;

bool isField(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<const QComboBox *>(w->parentWidget()); // a drop-down's own box
    return qobject_cast<const QComboBox *>(w);
}

// A label naming `w` as its buddy, among its siblings.
QLabel *buddyOf(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    if (!parent)
        return nullptr;
    const auto labels = parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    const auto it = std::find_if(labels.cbegin(), labels.cend(),
                                 [w](const QLabel *l) { return l->buddy() == w; });
    return it == labels.cend() ? nullptr : *it;
}

// The sentence a field is laid into, or failing that the prompt to its left on
// its line, or the line just above it: the words a sighted pupil reads with
// it. While the field is in view, a label a later step reveals is not read.
QLabel *wordsBeside(const QWidget *control)
{
    const bool inView = !control->isHidden();
    QWidget *parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QRect at = control->geometry();
    QLabel *left = nullptr;
    QLabel *above = nullptr;
    const auto labels = parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels) {
        if ((inView && label->isHidden()) || label->text().trimmed().isEmpty() ||
            qobject_cast<const DragWord *>(label) || qobject_cast<const HoverLink *>(label) ||
            readWithAnother(label))
            continue;
        const QRect r = label->geometry();
        if (r.contains(at.center()))
            return label;
        const bool sameLine = r.top() < at.bottom() && r.bottom() > at.top();
        if (sameLine && r.right() <= at.left() + 2 &&
            (!left || r.right() > left->geometry().right()))
            left = label;
        else if (r.bottom() <= at.top() + 2 && r.left() < at.right() && r.right() > at.left() &&
                 (!above || r.bottom() > above->geometry().bottom()))
            above = label;
    }
    return left ? left : above;
}

// Marks a name the engine gave, which it may give again as the words change.
constexpr const char *namedByWordsProperty = "lesson_namedByWords";

// The words that name `field`: its column's caption, then its part of the
// sentence it is laid into, or the label whose buddy it is, or the words
// beside it in view.
QString wordsNaming(const QWidget *field)
{
    QString own = partNaming(field);
    if (own.isEmpty()) {
        const QLabel *words = buddyOf(field);
        if (!words)
            words = wordsBeside(field);
        if (words)
            own = spokenLine(words);
    }
    const QString column = columnCaptionOf(field);
    if (column.isEmpty() || own.isEmpty())
        return own.isEmpty() ? column : own;
    return column + u": "_s + own;
}

// A field is named as it shows, by its own words then in view, unless its
// builder named it. The words beside it also label it, which drop-downs need.
void nameField(QWidget *field)
{
    if (!field->accessibleName().isEmpty() && !field->property(namedByWordsProperty).toBool())
        return;
    if (!buddyOf(field) && !sentenceOf(field)) {
        if (QLabel *words = wordsBeside(field); words && !words->buddy())
            words->setBuddy(field);
    }
    const QString name = wordsNaming(field);
    if (name.isEmpty())
        return;
    if (field->accessibleName() != name)
        field->setAccessibleName(name);
    field->setProperty(namedByWordsProperty, true);
    // A screen reader names a field by the label whose buddy it is before
    // its own name (a drop-down only so): the sentence says the field's part,
    // a row of a column the column's caption too.
    QLabel *labelling = buddyOf(field);
    if (labelling && (labelling == sentenceOf(field) || !columnCaptionOf(field).isEmpty()) &&
        labelling->accessibleName() != name)
        labelling->setAccessibleName(name);
}

bool isCaptioned(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QGroupBox *>(w);
}

// A check box or a group whose caption goes on in lines of their own is
// named by the whole of it.
void nameByWholeCaption(QWidget *captioned)
{
    if (!captionLinesOf(captioned).isEmpty())
        captioned->setAccessibleName(wholeCaption(captioned));
}

bool takesTabFocus(const QWidget *w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && !qobject_cast<const QComboBox *>(w->parentWidget());
}

QRect inWindow(const QWidget *w)
{
    return {w->mapTo(w->window(), QPoint()), w->size()};
}

// Whether `a` comes before `b` in reading order: on a line above, or on its
// line to its left.
bool liesBefore(const QWidget *a, const QWidget *b)
{
    const QRect ra = inWindow(a), rb = inWindow(b);
    if (ra.bottom() <= rb.top())
        return true;
    const bool sameLine = ra.top() < rb.bottom() && ra.bottom() > rb.top();
    return sameLine && ra.right() <= rb.left();
}

enum class Round { No, Yes };

// The first control after `from` in the tab chain (the order the form was
// built in) that lies inside `area` and takes the focus; past the window's
// last control only if asked to go round.
QWidget *nextInChain(QWidget *from, const QWidget *area, Round round = Round::No)
{
    const QWidget *window = from->window();
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w == window && round == Round::No)
            break;
        if (area->isAncestorOf(w) && takesTabFocus(w))
            return w;
    }
    return nullptr;
}

bool holdsFocus(const QWidget *w, const QWidget *focus)
{
    return focus && (focus == w || w->isAncestorOf(focus));
}

// Watches the whole application for the moments a screen reader needs: a
// field showing without a name, the control with the focus hiding, and the
// controls each action of the pupil reveals.
class Watcher : public QObject, public QAccessible::ActivationObserver
{
public:
    explicit Watcher(QObject *parent) : QObject(parent)
    {
        QAccessible::installActivationObserver(this);
    }
    ~Watcher() override { QAccessible::removeActivationObserver(this); }

    // The first control in `window`'s tab chain, in view, that came into view
    // since the pupil last pressed a key or a mouse button.
    QWidget *firstRevealedIn(QWidget *window) const
    {
        QWidget *first = nullptr;
        for (QWidget *w = window->nextInFocusChain(); w && w != window && !first;
             w = w->nextInFocusChain()) {
            if (m_revealed.contains(w) && takesTabFocus(w))
                first = w;
        }
        return first;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        // The names given as controls show and what each action reveals
        // serve a screen reader alone: with none listening, showing costs
        // nothing more (nameOf names a control all the same).
        case QEvent::Show:
            if (watched->isWidgetType() && QAccessible::isActive())
                shown(static_cast<QWidget *>(watched));
            break;
        case QEvent::Hide:
            if (watched->isWidgetType())
                keepFocusOnHide(static_cast<QWidget *>(watched));
            break;
        // A new action: what it reveals is counted from here (a key that
        // goes on to the focus widget's parents is the same action).
        case QEvent::KeyPress:
            if (watched == QApplication::focusWidget())
                m_revealed.clear();
            break;
        case QEvent::MouseButtonPress:
            m_revealed.clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

    // A screen reader that starts listening with windows open has what they
    // hold named at once.
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->isVisible())
                continue;
            const auto controls = window->findChildren<QWidget *>();
            for (QWidget *control : controls)
                name(control);
        }
    }

private:
    static void name(QWidget *w)
    {
        if (isField(w))
            nameField(w);
        else if (isCaptioned(w))
            nameByWholeCaption(w);
    }

    void shown(QWidget *w)
    {
        name(w);
        // The fields of a page or group are named as it shows, still hidden
        // ones too: a name given as a step reveals the field and focuses it
        // reaches Orca as the focus's name changing, and it says nothing.
        // Those in view were named by their own showing, just before.
        const auto children = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (child->isHidden() && isField(child))
                nameField(child);
        }
        // For focusLeftNowhere.
        if (!w->isWindow() && (w->focusPolicy() & Qt::TabFocus))
            m_revealed.append(w);
    }

    // Qt would pass the focus along the tab chain and round it, back to the
    // first control. It goes on at once to the next control in view, as when
    // a step shows the next field before hiding its button, and round the
    // chain only to one that does not lie before the hidden one; otherwise
    // once the step is over, when what it shows after hiding is in view too.
    static void keepFocusOnHide(QWidget *hidden)
    {
        QWidget *window = hidden->window();
        if (hidden->isWindow() || !hidden->isHidden() || !window->isVisible() ||
            !holdsFocus(hidden, window->focusWidget()))
            return;
        QWidget *next = nextInChain(hidden, window);
        if (!next) {
            next = nextInChain(hidden, window, Round::Yes);
            if (next && liesBefore(next, hidden))
                next = nullptr;
        }
        if (next) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
        window->focusWidget()->clearFocus();
        passFocusOn(hidden);
    }

    QList<QPointer<QWidget>> m_revealed;
};

Watcher *theWatcher = nullptr;

} // namespace

void install(QApplication &app)
{
    if (theNarrator)
        return;
    QAccessible::installFactory(&faceFor);
    theWatcher = new Watcher(&app);
    app.installEventFilter(theWatcher);
    theNarrator = new Narrator(&app);
    app.installEventFilter(theNarrator);
}

void enterPage(QWidget *page, QWidget *first)
{
    // A page that leaves the focus where it was, as a lesson does for a pupil
    // who sees, leaves it nowhere when the control that had it went out of
    // view with the page beneath: with a screen reader, the page's first
    // control takes it.
    if (!first && QAccessible::isActive()) {
        QWidget *focus = page->window()->focusWidget();
        if (!focus || !takesTabFocus(focus))
            first = nextInChain(page->window(), page);
    }
    if (first)
        first->setFocus(Qt::TabFocusReason);
    if (theNarrator)
        theNarrator->readAfterOpening(page);
}

void announce(QWidget *within, const QString &text)
{
    Announcement::of(within)->say(text);
}

void passFocusOn(QWidget *hidden)
{
    // Once the change is over: it may show the control that comes next.
    QWidget *window = hidden->window();
    QTimer::singleShot(0, window, [window, hidden = QPointer<QWidget>(hidden)] {
        QWidget *focus = window->focusWidget();
        if (!hidden || (focus && takesTabFocus(focus)))
            return;
        // Nothing after it: the step revealed something built earlier, such
        // as a table under a question made after the tables.
        if (QWidget *next = nextInChain(hidden, window, Round::Yes))
            next->setFocus(Qt::TabFocusReason); // as Tab would: a prompt selected, typed over
    });
}

void sortInReadingOrder(QList<QWidget *> &widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget *a, const QWidget *b) {
        return inWindow(a).top() < inWindow(b).top();
    });
    QList<QWidget *> ordered;
    for (qsizetype first = 0; first < widgets.size();) {
        const QRect line = inWindow(widgets.at(first));
        qsizetype end = first + 1;
        while (end < widgets.size() && inWindow(widgets.at(end)).center().y() <= line.bottom())
            ++end;
        QList<QWidget *> onLine = widgets.mid(first, end - first);
        std::stable_sort(onLine.begin(), onLine.end(), [](const QWidget *a, const QWidget *b) {
            return inWindow(a).left() < inWindow(b).left();
        });
        ordered += onLine;
        first = end;
    }
    widgets = ordered;
}

void tabInReadingOrder(QList<QWidget *> controls)
{
    sortInReadingOrder(controls);
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

QWidget *handedTo(QWidget *seen, QWidget *heard)
{
    return QAccessible::isActive() ? heard : seen;
}

void focusLeftNowhere(QWidget *window)
{
    if (!theWatcher || !QAccessible::isActive())
        return;
    // Once the step is over: it may reveal the control after leaving the focus.
    QTimer::singleShot(0, window, [window] {
        QWidget *focus = window->focusWidget();
        if (focus && takesTabFocus(focus))
            return;
        if (QWidget *first = theWatcher->firstRevealedIn(window))
            first->setFocus(Qt::TabFocusReason);
    });
}

QString nameOf(QWidget *control)
{
    control->ensurePolished();
    // A field not shown yet is named when it shows; until then, as it would be.
    if (isField(control) &&
        (control->accessibleName().isEmpty() || control->property(namedByWordsProperty).toBool()))
        return wordsNaming(control);
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    // Named so as it shows while a screen reader listens.
    if (isCaptioned(control) && !captionLinesOf(control).isEmpty())
        return wholeCaption(control);
    if (const QLabel *buddy = buddyOf(control))
        return buddy->text().simplified();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name).simplified() : QString();
}

} // namespace lesson::access
