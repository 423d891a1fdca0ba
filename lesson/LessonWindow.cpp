/*
 * Builds a topic window's form once, on first showing or first lookup by name, and keeps it
 * afterwards; a click on the final button goes out as topicFinished, and Enter can click an OK
 * button.
 */
#include "LessonWindow.h"

#include "Look.h"
#include "OkButton.h"
#include "WindowOps.h"

#include <QKeyEvent>

namespace lesson {

LessonWindow::LessonWindow(const char *name, const QString &caption, const QColor &background)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    look::setBackground(this, background);
}

void LessonWindow::ensureBuilt()
{
    if (m_built)
        return;
    // Set before building, so that a buildForm() that calls control() does not start a second
    // build.
    m_built = true;
    buildForm();
}

void LessonWindow::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void LessonWindow::pageNeedsSize(QSize outerSize)
{
    windows::setOuterSize(this, outerSize.width(), outerSize.height());
    windows::recentre(this);
}

void LessonWindow::finishTopicWith(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, &LessonWindow::topicFinished);
}

void LessonWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *focusedButton = qobject_cast<QPushButton *>(focusWidget());
    // A focused OK button counts as no obstacle, but the click goes to the first one found that is
    // shown and enabled.
    if (enter && (!focusedButton || qobject_cast<OkButton *>(focusedButton))) {
        const auto okButtons = findChildren<OkButton *>();
        for (OkButton *ok : okButtons) {
            if (ok->isVisibleTo(this) && ok->isEnabled()) {
                ok->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace lesson
