// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomPupil.h"

#include "Hand.h"
#include "MainMenu.h"
#include "PupilTexts.h"
#include "RealDrag.h"
#include "controls/DragDrop.h"
#include "controls/SkinButton.h"
#include "steps/CheckBoxSet.h"
#include "steps/CheckStep.h"
#include "steps/DragSorting.h"
#include "steps/Effects.h"
#include "steps/Hub.h"
#include "window/LessonWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;
using pupil::Action;
using Kind = pupil::Action::Kind;
using Dismiss = driver::BoxCatcher::Dismiss;

namespace {

// Chooses and carries out the random pupil's actions. next() picks a window, then either works
// towards the lesson's answer or rolls for any kind of action, and draws again while the result
// would close the main menu. The choice reads the live widgets and the steps' expected answers but
// changes nothing on screen; perform() alone turns an Action into mouse and keyboard input, and
// pause() lets the program settle. All draws come from the one seeded generator, so adding,
// dropping or reordering a draw changes every later choice of a given seed.
template <typename T = QWidget>
QList<T *> visibleIn(const QWidget *window)
{
    QList<T *> result;
    const auto all = window->findChildren<T *>();
    for (T *w : all) {
        if (w->isVisible())
            result.append(w);
    }
    return result;
}

// Edit fields and drop-down lists, as the pupil sees them (a list's own text
// box is part of the list).
QList<QWidget *> fieldsIn(const QWidget *window)
{
    QList<QWidget *> result;
    for (QWidget *w : visibleIn(window)) {
        if (qobject_cast<QComboBox *>(w) ||
            (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())))
            result.append(w);
    }
    return result;
}

// What a pupil clicks to press: buttons of every kind and the links of hubs.
QList<QWidget *> pressablesIn(const QWidget *window)
{
    QList<QWidget *> result;
    for (QWidget *w : visibleIn(window)) {
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<lesson::HoverLink *>(w))
            result.append(w);
    }
    return result;
}

// The engine's steps whose buttons the pupil can press now.
QList<lesson::Step *> pendingStepsIn(const QWidget *window)
{
    QList<lesson::Step *> result;
    const auto steps = window->findChildren<lesson::Step *>();
    for (lesson::Step *s : steps) {
        if (s->button()->isVisible() && s->button()->isEnabled())
            result.append(s);
    }
    return result;
}

// A drop-down list counts only if it has a text box of its own that is not read-only; a list that
// can only be picked from gives false here.
bool editable(const QWidget *field)
{
    if (!field->isVisible() || !field->isEnabled())
        return false;
    if (auto *edit = qobject_cast<const QLineEdit *>(field))
        return !edit->isReadOnly();
    auto *list = qobject_cast<const QComboBox *>(field);
    return list && list->lineEdit() && !list->lineEdit()->isReadOnly();
}

// Reads every check step in the window, whether its button is visible or not. Duplicates stay in,
// so a text accepted by two fields is twice as likely to be drawn.
QStringList acceptedTextsIn(const QWidget *window)
{
    QStringList result;
    const auto steps = window->findChildren<lesson::CheckStep *>();
    for (const lesson::CheckStep *s : steps) {
        for (const lesson::Answer &a : s->answers())
            result += a.accepted;
    }
    return result;
}

// For a list with a text box the click must land in that box, where the typing goes, and not on
// the list around it.
QWidget *typingTarget(QWidget *field)
{
    if (auto *list = qobject_cast<QComboBox *>(field); list && list->lineEdit())
        return list->lineEdit();
    return field;
}

} // namespace

RandomPupil::RandomPupil(MainMenu *menu, quint64 seed) : m_menu(menu), m_random(seed) {}

Action RandomPupil::next()
{
    // Closing the main menu ends the program; the pupil carries on instead.
    Action action = anyNext();
    while (endsTheProgram(action))
        action = anyNext();
    action.name();
    return action;
}

// Tells whether an action would close the main menu. Actions on other windows pass, and so does
// one without a control.
bool RandomPupil::endsTheProgram(const Action &action) const
{
    const QWidget *closeButton = m_menu->findChild<QWidget *>(u"sBitBtn1"_s);
    if (!action.control || action.control->window() != m_menu)
        return false;
    switch (action.kind) {
    case Kind::Click: {
        // The click goes to whatever lies at the point, not necessarily to the chosen control: a
        // point drawn on the bare panel may fall on the close button. Hence the look-up by
        // position, which also covers children of that button.
        const QWidget *hit = m_menu->childAt(action.control->mapTo(m_menu, action.at));
        return hit && (hit == closeButton || closeButton->isAncestorOf(hit));
    }
    case Kind::Key:
        // Every key is turned down while the close button has the focus, even one that would not
        // press it.
        return m_menu->focusWidget() == closeButton;
    case Kind::Close:
        return true;
    default:
        return false;
    }
}

Action RandomPupil::anyNext()
{
    Action action;
    // An open list or menu gets 60 clicks in 100; otherwise the pupil goes on in a window while it
    // is still open. Without a popup the chance is not drawn at all.
    if (QWidget *popup = QApplication::activePopupWidget(); popup && chance(60)) {
        action.kind = Kind::Click;
        action.control = popup;
        action.at = pointIn(popup);
    } else {
        QWidget *window = pickWindow();
        action = chance(35) ? onPurpose(window) : anywhere(window);
    }
    static const QList<Dismiss> ways = {Dismiss::OkButton, Dismiss::Enter, Dismiss::Escape,
                                        Dismiss::CloseBox};
    // Set last, on whichever action was chosen above, so each one carries a way to dismiss a box.
    action.dismissal = oneOf(ways);
    return action;
}

QWidget *RandomPupil::pickWindow()
{
    QList<QWidget *> topics;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (qobject_cast<lesson::LessonWindow *>(w) && w->isVisible())
            topics.append(w);
    }
    // Sorted by name, so that the choice does not hang on the order of creation.
    std::sort(topics.begin(), topics.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    // The test for an empty list comes first and keeps oneOf() from being called with nothing to
    // choose from. With two topics open, the menu gets 15 in 100 and each topic 42.5.
    if (topics.isEmpty() || chance(15))
        return m_menu;
    return oneOf(topics);
}

// Draws a point in the widget's own coordinates, the form that Action::at and targetAt take.
QPoint RandomPupil::pointIn(const QWidget *widget)
{
    // Only where the window shows it: a window may be smaller than its panels.
    const QWidget *window = widget->window();
    // The window's area seen from the widget: for a widget at (30, 40) in a window of 800 by 600
    // it starts at (-30, -40) and keeps the size 800 by 600.
    const QRect inWindow(widget->mapFrom(window, QPoint(0, 0)), window->size());
    // The bounding rectangle of the visible region may still take in spots where something else
    // lies on top.
    QRect area = widget->visibleRegion().boundingRect() & inWindow;
    if (area.isEmpty())
        area = widget->rect() & inWindow;
    // Nothing of the widget lies inside the window, so the point is the window's centre, which may
    // be outside the widget itself.
    if (area.isEmpty())
        return widget->mapFrom(window, window->rect().center());
    // bounded() leaves out its upper limit: left 10 and width 5 give 10 to 14. The braces also fix
    // the order of the draws, x before y.
    return {area.left() + m_random.bounded(qMax(1, area.width())),
            area.top() + m_random.bounded(qMax(1, area.height()))};
}

Action RandomPupil::anywhere(QWidget *window)
{
    Action action;
    // The limits below are cumulative: a roll of 15 is past 12 and under 20, so it pastes. Rolls
    // from 79 up, and any branch that finds nothing to act on, end in the plain click at the
    // bottom; a roll of 40 does so in a window without visible check boxes.
    const int roll = m_random.bounded(100);
    bool done = false;
    if (roll < 12) {
        done = typeIntoAField(window, action);
    } else if (roll < 20) {
        // The typing helper chooses the field and whether its content is replaced; kind and text
        // are then overwritten for the paste.
        if ((done = typeIntoAField(window, action))) {
            action.kind = Kind::Paste;
            action.text = pupil::pasted(m_random);
        }
    } else if (roll < 32) {
        static const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
                {Qt::Key_Return, Qt::NoModifier},
                {Qt::Key_Enter, Qt::KeypadModifier},
                {Qt::Key_Escape, Qt::NoModifier},
                {Qt::Key_Tab, Qt::NoModifier},
                {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_Space, Qt::NoModifier},
                {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_V, Qt::ControlModifier},
                {Qt::Key_A, Qt::ControlModifier},
                {Qt::Key_Backspace, Qt::NoModifier},
                {Qt::Key_Delete, Qt::NoModifier},
                {Qt::Key_Down, Qt::AltModifier},
                {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        };
        const auto [key, modifiers] = oneOf(keys);
        action.kind = Kind::Key;
        // The keyboard reaches the active window, whichever the pupil looks at.
        QWidget *active = QApplication::activeWindow();
        // With no active window, or a hidden one, the key goes to the window that was picked.
        action.control = active && active->isVisible() ? active : window;
        action.key = key;
        action.modifiers = modifiers;
        done = true;
    } else if (roll < 37) {
        done = pickAnItem(window, action);
    } else if (roll < 42) {
        const auto boxes = visibleIn<QCheckBox>(window);
        // The kind stays at Action's default, as it does for the plain click at the end.
        if ((done = !boxes.isEmpty())) {
            action.control = oneOf(boxes);
            action.at = pointIn(action.control);
        }
    } else if (roll < 52) {
        done = dragAWord(window, action);
    } else if (roll < 64) {
        done = pressAButton(window, action);
    } else if (roll < 66) {
        // The main menu is never closed from here; such a roll becomes a plain click.
        if ((done = window != m_menu)) {
            action.kind = Kind::Close;
            action.control = window;
        }
    } else if (roll < 71) {
        // Back to the menu for a topic, whether its window is open or not.
        action.control = m_menu->topicButton(1 + m_random.bounded(9));
        done = true;
    } else if (roll < 79) {
        action.kind = Kind::Hover;
        // findChildren() leaves out the window itself. Appending it makes the bare window a
        // possible target and keeps the list from being empty.
        action.control = oneOf(visibleIn(window) << window);
        action.at = pointIn(action.control);
        done = true;
    }
    if (!done) {
        // A click anywhere: on a control, a text or the bare panel.
        action = Action{};
        action.control = oneOf(visibleIn(window) << window);
        action.at = pointIn(action.control);
    }
    return action;
}

Action RandomPupil::onPurpose(QWidget *window)
{
    Action action;
    // Each helper returns false before it writes to the action, so the next one, or anywhere(),
    // starts from a clean state.
    if (answerAStep(window, action) || pressAButton(window, action))
        return action;
    return anywhere(window);
}

// Finds the single next action that brings one pending step closer to done. No progress is stored:
// each call reads the fields, boxes and counters again. A step with two wrong fields thus takes
// three calls that land on it, one per field and one for the button. False means that no step has
// a button to press.
bool RandomPupil::answerAStep(QWidget *window, Action &action)
{
    const auto steps = pendingStepsIn(window);
    if (steps.isEmpty())
        return false;
    lesson::Step *step = oneOf(steps);
    auto pressIt = [&] {
        action.control = step->button();
        action.at = pointIn(action.control);
        action.purpose = u"checking the answer"_s;
        return true;
    };

    if (auto *typed = qobject_cast<lesson::CheckStep *>(step)) {
        for (const lesson::Answer &a : typed->answers()) {
            // Fields that already hold an accepted text are done, and those that cannot be edited
            // are passed over. Once no field is left to work on, the button is pressed, even if a
            // passed-over field is still wrong.
            if (lesson::isAccepted(lesson::fieldText(a.field), a.accepted) || !editable(a.field))
                continue;
            const QString right = oneOf(a.accepted);
            auto *list = qobject_cast<QComboBox *>(a.field);
            // An accepted text that is an item of the list is picked with the mouse; -1, for a
            // plain field or a text not among the items, leads to typing.
            if (const int item = list ? list->findText(right, Qt::MatchExactly) : -1; item >= 0) {
                action.kind = Kind::Pick;
                action.item = item;
            } else {
                action.kind = Kind::Type;
                action.text = right;
                // Replaces what the field holds; otherwise the right answer would be added to the
                // wrong one.
                action.replacing = true;
            }
            action.control = a.field;
            action.purpose = u"the right answer"_s;
            return true;
        }
        return pressIt();
    }
    if (auto *empty = qobject_cast<lesson::EmptyAnswerStep *>(step)) {
        // This step wants its field empty. If it already is, or cannot be edited, only the button
        // is left.
        if (lesson::fieldText(empty->field()).isEmpty() || !editable(empty->field()))
            return pressIt();
        action.kind = Kind::Type;
        action.control = empty->field();
        // The action's text stays empty, which perform() turns into selecting everything and
        // pressing Delete.
        action.replacing = true;
        action.purpose = u"emptying the field"_s;
        return true;
    }
    if (auto *set = qobject_cast<lesson::CheckBoxSet *>(step)) {
        for (const lesson::BoxState &b : set->required()) {
            // One click flips one box, so only the first reachable box in the wrong state is
            // handled per call. Hidden and disabled boxes are passed over.
            if (b.box->isChecked() != b.ticked && b.box->isVisible() && b.box->isEnabled()) {
                action.control = b.box;
                action.at = pointIn(b.box);
                action.purpose = u"ticking as required"_s;
                return true;
            }
        }
        return pressIt();
    }
    if (auto *sorting = qobject_cast<lesson::DragSorting *>(step)) {
        // With 6 right drops expected, 4 right and 0 wrong calls for another word. A single wrong
        // drop makes the pupil press the button at once, as does reaching the 6.
        if (sorting->wrongTotal() == 0 && sorting->rightTotal() < sorting->expectedRight()) {
            QList<QPair<lesson::DragWord *, lesson::CategoryPicture *>> rightDrops;
            for (lesson::DragWord *word : visibleIn<lesson::DragWord>(window)) {
                for (lesson::CategoryPicture *p : sorting->pictures()) {
                    // An empty class code must match nothing; without this test a word and a
                    // picture that both lack a code would count as a pair.
                    if (p->isVisible() && !p->categoryCode().isEmpty() &&
                        p->categoryCode() == word->categoryCode())
                        rightDrops.append({word, p});
                }
            }
            if (!rightDrops.isEmpty()) {
                const auto [word, picture] = oneOf(rightDrops);
                action.kind = Kind::Drag;
                action.control = word;
                action.target = picture;
                action.targetAt = pointIn(picture);
                action.purpose = u"a word onto its class"_s;
                return true;
            }
        }
        return pressIt();
    }
    return pressIt();
}

bool RandomPupil::typeIntoAField(QWidget *window, Action &action)
{
    // Read-only and disabled fields are not filtered out, so the pupil also types where it should
    // have no effect; Rules::checkFields() watches for read-only fields that change.
    const auto fields = fieldsIn(window);
    if (fields.isEmpty())
        return false;
    action.kind = Kind::Type;
    action.control = oneOf(fields);
    action.replacing = chance(50);
    const QStringList answers = acceptedTextsIn(window);
    if (!answers.isEmpty() && chance(40)) {
        // The answer may come from any check step of the window and need not belong to the field
        // chosen above.
        action.text = pupil::nearMiss(oneOf(answers), m_random);
        action.purpose = u"a near miss"_s;
    } else {
        action.text = pupil::typed(m_random);
    }
    return true;
}

bool RandomPupil::pressAButton(QWidget *window, Action &action)
{
    // Only visibility is asked for, so disabled buttons are pressed too.
    const auto pressables = pressablesIn(window);
    if (pressables.isEmpty())
        return false;
    action.kind = Kind::Click;
    action.control = oneOf(pressables);
    action.at = pointIn(action.control);
    return true;
}

bool RandomPupil::dragAWord(QWidget *window, Action &action)
{
    const auto words = visibleIn<lesson::DragWord>(window);
    if (words.isEmpty())
        return false;
    // Onto anything on screen, most often a picture of a class.
    QList<QWidget *> pictures;
    QList<QWidget *> anything;
    const auto windows = QApplication::topLevelWidgets();
    // The targets come from all shown windows, so a word can be dropped on a topic it does not
    // belong to. Rules::checkDrops() reports a picture that counts such a word.
    for (QWidget *w : windows) {
        if (!w->isVisible() || !(qobject_cast<lesson::LessonWindow *>(w) || w == m_menu))
            continue;
        for (QWidget *c : visibleIn(w)) {
            (qobject_cast<lesson::CategoryPicture *>(c) ? pictures : anything).append(c);
        }
        anything.append(w);
    }
    action.kind = Kind::Drag;
    action.control = oneOf(words);
    // The two lists do not overlap: 60 drags in 100 aim at a picture, if there is one, and the
    // rest at something that is not a picture.
    action.target = !pictures.isEmpty() && chance(60) ? oneOf(pictures) : oneOf(anything);
    action.targetAt = pointIn(action.target);
    return true;
}

bool RandomPupil::pickAnItem(QWidget *window, Action &action)
{
    QList<QComboBox *> lists;
    for (QComboBox *list : visibleIn<QComboBox>(window)) {
        // An empty list has no item to draw an index for, so it must not get through.
        if (list->isEnabled() && list->count() > 0)
            lists.append(list);
    }
    if (lists.isEmpty())
        return false;
    auto *list = oneOf(lists);
    action.kind = Kind::Pick;
    action.control = list;
    action.item = m_random.bounded(list->count());
    return true;
}

void RandomPupil::pause()
{
    // processEvents() does not carry out deferred deletions, so they are sent explicitly. Widgets
    // already given up are then gone before the next action is chosen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // A widget without a native window has no size to wait for. For the others the wait ends
        // after 200 rounds of about 1 ms, whether the sizes agree by then or not.
        QWindow *handle = w->windowHandle();
        if (!w->isVisible() || !handle)
            continue;
        // The window system applies a new size a little later.
        for (int wait = 0; wait < 200 && handle->geometry().size() != w->size(); ++wait)
            QTest::qWait(1);
    }
}

void RandomPupil::perform(const Action &a)
{
    QWidget *control = a.control;
    if (!control || !control->isVisible())
        return; // gone meanwhile: nothing there for the pupil to reach
    QWidget *window = control->window();

    switch (a.kind) {
    case Kind::Click:
        driver::hand::click(control, a.at);
        break;
    case Kind::Hover:
        driver::hand::hover(control, a.at);
        break;
    case Kind::Type:
    case Kind::Paste:
        // The keys below are sent to the window and not to the field, so this click has to come
        // first to put the keyboard there.
        driver::hand::click(typingTarget(control));
        if (a.replacing)
            driver::hand::key(window, Qt::Key_A, Qt::ControlModifier);
        if (a.kind == Kind::Paste) {
            // The text stays on the clipboard afterwards, so a later Ctrl+V drawn in anywhere()
            // can paste it again, elsewhere.
            QGuiApplication::clipboard()->setText(a.text);
            driver::hand::key(window, Qt::Key_V, Qt::ControlModifier);
        } else if (a.text.isEmpty()) {
            // There is nothing to type: after Ctrl+A this key removes the selected content.
            driver::hand::key(window, Qt::Key_Delete);
        } else {
            driver::hand::typeText(window, a.text);
        }
        break;
    case Kind::Key:
        driver::hand::bringToFront(window);
        driver::hand::key(window, a.key, a.modifiers);
        break;
    case Kind::Pick:
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            // The list's button at its right end opens it; an item is clicked.
            driver::hand::click(list, {list->width() - 6, list->height() / 2});
            QAbstractItemView *view = list->view();
            // The click may not have opened the list, and its items may have changed since the
            // action was chosen; in both cases nothing is picked.
            if (view->isVisible() && a.item < list->count()) {
                // visualRect() is in the coordinates of the view's viewport, so the click goes to
                // the viewport and not to the view.
                const QRect item =
                        view->visualRect(list->model()->index(a.item, list->modelColumn()));
                driver::hand::click(view->viewport(), item.center());
            }
        }
        break;
    case Kind::Drag:
        driver::hand::bringToFront(control);
        // The target can vanish independently of the word, so it is checked separately here.
        if (a.target && a.target->isVisible())
            driver::dragAlong(control, {driver::Spot(a.target, a.targetAt)});
        break;
    case Kind::Close:
        window->close();
        break;
    }
}
