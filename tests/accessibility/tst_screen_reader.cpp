// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is given: the accessible tree of every window (roles,
// names, relations, states) and the events it receives as a pupil works with
// the keyboard alone (where the focus lands, what is announced).

#include "../topic3/FullShortPupil.h"
#include "../topic4/ComparisonPupil.h"
#include "../topic6/NePupil.h"
#include "../topic7/NnPupil.h"
#include "../topic8/CompoundsPupil.h"

#include "Driver.h"
#include "MainMenu.h"
#include "TestMain.h"
#include "WindowSet.h"
#include "access/Accessibility.h"
#include "controls/Controls.h"
#include "controls/DragDrop.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "steps/Effects.h"
#include "steps/Hub.h"
#include "window/LessonWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using lesson::CategoryPicture;
using lesson::DragWord;

namespace {

struct Heard {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString name;
};

// Every event a screen reader would receive, with the name it would read.
QList<Heard> heard;

void record(QAccessibleEvent *event)
{
    QAccessibleInterface *face = event->accessibleInterface();
    heard.append(
            {event->type(), event->object(), face ? face->text(QAccessible::Name) : QString()});
}

// What was announced (a notification shown), in order.
QStringList announced()
{
    QStringList said;
    for (const Heard &h : std::as_const(heard)) {
        if (h.type != QAccessible::ObjectShow || !h.object)
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(h.object);
        if (face && face->role() == QAccessible::Notification)
            said.append(h.name);
    }
    return said;
}

bool wasAnnounced(const QString &words)
{
    const QStringList said = announced();
    return std::any_of(said.cbegin(), said.cend(),
                       [&](const QString &s) { return s.contains(words); });
}

// The controls that received the focus event, in order.
QList<QObject *> focusEvents()
{
    QList<QObject *> focused;
    for (const Heard &h : std::as_const(heard)) {
        if (h.type == QAccessible::Focus)
            focused.append(h.object);
    }
    return focused;
}

QAccessibleInterface *faceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Down and up as a keyboard sends them, the program back in its event loop
// between: a push button acts on Space as it goes up, on Enter as it goes
// down. What a change does once it is over (the focus passed on, the lines
// read) runs in the event loop too.
void press(Qt::Key key)
{
    // With the focus nowhere, a key goes to the active window.
    const auto target = [] {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : QApplication::activeWindow();
    };
    QTest::keyPress(target(), key);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QTest::keyRelease(target(), key);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool tabTo(QWidget *target, int mostPresses = 40)
{
    for (int i = 0; i < mostPresses && QApplication::focusWidget() != target; ++i)
        press(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

bool isField(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<const QComboBox *>(w->parentWidget());
    return qobject_cast<const QComboBox *>(w);
}

// What a screen reader says a control is called: a drop-down by the labels
// it is labelled by (its own name is its text), anything else by its name.
QString spokenName(QObject *control)
{
    QAccessibleInterface *face = faceOf(control);
    if (!qobject_cast<QComboBox *>(control))
        return face->text(QAccessible::Name);
    QStringList labels;
    for (const auto &[label, relation] : face->relations(QAccessible::Label))
        labels.append(label->text(QAccessible::Name));
    return labels.join(u' ');
}

// A pupil of topic `topic` who has worked with the mouse up to `step` (one of
// the pupil's own steps) and goes on with the keyboard.
std::shared_ptr<driver::TopicPupil> pupilAt(int topic, int step)
{
    const auto walked = [step](auto pupil) -> std::shared_ptr<driver::TopicPupil> {
        using Pupil = typename decltype(pupil)::element_type;
        pupil->walkTo(typename Pupil::Step(step));
        return pupil;
    };
    switch (topic) {
    case 3:
        return walked(std::make_shared<FullShortPupil>());
    case 4:
        return walked(std::make_shared<ComparisonPupil>());
    case 6:
        return walked(std::make_shared<NePupil>());
    case 7:
        return walked(std::make_shared<NnPupil>());
    case 8:
        return walked(std::make_shared<CompoundsPupil>());
    default:
        return nullptr;
    }
}

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Under X with an accessibility bus, as a desktop with a screen
        // reader has (headless Qt delivers no accessibility events); the
        // handler takes the events in the bridge's place.
        QAccessible::installUpdateHandler(&record);
        QTRY_VERIFY(QAccessible::isActive());
    }
    void init()
    {
        windows = std::make_unique<WindowSet>();
        windows->start();
        QVERIFY(QTest::qWaitForWindowActive(windows->mainMenu()));
        heard.clear();
    }
    void cleanup()
    {
        windows.reset();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void treeOfEveryWindow_data();
    void treeOfEveryWindow();
    void taskHeardOnceWhenAWindowOpens_data();
    void taskHeardOnceWhenAWindowOpens();
    void linkOpensOntoTheSubLessonsFirstControl_data();
    void linkOpensOntoTheSubLessonsFirstControl();
    void wrongAnswerReturnsTheFocusToTheField();
    void revealHeardAtOnce_data();
    void revealHeardAtOnce();
    void focusGoesToWhatTheStepReveals_data();
    void focusGoesToWhatTheStepReveals();
    void sortingHeardToTheFinishedTopic();
    void captionsReadAsWords_data();
    void captionsReadAsWords();
    void keyboardWalk_data();
    void keyboardWalk();
    void pageOpenedOntoAListReadOnce_data();
    void pageOpenedOntoAListReadOnce();

private:
    lesson::LessonWindow *open(int topic);
    std::shared_ptr<driver::TopicPupil> startedAt(int topic, int step);

    std::unique_ptr<WindowSet> windows;
};

lesson::LessonWindow *ScreenReaderTest::open(int topic)
{
    QWidget *button = windows->mainMenu()->topicButton(topic);
    if (!tabTo(button, 12))
        return nullptr;
    press(Qt::Key_Space);
    // No window manager here: the program activates the window it opens.
    lesson::LessonWindow *window = windows->topicWindow(topic);
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}

// The program started afresh and its topic `topic` worked with the mouse up
// to `step`, its window active; none if that fails.
std::shared_ptr<driver::TopicPupil> ScreenReaderTest::startedAt(int topic, int step)
{
    windows.reset();
    std::shared_ptr<driver::TopicPupil> pupil = pupilAt(topic, step);
    if (!pupil || QTest::currentTestFailed())
        return nullptr;
    pupil->window()->activateWindow(); // no window manager here does it
    if (!QTest::qWaitForWindowActive(pupil->window()))
        return nullptr;
    return pupil;
}

void ScreenReaderTest::treeOfEveryWindow_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("Form1, the main menu") << 1;
    for (int form = 2; form <= 11; ++form)
        QTest::newRow(qPrintable(u"Form"_s + QString::number(form))) << form;
}

// Each kind of control with its role, its name from visible words, its label
// relation and its state.
void ScreenReaderTest::treeOfEveryWindow()
{
    QFETCH(int, form);
    QWidget *window = form == 1 ? static_cast<QWidget *>(windows->mainMenu()) : windows->form(form);
    if (form != 1) {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QCOMPARE(faceOf(window)->role(), QAccessible::Window); // a frame, named by its caption
    QCOMPARE(faceOf(window)->text(QAccessible::Name), window->windowTitle());
    if (form == 1) // its close button is spelled out letter by letter
        QCOMPARE(faceOf(window->findChild<QWidget *>(u"sBitBtn1"_s))->text(QAccessible::Name),
                 u"Закрыть"_s);

    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const QByteArray what = w->objectName().toUtf8();
        QAccessibleInterface *face = faceOf(w);
        QVERIFY2(face, what.constData());
        const QString name = face->text(QAccessible::Name);
        if (auto *category = qobject_cast<CategoryPicture *>(w)) {
            QCOMPARE(face->role(), QAccessible::Graphic);
            QCOMPARE(name, lesson::Picture::title(category->resourceName()));
            const auto classes = face->relations(QAccessible::Label); // its class
            QCOMPARE(classes.size(), 1);
            QVERIFY2(classes.first().first->text(QAccessible::Name).size() > 3, what.constData());
            QCOMPARE(face->text(QAccessible::Description), u"пусто"_s);
            QVERIFY(face->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
        } else if (qobject_cast<lesson::Picture *>(w)) {
            QCOMPARE(face->role(), QAccessible::Graphic);
            QVERIFY2(!name.trimmed().isEmpty(), what.constData());
        } else if (auto *word = qobject_cast<DragWord *>(w)) {
            QCOMPARE(face->role(), QAccessible::Button);
            QCOMPARE(name, word->text().simplified());
            QVERIFY(face->state().checkable);
            QVERIFY(!face->state().checked);
            QCOMPARE(face->text(QAccessible::Description), u"можно взять"_s);
        } else if (auto *link = qobject_cast<lesson::HoverLink *>(w)) {
            QCOMPARE(face->role(), QAccessible::Link);
            QCOMPARE(name, link->text().simplified());
        } else if (isField(w) && w->isVisible()) {
            // Named by words in view: never by a line a later step reveals.
            const QString spoken = lesson::access::nameOf(w);
            QVERIFY2(!spoken.trimmed().isEmpty(), what.constData());
            for (QLabel *label : window->findChildren<QLabel *>()) {
                if (label->buddy() != w)
                    continue;
                QVERIFY2(label->isVisible(), what.constData());
                const auto labelled = face->relations(QAccessible::Label);
                QVERIFY2(std::any_of(labelled.cbegin(), labelled.cend(),
                                     [&](const auto &r) { return r.first == faceOf(label); }),
                         what.constData());
            }
        }
    }
}

void ScreenReaderTest::taskHeardOnceWhenAWindowOpens_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("task");
    QTest::newRow("topic 1") << 1 << u"Читай предложение, пиши вопрос."_s;
    QTest::newRow("topic 2, its hub")
            << 2 << u"С каким разрядом хочешь познакомиться, по тому и щёлкни."_s;
    QTest::newRow("topic 5") << 5 << u"Растащи прилагательные по разрядам."_s;
}

void ScreenReaderTest::taskHeardOnceWhenAWindowOpens()
{
    QFETCH(int, topic);
    QFETCH(QString, task);
    lesson::LessonWindow *window = open(topic);
    QVERIFY(window);
    QTRY_VERIFY2(wasAnnounced(task), qPrintable(announced().join(u" | "_s)));
    // The line naming the focused control is heard with it, not again.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && window->isAncestorOf(focus));
    QVERIFY(!faceOf(focus)->text(QAccessible::Name).isEmpty());
    for (const auto &[label, relation] : faceOf(focus)->relations(QAccessible::Label))
        QVERIFY(!announced().join(u' ').contains(label->text(QAccessible::Name)));

    // Back from the menu, the window says nothing it said before.
    windows->mainMenu()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows->mainMenu()));
    heard.clear();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
    QVERIFY2(!wasAnnounced(task), qPrintable(announced().join(u" | "_s)));
}

void ScreenReaderTest::linkOpensOntoTheSubLessonsFirstControl_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("rest"); // what else the page shows
    const QString remember = u"Помнишь, что называется прилагательным?"_s;
    QTest::newRow("topic 2, Return") << 2 << "Label2"_ba << Qt::Key_Return << remember << QString();
    QTest::newRow("topic 2, Space") << 2 << "Label2"_ba << Qt::Key_Space << remember << QString();
    QTest::newRow("topic 9, Space")
            << 9 << "Label99"_ba << Qt::Key_Space << u"К примерам обратимся?"_s
            << u"К твёрдой разновидности относятся прилагательные с основой на твёрдый согласный"_s;
}

// The hub hides with the pressed link: the focus goes to the sub-lesson's
// first control, which is heard with its question, and the rest is read.
void ScreenReaderTest::linkOpensOntoTheSubLessonsFirstControl()
{
    QFETCH(int, topic);
    QFETCH(QByteArray, link);
    QFETCH(Qt::Key, key);
    QFETCH(QString, question);
    QFETCH(QString, rest);
    lesson::LessonWindow *window = open(topic);
    QVERIFY(window);
    QWidget *hubLink = window->control(link.constData());
    QVERIFY(tabTo(hubLink));
    heard.clear();
    press(key);

    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->isVisible());
    QCOMPARE(faceOf(focus)->text(QAccessible::Name), u"Да"_s);
    QVERIFY(focusEvents().contains(focus));
    QVERIFY(!hubLink->isVisible());
    // The question is heard with its answer, once: not read out again.
    QCOMPARE(faceOf(focus)->text(QAccessible::Description), question);
    // A page just built is read out late, once a screen reader has caught up.
    if (rest.isEmpty())
        QTest::qWait(3000);
    else
        QTRY_VERIFY2(wasAnnounced(rest), qPrintable(announced().join(u" | "_s)));
    QCOMPARE(announced().isEmpty(), rest.isEmpty());
    QVERIFY2(!wasAnnounced(question), qPrintable(announced().join(u" | "_s)));
}

// The box of a wrong answer clears the field; the focus comes back to it
// and a screen reader is told.
void ScreenReaderTest::wrongAnswerReturnsTheFocusToTheField()
{
    lesson::LessonWindow *topic1 = open(1);
    QVERIFY(topic1);
    QWidget *field = topic1->control("Edit1");
    QCOMPARE(QApplication::focusWidget(), field);
    driver::type(field, u"где?"_s);
    QVERIFY(tabTo(topic1->control("Button1"), 3));
    heard.clear();
    driver::BoxCatcher boxes({}, driver::BoxCatcher::Dismiss::Enter);
    press(Qt::Key_Space);
    QCOMPARE(boxes.count(), 1);
    // The box says its message itself, as it opens: the window does not too.
    QVERIFY2(!wasAnnounced(boxes.last().text.trimmed()), qPrintable(announced().join(u" | "_s)));
    // No window manager here gives the keyboard back: the program does.
    QTRY_COMPARE(QApplication::activeWindow(), topic1);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QVERIFY(focusEvents().contains(field));
    QCOMPARE(lesson::fieldText(field), QString());
}

void ScreenReaderTest::revealHeardAtOnce_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

// What a lesson button shows is read as the key that pressed it goes up,
// not at the pupil's next key.
void ScreenReaderTest::revealHeardAtOnce()
{
    QFETCH(Qt::Key, key);
    lesson::LessonWindow *topic9 = open(9);
    QVERIFY(topic9);
    QVERIFY(tabTo(topic9->control("Label99")));
    press(Qt::Key_Return);
    QWidget *yes = QApplication::focusWidget();
    QCOMPARE(faceOf(yes)->text(QAccessible::Name), u"Да"_s);
    QTest::qWait(2500); // the page's own lines, read once a screen reader has caught up
    heard.clear();
    press(key);
    QVERIFY(!yes->isVisible());
    QVERIFY2(wasAnnounced(u"Просклоняй прилагательное новый (стол), напиши падежный вопрос, выдели "
                          u"окончание."_s), // the word laid into its sentence read in its place
             qPrintable(announced().join(u" | "_s)));
}

void ScreenReaderTest::focusGoesToWhatTheStepReveals_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

// Topic 4 leaves the focus nowhere after each step (a pupil who sees clicks
// into what comes next); with a screen reader it goes to the first control
// the step revealed, which is heard.
void ScreenReaderTest::focusGoesToWhatTheStepReveals()
{
    QFETCH(Qt::Key, key);
    lesson::LessonWindow *topic4 = open(4);
    QVERIFY(topic4);
    QWidget *examplesYes = topic4->control("Button1");
    QVERIFY(tabTo(examplesYes));
    heard.clear();
    press(key);
    QVERIFY(!examplesYes->isVisible());
    QWidget *onward = topic4->control("Button2");
    QTRY_COMPARE(QApplication::focusWidget(), onward);
    QVERIFY(focusEvents().contains(onward));

    heard.clear();
    press(key);
    QTRY_VERIFY(qobject_cast<QCheckBox *>(QApplication::focusWidget()));
    QWidget *firstBox = QApplication::focusWidget();
    QVERIFY(firstBox->isVisible());
    QVERIFY(focusEvents().contains(firstBox));
    // The first of the boxes in the tab chain, as Tab would reach them.
    QWidget *first = topic4->nextInFocusChain();
    while (first != topic4 && !(qobject_cast<QCheckBox *>(first) && first->isVisible()))
        first = first->nextInFocusChain();
    QCOMPARE(firstBox, first);
}

// Topic 5 by keyboard alone, as heard: each word picked and placed, the
// success line with the focus on what comes next, the closing line, and the
// finished topic on the menu.
void ScreenReaderTest::sortingHeardToTheFinishedTopic()
{
    lesson::LessonWindow *rest = open(5);
    QVERIFY(rest);
    const QList<DragWord *> words = rest->findChildren<DragWord *>();
    const QList<CategoryPicture *> pictures = rest->findChildren<CategoryPicture *>();
    QVERIFY(!words.isEmpty());

    for (DragWord *word : words) {
        QVERIFY(tabTo(word));
        heard.clear();
        press(Qt::Key_Space);
        QVERIFY(faceOf(word)->state().checked);
        QCOMPARE(faceOf(word)->text(QAccessible::Description), u"взято"_s);
        QVERIFY(std::any_of(heard.cbegin(), heard.cend(), [word](const Heard &h) {
            return h.type == QAccessible::StateChanged && h.object == word;
        }));
        QVERIFY2(wasAnnounced(u"Взято: "_s + word->text()), qPrintable(announced().join(u"|"_s)));

        CategoryPicture *home =
                *std::find_if(pictures.cbegin(), pictures.cend(), [word](const CategoryPicture *p) {
                    return p->categoryCode() == word->categoryCode();
                });
        QVERIFY(tabTo(home));
        heard.clear();
        press(Qt::Key_Return);
        QVERIFY(!faceOf(word)->state().checked);
        const QString where =
                faceOf(home)->relations(QAccessible::Label).first().first->text(QAccessible::Name) +
                u", "_s + faceOf(home)->text(QAccessible::Name);
        QVERIFY2(wasAnnounced(word->text() + u" — "_s + where),
                 qPrintable(announced().join(u"|"_s)));
        QVERIFY(faceOf(home)->text(QAccessible::Description).contains(word->text()));
    }

    QWidget *check = rest->control("Button1");
    QVERIFY(tabTo(check));
    heard.clear();
    press(Qt::Key_Space);
    QVERIFY(!check->isVisible());
    QWidget *yes = rest->control("Button2");
    QCOMPARE(QApplication::focusWidget(), yes); // not back at the first word
    // The success line is the question "Да" answers: heard with it, once.
    const QString success = u"Замечательно! Хочешь посмотреть прилагательные по разрядам?"_s;
    QCOMPARE(faceOf(yes)->text(QAccessible::Description), success);
    QVERIFY(!wasAnnounced(success));

    QWidget *no = rest->control("Button3");
    QVERIFY(tabTo(no, 2));
    heard.clear();
    press(Qt::Key_Space);
    QWidget *ok = rest->control("BitBtn1");
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(wasAnnounced(u"Ух! И с этим заданием справились! Жми ->"_s));

    heard.clear();
    press(Qt::Key_Space);
    QVERIFY(!rest->isVisible());
    windows->mainMenu()->activateWindow(); // as the window manager would
    QVERIFY(QTest::qWaitForWindowActive(windows->mainMenu()));
    QWidget *tick = windows->mainMenu()->topicTick(5);
    QTRY_COMPARE(QApplication::focusWidget(), tick);
    QCOMPARE(faceOf(tick)->text(QAccessible::Name), u"5. Отдохни — тема пройдена"_s);
    QCOMPARE(faceOf(tick)->role(), QAccessible::Graphic);
    // The tick says what it marks as the focus comes; its picture is not read after it.
    QCoreApplication::processEvents();
    QVERIFY2(!wasAnnounced(lesson::Picture::title(u"tick.jpg"_s)),
             qPrintable(announced().join(u" | "_s)));
    // The finished topic stays in the tab chain, as its tick.
    press(Qt::Key_Backtab);
    QVERIFY(tabTo(tick, 12));
}

void ScreenReaderTest::captionsReadAsWords_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("read");
    QTest::newRow("spaced out") << u"З а к р ы т ь"_s << u"Закрыть"_s;
    QTest::newRow("two spaced-out words") << u"Д а л ь ш е  в п е р ё д"_s << u"Дальше вперёд"_s;
    QTest::newRow("plain words") << u"5. Отдохни"_s << u"5. Отдохни"_s;
    QTest::newRow("a short word") << u"Да"_s << u"Да"_s;
}

void ScreenReaderTest::captionsReadAsWords()
{
    QFETCH(QString, caption);
    QFETCH(QString, read);
    QCOMPARE(lesson::asWords(caption), read);
}

void ScreenReaderTest::keyboardWalk_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("step"); // reached with the mouse
    // Then by keyboard: a button's name is tabbed to and pressed with `key`;
    // "Tab" is a Tab, "tick:NAME" ticks a box with Space, "type:NAME=TEXT"
    // tabs into a field and types.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QByteArray>("focus"); // where the focus must be, if given
    QTest::addColumn<QByteArray>("named"); // a control whose name is heard, if given
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readOut"); // what must be read out, if given
    QTest::addColumn<QString>("unheard"); // what must not be, if given

    struct Walk {
        const char *row;
        int topic, step;
        QStringList keys;
        QByteArray focus, named;
        QString name, heard;
        QString unheard = {};
    };
    const QStringList softSignTicks = {u"tick:CheckBox19"_s, u"tick:CheckBox22"_s,
                                       u"tick:CheckBox23"_s, u"tick:CheckBox25"_s,
                                       u"tick:CheckBox26"_s, u"tick:CheckBox27"_s};
    // clang-format off
    const Walk walks[] = {
        {"3 D8, the questions page", 3, FullShortPupil::D8, {u"Button22"_s},
         "Edit17", "Edit17", u"Петя ленив."_s,
         u"Проверим, на какие вопросы отвечают краткие прилагательные? Впиши вопросы. "
         u"Петя ленив."_s},
        {"3 M, the sentence with the 1", 3, FullShortPupil::M,
         {u"type:Edit22=каков?"_s, u"Button28"_s},
         "Edit24", "Edit24", u"1 вопрос пишем, а в уме!"_s, {}},
        {"3 P, the example picture", 3, FullShortPupil::P, {u"Button44"_s},
         "Button46", {}, {}, u"Тиха украинская ночь."_s},
        {"3 step 1, the field to write", 3, FullShortPupil::Examples, {u"Button31"_s},
         "Edit27", "Edit27", u"Выпиши прилагательное."_s, u"Междуреченский вокзал."_s},
        {"3 step 2, the class list", 3, FullShortPupil::Examples, {u"Button31"_s, u"Tab"_s},
         "ComboBox3", "ComboBox3", u"Определи разряд."_s, {}},
        {"3 giving up", 3, FullShortPupil::GiveUp, {u"Button38"_s},
         "Button39", {}, {}, u"Образуй краткую форму. ?!!"_s},
        {"3 step 7, the words to tick", 3, FullShortPupil::SoftSignRule, {u"Button48"_s},
         "CheckBox18", {}, {},
         u"У кратких прилагательных на конце ь не пишется. "
         u"Отметь слова, в которых не пишется ь на конце:"_s},
        {"3 step 8, the words completed", 3, FullShortPupil::SoftSignBoxes,
         softSignTicks + QStringList{u"Button49"_s},
         "Button50", {}, {},
         u"слышишь, горяч — отмечено, сберечь, прячьте, хорош — отмечено, плащ — отмечено, "
         u"блажь, смерч — отмечено, пахуч — отмечено, дремуч — отмечено. "
         u"Прочитай отмеченные слова."_s},
        {"4 6.3, the left column", 4, ComparisonPupil::LessShown,
         {u"Button16"_s, u"focus:Edit9"_s}, "Edit9", "Edit9", u"в меньшей степени: важный ->"_s,
         u"Образуйте сложную сравнительную степень от прилагательных, "
         u"которая проявляется в меньшей степени:"_s},
        {"4 6.3, the right column", 4, ComparisonPupil::LessForms,
         {u"type:Edit9=менее важный"_s, u"type:Edit10=менее свободный"_s,
          u"type:Edit11=менее веселый"_s, u"type:Edit12=менее глубокий"_s, u"Button17"_s,
          u"focus:Edit13"_s},
         "Edit13", "Edit13", u"в большей степени: важный ->"_s,
         u"которая проявляется в большей степени:"_s},
        {"4 six forms, Tab along the row", 4, ComparisonPupil::SuperlativeForms,
         {u"focus:Edit17"_s, u"Tab"_s}, "Edit20", "Edit20", u"глубокий ->"_s, {}},
        {"6 the practice task", 6, NePupil::Practice, {u"Button12"_s},
         "ComboBox1", {}, {}, u"Выбери вариант написания НЕ с прилагательными."_s},
        {"6 test set 1, a statement on two lines", 6, NePupil::Test, {u"Button13"_s},
         "CheckBox7", "CheckBox8",
         u"НЕ с прилагательными пишется раздельно, если есть или подразумевается "
         u"противопоставление с союзами А или НО."_s, {}},
        // The first group's caption is said as the focus enters it: the
        // page is read from the second group on, whose caption is the same.
        {"7 the test groups", 7, NnPupil::Test, {u"Button32"_s},
         {}, "GroupBox3", u"Отметь слово, в котором пишется две Н:"_s,
         u"Отметь слово, в котором пишется одна Н: "
         u"Отметь слово, в котором пишется две Н:"_s,
         u"Отметь слово, в котором пишется одна Н: "
         u"Отметь слово, в котором пишется одна Н:"_s},
        {"7 the table", 7, NnPupil::Table, {u"focus:Edit20"_s},
         "Edit20", "Edit20", u"средний, краткое"_s, {}},
        {"7 a gender row, its list named by the phrase", 7, NnPupil::TryShortForms,
         {u"Button21"_s}, "ComboBox1", "ComboBox1", u"Совет ценный"_s, {}},
        {"7 the riddle, its field back after a wrong answer", 7, NnPupil::Riddle,
         {u"type:Edit4=дом"_s, u"Button5"_s}, "Edit4", "Edit4", u"Ответ:"_s, {}},
        {"7 the stem's letter, its field back after a wrong answer", 7, NnPupil::Stem,
         {u"type:Edit5=Н"_s, u"Button9"_s}, "Edit5", "Edit5",
         u"Его основа заканчивается буквой"_s, {}},
        {"8 line б), named by its whole line", 8, CompoundsPupil::FirstLine, {u"Button10"_s},
         "Edit4", "Edit4", u"б) Культуры плодовые и ягодные. Культуры"_s, {}},
        {"8 the example, prompt then answer", 8, CompoundsPupil::Examples2, {u"Button13"_s},
         {}, {}, {}, u"Человек, который любит трудиться -> трудолюбивый"_s},
        {"8 the example read, onto the first prompt's field", 8, CompoundsPupil::FirstPrompt,
         {u"Button21"_s}, "Edit1", "Edit1", u"Переезд через железную дорогу ->"_s, {}},
        // Topic 4's page turns leave the focus behind on the page beneath:
        // with a screen reader, the new page's first control takes it.
        // The page's rule is read with the words laid into it in place, and
        // the focused control after the page's lines.
        {"4 page turn to the compound comparative", 4, ComparisonPupil::ToCompound,
         {u"Button14"_s}, "Button15", "Button15", u"Да"_s,
         u"Сложная сравнительная степень образуется с помощью слов более, менее. "
         u"К примерам обратимся? Да"_s},
        {"4 page turn to the superlative", 4, ComparisonPupil::ToSuperlative, {u"Button21"_s},
         "Button22", "Button22", u"Да"_s,
         u"Простая превосходная степень образуется с помощью суффиксов -ейш-/-айш-. "
         u"К примерам обратимся? Да"_s},
        {"4 page turn to the sorting", 4, ComparisonPupil::ToSorting, {u"Button27"_s},
         "Label70", "Label70", u"наиболее молоденький"_s,
         u"Тут же в мешок прыгнул наиболее молоденький и наивный кролик."_s},
        {"4 the sorting ends with its first word, not as a caption's", 4,
         ComparisonPupil::ToSorting, {u"Button27"_s}, "Label70", {}, {},
         u"Сложная превосходная. наиболее молоденький"_s},
        // Each example with its form, not the adjectives and then the forms.
        {"4 the simple comparative's examples", 4, ComparisonPupil::SimpleExamples,
         {u"Button1"_s}, "Button2", {}, {}, u"твёрдый -> твёрже, нежный -> нежнее"_s},
        {"4 the compound comparative's examples", 4, ComparisonPupil::CompoundExamples,
         {u"Button15"_s}, "Button16", {}, {},
         u"твёрдый -> более твёрдый, твёрдый -> менее твёрдый"_s},
        {"4 the superlative's examples", 4, ComparisonPupil::SuperlativeExamples,
         {u"Button22"_s}, "Button23", {}, {}, u"твёрдый -> твердейший, мелкий -> мельчайший"_s},
    };
    // clang-format on
    for (const Walk &w : walks) {
        for (const auto &[key, keyName] :
             {std::pair(Qt::Key_Return, "Return"), std::pair(Qt::Key_Space, "Space")}) {
            QTest::addRow("%s, %s", w.row, keyName) << w.topic << w.step << w.keys << key << w.focus
                                                    << w.named << w.name << w.heard << w.unheard;
        }
    }
}

// A pupil by ear through topics 3, 4, 6, 7 and 8: at each place where a
// step used to be heard wrong, the keys a pupil presses, where the focus
// lands, what the control is called and what is read out.
void ScreenReaderTest::keyboardWalk()
{
    QFETCH(int, topic);
    QFETCH(int, step);
    QFETCH(QStringList, keys);
    QFETCH(Qt::Key, key);
    QFETCH(QByteArray, focus);
    QFETCH(QByteArray, named);
    QFETCH(QString, name);
    QFETCH(QString, readOut);
    QFETCH(QString, unheard);

    const std::shared_ptr<driver::TopicPupil> pupil = startedAt(topic, step);
    QVERIFY(pupil);
    heard.clear();

    for (const QString &k : std::as_const(keys)) {
        if (k == u"Tab") {
            press(Qt::Key_Tab);
        } else if (k.startsWith(u"tick:")) {
            QVERIFY2(tabTo(pupil->control(qPrintable(k.mid(5)))), qPrintable(k));
            press(Qt::Key_Space);
        } else if (k.startsWith(u"focus:")) {
            QVERIFY2(tabTo(pupil->control(qPrintable(k.mid(6)))), qPrintable(k));
        } else if (k.startsWith(u"type:")) {
            const QStringList fieldAndText = k.mid(5).split(u'=');
            QVERIFY2(tabTo(pupil->control(qPrintable(fieldAndText.first()))), qPrintable(k));
            driver::type(QApplication::focusWidget(), fieldAndText.last());
        } else {
            QVERIFY2(tabTo(pupil->control(qPrintable(k))),
                     qPrintable(k + u" not reached; focus on "_s +
                                (QApplication::focusWidget()
                                         ? QApplication::focusWidget()->objectName()
                                         : u"nothing"_s)));
            press(key);
        }
    }

    const auto said = [] { return announced().join(u" | "_s).toUtf8(); };
    if (!focus.isEmpty()) {
        QTRY_VERIFY(QApplication::focusWidget());
        QTRY_COMPARE(QApplication::focusWidget()->objectName().toUtf8(), focus);
        if (!keys.constLast().startsWith(u"focus:")) // moved there by the last key
            QTRY_VERIFY(focusEvents().contains(QApplication::focusWidget()));
    }
    if (!named.isEmpty())
        QCOMPARE(spokenName(pupil->control(named.constData())), name);
    if (!readOut.isEmpty())
        QTRY_VERIFY2_WITH_TIMEOUT(wasAnnounced(readOut), said().constData(), 5000);
    if (!unheard.isEmpty())
        QVERIFY2(!wasAnnounced(unheard), said().constData());
}

void ScreenReaderTest::pageOpenedOntoAListReadOnce_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("step"); // reached with the mouse
    QTest::addColumn<QByteArray>("opener");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QByteArray>("list"); // the page's first control
    QTest::addColumn<QString>("lines");   // what is read out after it

    struct Page {
        const char *row;
        int topic, step;
        QByteArray opener, list;
        QString lines;
    };
    // clang-format off
    const Page pages[] = {
        {"8 the test page", 8, CompoundsPupil::Test, "Button20", "ComboBox1",
         u"Если сложное прилагательное образовано от сочинительного словосочетания, то оно "
         u"пишется Выбери правильный вариант написания. (чугуно)(литейный)"_s},
        {"6 the practice page", 6, NePupil::Practice, "Button12", "ComboBox1",
         u"Выбери вариант написания НЕ с прилагательными."_s},
    };
    // clang-format on
    for (const Page &p : pages) {
        for (const auto &[key, keyName] :
             {std::pair(Qt::Key_Return, "Return"), std::pair(Qt::Key_Space, "Space")}) {
            QTest::addRow("%s, %s", p.row, keyName)
                    << p.topic << p.step << p.opener << key << p.list << p.lines;
        }
    }
}

// A page that opens onto a drop-down: a screen reader says the list with
// its sentence as the focus comes, and the page's other lines after it, in
// reading order, without that sentence again.
void ScreenReaderTest::pageOpenedOntoAListReadOnce()
{
    QFETCH(int, topic);
    QFETCH(int, step);
    QFETCH(QByteArray, opener);
    QFETCH(Qt::Key, key);
    QFETCH(QByteArray, list);
    QFETCH(QString, lines);

    const std::shared_ptr<driver::TopicPupil> pupil = startedAt(topic, step);
    QVERIFY(pupil);
    QTest::qWait(2500); // the pages opened on the way, read once a screen reader has caught up
    QVERIFY(tabTo(pupil->control(opener.constData())));
    heard.clear();
    press(key);

    QWidget *first = pupil->control(list.constData());
    QTRY_COMPARE(QApplication::focusWidget(), first);
    const QString sentence = lesson::access::nameOf(first);
    QVERIFY(!sentence.isEmpty());
    const auto said = [] { return announced().join(u" | "_s).toUtf8(); };
    QTRY_VERIFY2_WITH_TIMEOUT(wasAnnounced(lines), said().constData(), 5000);
    QVERIFY2(!wasAnnounced(sentence), said().constData());
}

DRIVER_TEST_MAIN(ScreenReaderTest)
#include "tst_screen_reader.moc"
