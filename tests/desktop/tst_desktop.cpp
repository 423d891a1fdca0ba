// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a real desktop: run under a window manager (with-wm.sh),
// each window's outer size and place as the X server shows them, the client
// window plus the frame the manager drew round it, at its first opening, at
// a reopening, after topics 6 and 7 have grown and on the pages of the hubs.

#include "Driver.h"
#include "Growth.h"
#include "MainMenu.h"
#include "TestMain.h"
#include "WindowSet.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What the X server shows of a top-level window, asked on a connection of
// our own: the client's place and size and the manager's _NET_FRAME_EXTENTS.
class XServer
{
    Q_DISABLE_COPY_MOVE(XServer) // one connection, closed once

public:
    XServer() : m_connection(xcb_connect(nullptr, nullptr))
    {
        static constexpr char name[] = "_NET_FRAME_EXTENTS";
        auto *atom = xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, false, sizeof name - 1, name), nullptr);
        m_extents = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(atom);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~XServer() { xcb_disconnect(m_connection); }

    // The window's frame rectangle on the screen.
    std::optional<QRect> outer(const QWidget *window) const
    {
        const auto id = xcb_window_t(window->winId());
        auto *geometry =
                xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr);
        auto *place = xcb_translate_coordinates_reply(
                m_connection, xcb_translate_coordinates(m_connection, id, m_root, 0, 0), nullptr);
        std::optional<QRect> rect;
        if (geometry && place) {
            const QMargins frame = frameOf(id);
            rect = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height)
                           .marginsAdded(frame);
        }
        free(geometry);
        free(place);
        return rect;
    }

private:
    QMargins frameOf(xcb_window_t id) const
    {
        auto *reply = xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, false, id, m_extents, XCB_ATOM_CARDINAL, 0, 4),
                nullptr);
        QMargins frame;
        if (reply && reply->format == 32 && reply->value_len == 4) {
            const auto *side = static_cast<const quint32 *>(xcb_get_property_value(reply));
            frame = QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
        }
        free(reply);
        return frame;
    }

    xcb_connection_t *m_connection;
    xcb_atom_t m_extents;
    xcb_window_t m_root;
};

// What the pupil does before the window is looked at.
enum class Walk {
    Open,        // the topic's button in the menu
    Reopen,      // opened, closed with the title bar's close box, opened again
    GrowTopic6,  // the rules page up to its second block
    GrowTopic7,  // the rules page up to its second block
    OpenHubPage, // a sub-lesson's link on the hub
};

constexpr int tolerance = 2; // pixels, either way

bool near(QRect actual, QRect expected)
{
    return qAbs(actual.left() - expected.left()) <= tolerance &&
            qAbs(actual.top() - expected.top()) <= tolerance &&
            qAbs(actual.width() - expected.width()) <= tolerance &&
            qAbs(actual.height() - expected.height()) <= tolerance;
}

QRect centred(QSize outer)
{
    const QRect screen(0, 0, 1280, 1024); // with-wm.sh's
    return {QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2),
            outer};
}

QString describe(const std::optional<QRect> &r)
{
    return r ? u"%1x%2 at %3,%4"_s.arg(r->width()).arg(r->height()).arg(r->x()).arg(r->y())
             : u"no window"_s;
}

} // namespace

Q_DECLARE_METATYPE(Walk)

class DesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuAtStart();
    void windowAsShown_data();
    void windowAsShown();

private:
    // Waits until the X server shows `window` at `expected`, within the tolerance.
    void expectOuter(const QWidget *window, QRect expected);
    void click(lesson::LessonWindow *window, const char *name);
    void open(int topic);

    std::unique_ptr<XServer> server;
    std::unique_ptr<WindowSet> set;
    std::unique_ptr<driver::BoxCatcher> boxes;
};

void DesktopTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == u"xcb"_s, "runs on an X server");
    server = std::make_unique<XServer>();
}

void DesktopTest::init()
{
    boxes = std::make_unique<driver::BoxCatcher>();
    set = std::make_unique<WindowSet>();
    set->start();
    QVERIFY(QTest::qWaitForWindowExposed(set->mainMenu()));
}

void DesktopTest::cleanup()
{
    set.reset();
    boxes.reset();
}

void DesktopTest::expectOuter(const QWidget *window, QRect expected)
{
    const auto shownAsExpected = [&] {
        const std::optional<QRect> outer = server->outer(window);
        return outer && near(*outer, expected);
    };
    // Managers take their time to decorate, place and resize.
    QTRY_VERIFY2_WITH_TIMEOUT(
            shownAsExpected(),
            qPrintable(u"%1 shows %2, not %3"_s.arg(
                    window->objectName(), describe(server->outer(window)), describe(expected))),
            8000);
}

void DesktopTest::click(lesson::LessonWindow *window, const char *name)
{
    QWidget *control = driver::findControl(window, name);
    QVERIFY2(control && control->isVisible(), name);
    driver::click(control);
}

void DesktopTest::open(int topic)
{
    driver::click(set->mainMenu()->topicButton(topic));
    QVERIFY(QTest::qWaitForWindowExposed(set->topicWindow(topic)));
}

void DesktopTest::menuAtStart()
{
    expectOuter(set->mainMenu(), centred({649, 516}));
}

void DesktopTest::windowAsShown_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<Walk>("walk");
    QTest::addColumn<QSize>("outerSize");
    QTest::newRow("topic 1") << 1 << Walk::Open << QSize(745, 662);
    QTest::newRow("topic 2, hub") << 2 << Walk::Open << QSize(577, 273);
    QTest::newRow("topic 3") << 3 << Walk::Open << QSize(779, 604);
    QTest::newRow("topic 4") << 4 << Walk::Open << QSize(732, 592);
    QTest::newRow("topic 5") << 5 << Walk::Open << QSize(879, 621);
    QTest::newRow("topic 6, small") << 6 << Walk::Open << QSize(736, 287);
    QTest::newRow("topic 7, small") << 7 << Walk::Open << QSize(779, 323);
    QTest::newRow("topic 8") << 8 << Walk::Open << QSize(736, 578);
    QTest::newRow("topic 9, hub") << 9 << Walk::Open << QSize(586, 350);
    QTest::newRow("topic 1 reopened") << 1 << Walk::Reopen << QSize(745, 662);
    QTest::newRow("topic 6 reopened") << 6 << Walk::Reopen << QSize(736, 287);
    QTest::newRow("topic 6 grown") << 6 << Walk::GrowTopic6 << QSize(736, 578);
    QTest::newRow("topic 7 grown") << 7 << Walk::GrowTopic7 << QSize(779, 666);
    QTest::newRow("topic 2, lesson page") << 2 << Walk::OpenHubPage << QSize(907, 605);
    QTest::newRow("topic 9, lesson page") << 9 << Walk::OpenHubPage << QSize(783, 600);
}

void DesktopTest::windowAsShown()
{
    QFETCH(int, topic);
    QFETCH(Walk, walk);
    QFETCH(QSize, outerSize);
    lesson::LessonWindow *window = set->topicWindow(topic);
    open(topic);
    switch (walk) {
    case Walk::Open:
        break;
    case Walk::Reopen:
        expectOuter(window, centred(outerSize));
        window->close();
        QTRY_VERIFY(!window->isVisible());
        open(topic);
        break;
    case Walk::GrowTopic6:
        growth::walkTopic6(window);
        break;
    case Walk::GrowTopic7:
        growth::walkTopic7(window);
        break;
    case Walk::OpenHubPage:
        click(window, topic == 2 ? "Label3" : "Label99");
        break;
    }
    expectOuter(window, centred(outerSize));
}

DRIVER_TEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
