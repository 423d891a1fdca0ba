#pragma once

#include <QWidget>

class QAbstractButton;

namespace lesson {

// A topic window: created empty and hidden at start (cheap), its form and
// steps built the first time it is needed and never again. It keeps its whole
// lesson state while hidden.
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

    // A page being opened needs the window at this outer size: the window
    // takes it and is centred on its screen again.
    virtual void pageNeedsSize(QSize outerSize);

Q_SIGNALS:
    // The topic's final button was pressed: the shell sets the completion mark.
    void topicFinished();
    // The pupil asked to look at an earlier topic again (topic 2's recaps
    // show topic 1): the shell shows that window on top.
    void reviewRequested();

protected:
    virtual void buildForm() {}
    // Makes `button` the topic's final button.
    void finishTopicWith(QAbstractButton *button);

    // Enter presses the visible standard OK button, unless another push
    // button has the focus.
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_built = false;
};

} // namespace lesson
