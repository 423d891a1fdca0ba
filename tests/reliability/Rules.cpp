// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rules.h"

#include "MainMenu.h"
#include "controls/DragDrop.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "steps/Effects.h"
#include "steps/Hub.h"
#include "steps/Messages.h"
#include "window/LessonWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

using namespace Qt::StringLiterals;
using Kind = pupil::Action::Kind;

namespace {

// Checks after each action that the program still keeps its rules, by comparing the widgets with a
// snapshot. before() must run ahead of the action, boxOpened() while a message box is up, and
// after() once the action is over; after() returns one sentence for each breach found. Texts, drop
// counters, picked words and box texts are collected anew for each action, whereas hub counters,
// ticks and wrong-answer pictures are remembered from one action to the next.
QString nameOf(const QWidget *w)
{
    return pupil::ControlRef::of(w).toString();
}

// The answer fields: edit fields and the text boxes of drop-down lists.
QList<QLineEdit *> fieldsOf(const QWidget *window)
{
    return window->findChildren<QLineEdit *>();
}

// The window the pupil acted in: for an open drop-down list or menu, the
// window it belongs to.
const QWidget *windowActedIn(const pupil::Action &action)
{
    const QWidget *window = action.control ? action.control->window() : nullptr;
    // A popup is a top-level window of its own, so window() stops there and the way on leads
    // through its parent.
    if (window && window->windowType() == Qt::Popup && window->parentWidget())
        return window->parentWidget()->window();
    return window;
}

bool typesText(Kind kind)
{
    return kind == Kind::Type || kind == Kind::Paste || kind == Kind::Key || kind == Kind::Pick;
}

} // namespace

Rules::Rules(MainMenu *menu) : m_menu(menu) {}

// The menu comes first, then every lesson window, hidden ones included: only the type is tested. A
// caller that needs windows on screen must check that itself, as checkWayOn() does.
QList<QWidget *> Rules::shownWindows() const
{
    QList<QWidget *> result{m_menu};
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (qobject_cast<lesson::LessonWindow *>(w))
            result.append(w);
    }
    return result;
}

// Takes the snapshot that after() compares with. The members cleared here belong to a single
// action; leftovers would be taken for the state before this one.
void Rules::before()
{
    m_boxTexts.clear();
    m_drops.clear();
    m_texts.clear();
    m_readOnly.clear();
    m_picturesShownBefore.clear();
    m_pickedWords.clear();
    // An open list lies on top of every window: a click where it lies picks from it.
    const QWidget *popup = QApplication::activePopupWidget();
    // Recorded now, since the popup may be closed by the time after() runs.
    m_popupOwner = popup && popup->parentWidget() ? popup->parentWidget()->window() : nullptr;
    for (QWidget *window : shownWindows()) {
        // The word has to be noted before the action, because placing it may end its being picked
        // up.
        if (lesson::DragWord *picked = lesson::DragWord::pickedIn(window))
            m_pickedWords.insert(window, picked);
        for (lesson::CategoryPicture *p : window->findChildren<lesson::CategoryPicture *>())
            m_drops.insert(p, {p->rightDrops(), p->wrongDrops()});
        for (QLineEdit *field : fieldsOf(window)) {
            m_texts.insert(field, field->text());
            if (field->isReadOnly())
                m_readOnly.insert(field);
        }
        for (lesson::Picture *p : window->findChildren<lesson::Picture *>()) {
            if (p->isVisible())
                m_picturesShownBefore.insert(p);
        }
    }
}

void Rules::boxOpened(const QMessageBox &box)
{
    m_boxTexts.append(box.text());
    // A picture that came up with the box is that step's wrong-answer picture.
    for (QWidget *window : shownWindows()) {
        for (lesson::Picture *p : window->findChildren<lesson::Picture *>()) {
            // A picture already on screen before the action does not belong to the box. Those
            // caught here stay in the set, and checkPictures() expects them to be hidden after
            // every later action as well.
            if (p->isVisible() && !m_picturesShownBefore.contains(p))
                m_wrongAnswerPictures.insert(p);
        }
    }
}

// Every check runs even when an earlier one has found something, so one action can give several
// entries; an empty list means that no breach was found.
QStringList Rules::after(const pupil::Action &action, qint64 milliseconds)
{
    QStringList broken;
    if (!m_menu->isVisible())
        broken << u"the main menu is gone"_s;
    if (milliseconds > longestBlockMs)
        broken << u"the action blocked the program for %1 ms"_s.arg(milliseconds);
    checkBoxes(broken);
    checkPictures(broken);
    checkHubs(broken);
    checkDrops(action, broken);
    checkTicks(broken);
    checkFields(action, broken);
    checkWayOn(broken);
    return broken;
}

void Rules::checkBoxes(QStringList &broken) const
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            broken << u"a message box is still open: \"%1\""_s.arg(box->text());
    }
    // Catches modal windows of other kinds too. A message box that is modal matches both tests and
    // gives two entries.
    if (QWidget *modal = QApplication::activeModalWidget())
        broken << u"a modal window is still open: "_s + nameOf(modal);
}

void Rules::checkPictures(QStringList &broken) const
{
    for (lesson::Picture *p : m_wrongAnswerPictures) {
        if (p->isVisible())
            broken << u"the wrong-answer picture %1 is shown with no box open"_s.arg(nameOf(p));
    }
}

void Rules::checkHubs(QStringList &broken)
{
    for (QWidget *window : shownWindows()) {
        for (lesson::Hub *hub : window->findChildren<lesson::Hub *>()) {
            for (int g = 0; g < hub->groupCount(); ++g) {
                const int counter = hub->counter(g);
                if (counter > hub->total(g))
                    broken << u"a hub counter of %1 passed its total: %2 of %3"_s
                                      .arg(window->objectName())
                                      .arg(counter)
                                      .arg(hub->total(g));
                // A group not seen before starts at 0, so its first reading sets the level for
                // later ones.
                int &seen = m_hubCounters[{hub, g}];
                if (counter < seen)
                    broken << u"a hub counter of %1 went down from %2 to %3"_s
                                      .arg(window->objectName())
                                      .arg(seen)
                                      .arg(counter);
                // Stored even after a drop, so a fall from 3 to 2 is reported once and 2 becomes
                // the new level.
                seen = counter;
            }
        }
    }
}

// Accepts a change of the drop counters only as a reset after a failed check or as the result of
// exactly one drop. Counters that did not move are not questioned, whatever the action was.
void Rules::checkDrops(const pupil::Action &action, QStringList &broken) const
{
    const QString failedCheck = lesson::messageText(lesson::Message::MistakesRepeat);
    QList<lesson::CategoryPicture *> changed;
    for (auto it = m_drops.cbegin(); it != m_drops.cend(); ++it) {
        lesson::CategoryPicture *p = it.key();
        if ((p->rightDrops() != it->right || p->wrongDrops() != it->wrong))
            changed.append(p);
    }
    if (changed.isEmpty())
        return;

    // The reset after a failed check: every picture of the window back to 0.
    if (m_boxTexts.contains(failedCheck)) {
        for (lesson::CategoryPicture *p : std::as_const(changed)) {
            if (p->rightDrops() != 0 || p->wrongDrops() != 0)
                broken << u"%1 was not reset after a failed check"_s.arg(nameOf(p));
        }
        return;
    }
    // A drop: a word dragged, or the word picked up without dragging placed
    // by a click (also the one that starts typing) or a key.
    const QWidget *actedIn = windowActedIn(action);
    // A drag names its word itself. Any other action can only place the word that was picked up in
    // the same window before it began.
    auto *word = action.kind == Kind::Drag ? qobject_cast<lesson::DragWord *>(action.control.data())
                                           : m_pickedWords.value(actedIn);
    if (!word || action.kind == Kind::Hover || action.kind == Kind::Close) {
        broken << u"the drop counters of %1 changed without a drop"_s.arg(nameOf(changed.first()));
        return;
    }
    if (changed.size() > 1) {
        broken << u"one drop changed the counters of %1 pictures"_s.arg(changed.size());
        return;
    }
    lesson::CategoryPicture *p = changed.first();
    const Drops was = m_drops.value(p);
    // A word without a class code is wrong everywhere, even on a picture that has no code either.
    const bool right = !word->categoryCode().isEmpty() && word->categoryCode() == p->categoryCode();
    // From 2 right and 1 wrong, a matching word must give 3 and 1, any other word 2 and 2.
    const Drops expected =
            right ? Drops{was.right + 1, was.wrong} : Drops{was.right, was.wrong + 1};
    if (word->window() != p->window())
        broken << u"a word from another window was counted by %1"_s.arg(nameOf(p));
    else if (p->rightDrops() != expected.right || p->wrongDrops() != expected.wrong)
        broken << u"a drop of %1 on %2 made its counters %3 right, %4 wrong (were %5, %6)"_s
                          .arg(nameOf(word), nameOf(p))
                          .arg(p->rightDrops())
                          .arg(p->wrongDrops())
                          .arg(was.right)
                          .arg(was.wrong);
}

void Rules::checkTicks(QStringList &broken)
{
    for (int topic = 1; topic <= 9; ++topic) {
        // isVisibleTo() asks whether the tick would show along with the menu, so the answer does
        // not depend on the menu being on screen.
        const bool shown = m_menu->topicTick(topic)->isVisibleTo(m_menu);
        if (m_ticks[topic - 1] && !shown)
            broken << u"the tick of topic %1 is gone"_s.arg(topic);
        // Once seen, a tick stays remembered. One that disappears is therefore reported after
        // every further action until it is back, unlike a hub counter, whose fall is reported
        // once.
        m_ticks[topic - 1] = m_ticks[topic - 1] || shown;
        if (m_ticks[topic - 1] && m_menu->topicButton(topic)->isEnabled())
            broken << u"topic %1 is ticked but its menu button is enabled"_s.arg(topic);
    }
}

// Compares each field with its text before the action; only the net change counts. The first
// matching rule gives the message, so each changed field is reported at most once here.
void Rules::checkFields(const pupil::Action &action, QStringList &broken) const
{
    const QWidget *actedIn = windowActedIn(action);
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        QLineEdit *field = it.key();
        if (field->text() == it.value())
            continue;
        // For the text box inside a drop-down list, the message names the list.
        QWidget *shownAs =
                qobject_cast<QComboBox *>(field->parentWidget()) ? field->parentWidget() : field;
        // The set holds the state before the action, so a field that is filled and then locked by
        // the same action is not reported. The texts are cut to 60 characters because a paste can
        // be 100000 long.
        if (m_readOnly.contains(field))
            broken << u"the read-only field %1 changed from \"%2\" to \"%3\""_s.arg(
                    nameOf(shownAs), it.value().left(60), field->text().left(60));
        else if (field->window() != actedIn && field->window() != m_popupOwner)
            broken << u"the field %1 of another window changed from \"%2\" to \"%3\""_s.arg(
                    nameOf(shownAs), it.value().left(60), field->text().left(60));
        else if (action.kind == Kind::Hover || action.kind == Kind::Drag ||
                 action.kind == Kind::Close)
            broken << u"what was typed into %1 was lost: \"%2\" became \"%3\""_s.arg(
                    nameOf(shownAs), it.value().left(60), field->text().left(60));
        else if (!typesText(action.kind) && action.kind != Kind::Click)
            broken << u"the field %1 changed"_s.arg(nameOf(shownAs));
    }
    // Read-only is a one-way state within an action: a locked field must not open again, even if
    // its text is unchanged.
    for (QLineEdit *field : m_readOnly) {
        if (!field->isReadOnly())
            broken << u"the read-only field %1 became editable"_s.arg(nameOf(field));
    }
}

void Rules::checkWayOn(QStringList &broken) const
{
    for (QWidget *window : shownWindows()) {
        if (!window->isVisible())
            continue;
        // focusWidget() is the child that has the window's keyboard focus or would get it, so this
        // also works for windows that are not active.
        if (QWidget *focused = window->focusWidget(); focused && !focused->isVisible())
            broken << u"the keyboard of %1 is on the hidden %2"_s.arg(window->objectName(),
                                                                      nameOf(focused));
        const auto controls = window->findChildren<QWidget *>();
        if (controls.isEmpty())
            continue; // a window with no lesson in it yet
        // One visible and enabled control is enough. A drop-down list counts only through a text
        // box that can be edited, not as a list to pick from.
        const bool wayOn = std::any_of(controls.cbegin(), controls.cend(), [](QWidget *w) {
            return w->isVisible() && w->isEnabled() &&
                    (qobject_cast<QAbstractButton *>(w) || qobject_cast<lesson::HoverLink *>(w) ||
                     qobject_cast<lesson::DragWord *>(w) ||
                     (qobject_cast<QLineEdit *>(w) && !static_cast<QLineEdit *>(w)->isReadOnly()));
        });
        if (!wayOn)
            broken << u"%1 offers nothing to press, type into or drag"_s.arg(window->objectName());
    }
}
