// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace driver {

// Looks controls up by object name, sends them mouse and key events through QTest, and drives the
// real pointer with xdotool. The keyboard helpers first ask typingTarget which widget takes the
// keys. BoxCatcher works beside them from a timer: a tick finds the active modal message box,
// records it, settles how to dismiss it and tries that, so it needs a running event loop, such as
// the one a modal box runs while it blocks its caller.
QWidget *findControl(const QWidget *window, const QByteArray &name)
{
    return window->findChild<QWidget *>(QString::fromLatin1(name));
}

bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // Activation is asked for only after the window is exposed, since a window not yet on screen
    // cannot become the active one.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

namespace {

// An editable drop-down list is typed into through its inner line edit; a list without one, or any
// other widget, takes the keys itself.
QWidget *typingTarget(QWidget *field)
{
    if (auto *list = qobject_cast<QComboBox *>(field); list && list->lineEdit())
        return list->lineEdit();
    return field;
}

} // namespace

void type(QWidget *field, const QString &text)
{
    QWidget *target = typingTarget(field);
    target->activateWindow();
    target->setFocus(Qt::MouseFocusReason);
    // QTest maps only Latin-1 characters to keys; Cyrillic letters go as key
    // events that carry their text, which is what a keyboard layout sends.
    for (const QChar ch : text) {
        // The limit is ASCII, not the whole of Latin-1: "a" goes as a key click, while "é"
        // (U+00E9) and "Ж" (U+0416) go as events carrying their text.
        if (ch.unicode() < 0x80)
            QTest::keyClick(target, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void erase(QWidget *field)
{
    QWidget *target = typingTarget(field);
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
}

void paste(QWidget *field, const QString &text)
{
    QWidget *target = typingTarget(field);
    QGuiApplication::clipboard()->setText(text);
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void pressKey(QWidget *widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
}

bool dragWithMouse(QWidget *from, QWidget *target, QPoint at)
{
    const QPoint start = from->mapToGlobal(from->rect().center());
    // A negative x alone selects the centre; y is not looked at then.
    const QPoint end = target->mapToGlobal(at.x() < 0 ? target->rect().center() : at);
    auto number = [](int n) { return QString::number(n); };
    QStringList args{QStringLiteral("mousemove"), number(start.x()), number(start.y()),
                     QStringLiteral("mousedown"), QStringLiteral("1")};
    constexpr int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        // With 60 pixels to cover, the moves land 10, 20 and so on up to 60 pixels from the start;
        // the last one, i == steps, falls exactly on the end point.
        const QPoint p = start + (end - start) * i / steps;
        args << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
             << number(p.x()) << number(p.y());
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
         << QStringLiteral("1");

    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    if (!xdotool.waitForStarted())
        return false;
    // Keep handling events while the pointer moves: the drag runs in them.
    QDeadlineTimer deadline(10000);
    while (xdotool.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    // The release may still be on its way when xdotool exits, so events are handled a little
    // longer before the caller looks at the result.
    QTest::qWait(50);
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

BoxCatcher::BoxCatcher(QList<QWidget *> watched, Dismiss how) : m_how(how)
{
    // Kept as QPointer, so a watched widget may be destroyed while the catcher lives.
    for (QWidget *w : watched)
        m_watched.append(w);
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &BoxCatcher::poll);
    m_timer.start();
}

BoxCatcher::~BoxCatcher() = default;

void BoxCatcher::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // The same box is met on many ticks but recorded only on the first. m_open turns null when its
    // box is destroyed, so a later box at the same address still counts as new.
    if (box != m_open) {
        m_open = box;
        // An invalid timer means "not tried yet": the wait after the previous box's dismissal must
        // not hold up this one.
        m_sinceTried.invalidate();
        record(*box);
        // The callback runs after record(), so it already finds this box as last(), and it is
        // asked once per box, not once per retry.
        m_openHow = m_whileOpen ? m_whileOpen(*box) : m_how;
    }
    // As a pupil: keys go to the box once it is active, a click lands once
    // its button is there to be hit.
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    // For OkButton this is also the null check that the click below relies on; the other ways work
    // on a box without an OK button.
    const bool ready = QApplication::activeWindow() == box &&
            (m_openHow != Dismiss::OkButton || (ok && ok->isVisible() && !ok->rect().isEmpty()));
    constexpr int retryAfter = 250; // ms: the box still open means the last try missed
    if (!ready || (m_sinceTried.isValid() && !m_sinceTried.hasExpired(retryAfter)))
        return;
    // Started before the try, so that if handling the click or key runs an event loop, ticks
    // arriving there wait out the 250 ms instead of dismissing again.
    m_sinceTried.start();

    switch (m_openHow) {
    case Dismiss::OkButton:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Dismiss::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case Dismiss::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Dismiss::CloseBox:
        box->close();
        break;
    }
}

void BoxCatcher::record(QMessageBox &box)
{
    Box seen{box.windowTitle(), box.text(), box.icon(), int(box.buttons().size()), {}};
    // A destroyed widget is entered as not visible rather than skipped, which keeps each entry at
    // the position its widget has in the watched list.
    for (const QPointer<QWidget> &w : std::as_const(m_watched))
        seen.watchedVisible.append(w && w->isVisible());
    m_boxes.append(seen);
}

} // namespace driver
