#include "Driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace driver {

QWidget *findControl(const QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QString::fromLatin1(name));
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

namespace {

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
    QTest::keyClicks(target, text);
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

BoxCatcher::BoxCatcher(QList<QWidget *> watched, Dismiss how) : m_how(how)
{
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
    if (!box || !box->isVisible() || box->property("caught").toBool())
        return;
    box->setProperty("caught", true);

    Box seen{box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()), {}};
    for (const QPointer<QWidget> &w : std::as_const(m_watched))
        seen.watchedVisible.append(w && w->isVisible());
    m_boxes.append(seen);

    switch (m_how) {
    case Dismiss::OkButton:
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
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

} // namespace driver
