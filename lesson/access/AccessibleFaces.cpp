// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/AccessibleFaces.h"

#include "access/Accessibility.h"
#include "access/FieldFace.h"
#include "access/Narration.h"
#include "controls/Announcement.h"
#include "controls/DragDrop.h"
#include "controls/Field.h"
#include "controls/HoverLink.h"
#include "controls/Picture.h"
#include "window/LessonWindow.h"

#include <QAccessibleWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace lesson::access {

namespace {

// A lesson window is a frame named by its caption; Qt makes a plain
// top-level widget a filler.
class FrameFace : public QAccessibleWidget
{
public:
    explicit FrameFace(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// The face of a control the engine paints itself: its name and description
// computed from the control's state (unless the window has set its own),
// and at most one action of its own besides Qt's.
class ControlFace : public QAccessibleWidget
{
public:
    struct Own {
        std::function<QString()> name;
        std::function<QString()> description{};
        QString action{};
        std::function<void()> act{};
    };

    ControlFace(QWidget *control, QAccessible::Role role, Own own)
        : QAccessibleWidget(control, role), m_own(std::move(own))
    {}

    QString text(QAccessible::Text t) const override
    {
        // A label whose buddy the control is labels it; Qt would take that
        // label's words for its name too.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return m_own.name();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            m_own.description)
            return m_own.description();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (m_own.act)
            names.prepend(m_own.action);
        return names;
    }
    void doAction(const QString &action) override
    {
        if (m_own.act && action == m_own.action)
            m_own.act();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Own m_own;
};

// A drag word is a button that picks the word up; whether it is picked is
// its checked state and its description.
class WordFace : public ControlFace
{
public:
    explicit WordFace(DragWord *word)
        : ControlFace(word, QAccessible::Button,
                      {.name = [word] { return word->text().simplified(); },
                       .description =
                               [word] { return word->isPicked() ? u"взято"_s : u"можно взять"_s; },
                       .action = toggleAction(),
                       .act = [word] { word->setPicked(!word->isPicked()); }}),
          m_word(word)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State s = ControlFace::state();
        s.checkable = true;
        s.checked = m_word->isPicked();
        return s;
    }

private:
    DragWord *m_word;
};

QString titleOf(const Picture *picture)
{
    return Picture::title(picture->resourceName());
}

// What the window says is a notification: a screen reader speaks it as it shows.
class AnnouncementFace : public QAccessibleWidget
{
public:
    explicit AnnouncementFace(Announcement *a) : QAccessibleWidget(a, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcement *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface *faceFor(const QString &className, QObject *object)
{
    // Called for each class of the object's hierarchy, most derived first.
    if (className == u"lesson::LessonWindow")
        return new FrameFace(static_cast<QWidget *>(object));
    // A picture is an image named by what it shows. A category picture takes
    // words: it is labelled by its class, its description says what it
    // holds, and pressing it places the picked word there.
    if (className == u"lesson::CategoryPicture") {
        auto *picture = static_cast<CategoryPicture *>(object);
        return new ControlFace(picture, QAccessible::Graphic,
                               {.name = [picture] { return titleOf(picture); },
                                .description = [picture] { return picture->spokenContents(); },
                                .action = QAccessibleActionInterface::pressAction(),
                                .act = [picture] { picture->placePickedWord(); }});
    }
    if (className == u"lesson::Picture") {
        auto *picture = static_cast<Picture *>(object);
        return new ControlFace(picture, QAccessible::Graphic,
                               {.name = [picture] { return titleOf(picture); }});
    }
    if (className == u"lesson::DragWord")
        return new WordFace(static_cast<DragWord *>(object));
    // A hub link is a link that opens its sub-lesson.
    if (className == u"lesson::HoverLink") {
        auto *link = static_cast<HoverLink *>(object);
        return new ControlFace(link, QAccessible::Link,
                               {.name = [link] { return link->text().simplified(); },
                                .action = QAccessibleActionInterface::pressAction(),
                                .act = [link] { Q_EMIT link->clicked(); }});
    }
    if (className == u"lesson::Field")
        return new FieldFace(static_cast<Field *>(object));
    if (className == u"lesson::Announcement")
        return new AnnouncementFace(static_cast<Announcement *>(object));
    return nullptr;
}

} // namespace lesson::access
