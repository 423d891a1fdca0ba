#include "AccessibleFaces.h"

#include "Accessibility.h"
#include "DragDrop.h"
#include "Hub.h"
#include "LessonWindow.h"
#include "Narration.h"
#include "Picture.h"

#include <QAccessibleWidget>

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

// A picture is an image named by what it shows.
class PictureFace : public QAccessibleWidget
{
public:
    explicit PictureFace(Picture *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    // Named by what it shows; a label whose buddy it is labels it (Qt would
    // take that label's words for its name too).
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Picture::title(picture()->resourceName());
        return QAccessibleWidget::text(t);
    }

protected:
    Picture *picture() const { return static_cast<Picture *>(widget()); }
};

// A category picture takes words: it is labelled by its class (the label
// whose buddy it is), its description says what it holds, and pressing it
// places the picked word there.
class CategoryFace : public PictureFace
{
public:
    explicit CategoryFace(CategoryPicture *picture) : PictureFace(picture) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return category()->spokenContents();
        return PictureFace::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + PictureFace::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            category()->placePickedWord();
        else
            PictureFace::doAction(action);
    }

private:
    CategoryPicture *category() const { return static_cast<CategoryPicture *>(widget()); }
};

// A drag word is a button that picks the word up; whether it is picked is
// its checked state and its description.
class WordFace : public QAccessibleWidget
{
public:
    explicit WordFace(DragWord *word) : QAccessibleWidget(word, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return word()->text().simplified();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return word()->isPicked() ? u"взято"_s : u"можно взять"_s;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = word()->isPicked();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == toggleAction())
            word()->setPicked(!word()->isPicked());
        else
            QAccessibleWidget::doAction(action);
    }

private:
    DragWord *word() const { return static_cast<DragWord *>(widget()); }
};

// A hub link is a link that opens its sub-lesson.
class LinkFace : public QAccessibleWidget
{
public:
    explicit LinkFace(HoverLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text().simplified();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            Q_EMIT link()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    HoverLink *link() const { return static_cast<HoverLink *>(widget()); }
};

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
    if (className == u"lesson::CategoryPicture")
        return new CategoryFace(static_cast<CategoryPicture *>(object));
    if (className == u"lesson::Picture")
        return new PictureFace(static_cast<Picture *>(object));
    if (className == u"lesson::DragWord")
        return new WordFace(static_cast<DragWord *>(object));
    if (className == u"lesson::HoverLink")
        return new LinkFace(static_cast<HoverLink *>(object));
    if (className == u"lesson::access::Announcement")
        return new AnnouncementFace(static_cast<Announcement *>(object));
    return nullptr;
}

} // namespace lesson::access
