// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/Effects.h"

#include "access/Accessibility.h"

#include <QComboBox>
#include <QLineEdit>

namespace lesson {

namespace {

// Where a covered control keeps the focus policy it had before.
constexpr char coveredFocusPolicy[] = "lesson_coveredFocusPolicy";

// Whether the focus was inside `widget`, and is now nowhere.
bool dropFocusInside(QWidget *widget)
{
    QWidget *focused = widget->window()->focusWidget();
    if (!focused || (focused != widget && !widget->isAncestorOf(focused)))
        return false;
    focused->clearFocus();
    return true;
}

QList<QWidget *> selfAndDescendants(QWidget *widget)
{
    QList<QWidget *> all = widget->findChildren<QWidget *>();
    all.prepend(widget);
    return all;
}

} // namespace

void hideWithoutPassingFocus(const QList<QWidget *> &widgets)
{
    for (QWidget *w : widgets) {
        if (dropFocusInside(w))
            access::focusLeftNowhere(w->window());
        w->hide();
    }
}

void handOn(QWidget *pressed, QWidget *next, const QList<QWidget *> &alsoShown)
{
    for (QWidget *w : alsoShown)
        w->show();
    next->show();
    focus(next);
    hideWithoutPassingFocus({pressed});
}

void cover(QWidget *covered)
{
    dropFocusInside(covered);
    for (QWidget *w : selfAndDescendants(covered)) {
        // Covered twice (a page inside a covered page): the first policy stays.
        if (w->focusPolicy() == Qt::NoFocus || w->property(coveredFocusPolicy).isValid())
            continue;
        w->setProperty(coveredFocusPolicy, int(w->focusPolicy()));
        w->setFocusPolicy(Qt::NoFocus);
    }
}

void uncover(QWidget *covered)
{
    // Inner controls first: a control's policy also reaches its focus proxy
    // (a drop-down's edit field), which must end with the drop-down's own.
    const QList<QWidget *> all = selfAndDescendants(covered);
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        QWidget *w = *it;
        const QVariant policy = w->property(coveredFocusPolicy);
        if (!policy.isValid())
            continue;
        w->setFocusPolicy(Qt::FocusPolicy(policy.toInt()));
        w->setProperty(coveredFocusPolicy, QVariant());
    }
}

QString fieldText(const QWidget *field)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    if (auto *list = qobject_cast<const QComboBox *>(field))
        return list->currentText();
    Q_ASSERT_X(false, "fieldText", "an answer field is an edit field or a drop-down list");
    return {};
}

void setFieldText(QWidget *field, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
    else if (auto *list = qobject_cast<QComboBox *>(field))
        list->setEditText(text);
}

void clearField(QWidget *field)
{
    setFieldText(field, QString());
}

} // namespace lesson
