// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/LessonWindow.h"

#include "controls/Look.h"
#include "controls/OkButton.h"
#include "controls/Picture.h"
#include "window/WindowFit.h"

#include <QKeyEvent>

namespace lesson {

// Runs a topic window's life: the constructor sets only name, caption, background and helpers, and
// the form follows on first need through ensureBuilt(). Size and position requests go to the
// WindowFit, while this class decides when to make them, from the small start and whether a page
// has outgrown it.
LessonWindow::LessonWindow(const char *name, const QString &caption, const QColor &background)
    : m_fit(WindowFit::of(this))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    look::setBackground(this, background);
    Picture::decodeAheadIn(this);
}

void LessonWindow::ensureBuilt()
{
    if (m_built)
        return;
    // Set before buildForm() runs, so that a control() call made while building does not start a
    // second build.
    m_built = true;
    buildForm();
}

void LessonWindow::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void LessonWindow::setOuterSize(QSize size)
{
    m_fit->setOuterSize(size);
}

QSize LessonWindow::outerSize() const
{
    return m_fit->outerSize();
}

void LessonWindow::recentre()
{
    m_fit->recentre();
}

void LessonWindow::openFromMenu()
{
    // buildForm() may register the small start, so the form must exist before m_smallStart is
    // read.
    ensureBuilt();
    if (m_smallStart.backdrop) {
        if (!m_grown) {
            m_smallStart.backdrop->resize(m_smallStart.backdrop->width(), m_smallStart.smallHeight);
            setOuterSize(m_smallStart.outer);
        } else {
            // Makes the present size the wanted one; otherwise the next fit would go back to the
            // size last asked for, undoing a resize by hand.
            setOuterSize(outerSize());
        }
        show();
        // Comes after show(), so the window is visible and is centred at once.
        recentre();
    } else if (!isVisible()) {
        show();
    }
    // With no window manager a window shown is not activated by itself.
    activateWindow();
    openedFromMenu();
}

void LessonWindow::startSmallUntilGrown(QSize small, QWidget *backdrop, int smallHeight,
                                        int grownHeight)
{
    m_smallStart = {small, backdrop, smallHeight, grownHeight};
}

void LessonWindow::pageNeedsSize(QSize outerSize)
{
    if (QWidget *backdrop = m_smallStart.backdrop) {
        // Never reset. Without a registered backdrop it stays false, and the window is just
        // resized and centred.
        m_grown = true;
        backdrop->resize(backdrop->width(), m_smallStart.grownHeight);
    }
    setOuterSize(outerSize);
    recentre();
}

void LessonWindow::finishTopicWith(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, &LessonWindow::topicFinished);
}

void LessonWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *focusedButton = qobject_cast<QPushButton *>(focusWidget());
    // A null focusedButton covers both no focus and focus on another kind of control, such as a
    // text field.
    if (enter && (!focusedButton || qobject_cast<OkButton *>(focusedButton))) {
        const auto okButtons = findChildren<OkButton *>();
        for (OkButton *ok : okButtons) {
            // OK buttons on hidden pages are skipped; the first one that is shown and enabled
            // takes the key.
            if (ok->isVisibleTo(this) && ok->isEnabled()) {
                ok->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace lesson
