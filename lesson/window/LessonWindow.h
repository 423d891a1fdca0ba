// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QAbstractButton;

namespace lesson {

class WindowFit;

// A topic window: created empty and hidden at start (cheap), its form and
// steps built the first time it is needed and never again. It keeps its whole
// lesson state while hidden. Each window declares where it opens (its outer
// size, centred or at a place) and what opening it again from the menu does.
class LessonWindow : public QWidget
{
    Q_OBJECT

public:
    LessonWindow(const char *name, const QString &caption, const QColor &background);

    // Builds the form if that has not happened yet.
    void ensureBuilt();

    // A control of this window by its name (building the form if needed).
    template <typename T = QWidget>
    T *control(const char *name)
    {
        ensureBuilt();
        return findChild<T *>(QString::fromLatin1(name));
    }

    void setVisible(bool visible) override;

    // Sizes and places as the window system shows them, frame and title bar
    // included (see WindowFit).
    void setOuterSize(QSize size);
    QSize outerSize() const;
    // Centres the window on its screen: at once if it is visible, otherwise
    // when it is next shown.
    void recentre();

    // What the topic's button in the main menu does. A window open already is
    // neither raised nor moved, one opened again stands where it was left;
    // a window that starts small (startSmallUntilGrown) starts so each time.
    void openFromMenu();

    // Whether a page has grown the window from its small start.
    bool hasGrown() const { return m_grown; }

    // A page being opened needs the window at this outer size: the window
    // takes it (growing from its small start, with its backdrop) and is
    // centred on its screen again.
    virtual void pageNeedsSize(QSize outerSize);

Q_SIGNALS:
    // The topic's final button was pressed: the shell sets the completion mark.
    void topicFinished();

protected:
    virtual void buildForm() {}
    // Called after the menu has opened the window.
    virtual void openedFromMenu() {}

    // The window opens from the menu at `small`, centred, with `backdrop`
    // `smallHeight` tall, every time until a page needs a size of its own
    // (pageNeedsSize): that grows it, for good, to the page's size with the
    // backdrop `grownHeight` tall. From then on the menu centres the window
    // at the size it has (which the pupil may have changed by hand).
    void startSmallUntilGrown(QSize small, QWidget *backdrop, int smallHeight, int grownHeight);
    // Makes `button` the topic's final button.
    void finishTopicWith(QAbstractButton *button);

    // Enter presses the visible standard OK button, unless another push
    // button has the focus.
    void keyPressEvent(QKeyEvent *event) override;

private:
    WindowFit *m_fit;
    bool m_built = false;
    bool m_grown = false;
    struct SmallStart {
        QSize outer;
        QWidget *backdrop = nullptr;
        int smallHeight = 0;
        int grownHeight = 0;
    };
    SmallStart m_smallStart;
};

} // namespace lesson
