/*
 * Gives controls that have no accessible name one taken from the lesson's words. An
 * application-wide event filter waits for a widget's polish event, decides whether it needs a
 * name, and takes that from the picture's title, the word's own text or a sibling label found by
 * comparing geometry. Reading a name first forces the same event, so a control can be asked before
 * it is shown. Drawing the focus frame stands apart from this path.
 */
#include "Accessibility.h"

#include "DragDrop.h"
#include "Hub.h"
#include "Picture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFocusRect>

using namespace Qt::StringLiterals;

namespace lesson::access {

namespace {

// A label's text as it is read: runs of blanks left for fields are one blank.
QString spoken(const QString &text)
{
    return text.simplified();
}

bool standsInSentence(const QWidget *control, const QLabel *label)
{
    // Both geometries are in the parent's coordinates, so this holds only for siblings. A field 50
    // wide at x = 100 has its centre at 124, and a label covering that point counts as its
    // sentence.
    const QRect there = label->geometry();
    const QPoint centre = control->geometry().center();
    return there.contains(centre);
}

// The sentence a field is laid into, or failing that the prompt to its left on
// its line, or the line just above it: the words a sighted pupil reads with it.
const QLabel *wordsOf(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QRect at = control->geometry();
    const QLabel *left = nullptr;
    const QLabel *above = nullptr;
    const auto labels = parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *label : labels) {
        if (label->text().trimmed().isEmpty() || qobject_cast<const DragWord *>(label))
            continue;
        // Returns at once, since a surrounding sentence outranks a prompt to the left or above
        // found earlier in the loop.
        if (standsInSentence(control, label))
            return label;
        const QRect r = label->geometry();
        const bool sameLine = r.top() < at.bottom() && r.bottom() > at.top();
        // Edges get two pixels of slack: a field starting at 100 takes a label ending at 102 or
        // before, and of several the one reaching furthest right is nearest.
        if (sameLine && r.right() <= at.left() + 2 &&
            (!left || r.right() > left->geometry().right()))
            left = label;
        else if (r.bottom() <= at.top() + 2 && r.left() < at.right() && r.right() > at.left() &&
                 (!above || r.bottom() > above->geometry().bottom()))
            above = label;
    }
    return left ? left : above;
}

QString nameFor(QWidget *control)
{
    if (auto *picture = qobject_cast<Picture *>(control))
        return Picture::title(picture->resourceName());
    if (auto *word = qobject_cast<QLabel *>(control))
        return spoken(word->text());
    const QLabel *words = wordsOf(control);
    return words ? spoken(words->text()) : QString();
}

bool needsName(QWidget *widget)
{
    if (!widget->accessibleName().isEmpty())
        return false;
    if (qobject_cast<QLineEdit *>(widget))
        return !qobject_cast<QComboBox *>(widget->parentWidget()); // a drop-down's own box
    return qobject_cast<QComboBox *>(widget) || qobject_cast<Picture *>(widget) ||
            qobject_cast<DragWord *>(widget) || qobject_cast<HoverLink *>(widget);
}

class Namer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Polish comes before the first showing, when the form has normally been laid out, so the
        // geometry can be compared. The event is passed on, not consumed.
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (needsName(widget))
                widget->setAccessibleName(nameFor(widget));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void nameControlsAsTheyShow(QApplication &app)
{
    app.installEventFilter(new Namer(&app));
}

QString nameOf(QWidget *control)
{
    control->ensurePolished();
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

void paintFocusFrame(QWidget *control)
{
    if (!control->hasFocus())
        return;
    // A painter on a widget works only during its paint event, and another painter on the same
    // widget must have ended by now.
    QPainter painter(control);
    QStyleOptionFocusRect option;
    option.initFrom(control);
    option.rect = control->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = control->palette().color(control->backgroundRole());
    control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, control);
}

} // namespace lesson::access
