// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/Page.h"

#include "access/Accessibility.h"
#include "controls/OkButton.h"
#include "steps/Effects.h"
#include "window/LessonWindow.h"

#include <QAbstractButton>

namespace lesson {

namespace {

// The first control of `page`, in the window's tab chain, that can take the
// focus now. The page's OK button is its way out, not a start; Enter presses
// it anyway while no other button has the focus.
QWidget *firstFocusable(const QWidget *page)
{
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(page) && !qobject_cast<OkButton *>(w))
            return w;
    }
    return nullptr;
}

// The control a panel that is not a page took the focus to on showing (a
// hub, its first open link), if any.
QWidget *focusTakenOnShowing(const QWidget *panel)
{
    QWidget *focused = panel->window()->focusWidget();
    return focused && panel->isAncestorOf(focused) && focused->isVisible() ? focused : nullptr;
}

} // namespace

Page::Page(QWidget *parent, const char *name, const PanelLook &look) : LessonPanel(parent, look)
{
    setObjectName(QString::fromLatin1(name));
    hide();
}

void Page::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    build();
}

QWidget *Page::firstControl() const
{
    return firstFocusable(this);
}

void Page::finishOn(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, &Page::finished);
}

void Page::setVisible(bool visible)
{
    const bool showing = visible && isHidden();
    if (visible)
        ensureBuilt();
    LessonPanel::setVisible(visible);
    if (showing)
        opened();
}

// What lies beneath is hidden or covered as `how` says, the page shown over
// it, and only then the first control asked for: opened() may reveal or hide
// controls.
void open(QWidget *panel, Opening how, QWidget *beneath, QSize windowSize)
{
    if (windowSize.isValid()) {
        if (auto *window = qobject_cast<LessonWindow *>(panel->window()))
            window->pageNeedsSize(windowSize);
    }
    if (beneath && how == Opening::Replacing)
        hideWithoutPassingFocus({beneath});
    panel->show();
    panel->raise();
    if (beneath && how == Opening::Over) {
        cover(beneath);
        // A page laid over its own parent stays in the tab chain.
        if (beneath->isAncestorOf(panel))
            uncover(panel);
    }
    // The one place the focus is given to an opened page, so that a screen
    // reader says it, and its lines are read out after it.
    auto *page = qobject_cast<Page *>(panel);
    QWidget *first = page ? page->firstControl() : focusTakenOnShowing(panel);
    access::enterPage(panel, first || page ? first : firstFocusable(panel));
}

} // namespace lesson
