// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window kept at its outer size while the window manager's frame comes and
// goes: the frame told late, changed, impossible, or so large that the lesson
// would not fit in what is left. The frame comes from a stand-in source; the
// platform shows the client where it is put.

#include "TestMain.h"
#include "controls/Look.h"
#include "window/LessonWindow.h"
#include "window/WindowFit.h"
#include "window/WindowFrame.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class FakeFrames : public lesson::FrameSource
{
public:
    std::optional<QMargins> frameOf(QWindow *) override { return m_frame; }
    bool reportsChanges() const override { return true; }

    void forget() { m_frame.reset(); }
    // The manager decorates `window` (again).
    void decorate(QWidget *window, QMargins frame)
    {
        m_frame = frame;
        Q_EMIT frameChanged(window->windowHandle());
    }

private:
    std::optional<QMargins> m_frame;
};

// A lesson window whose page reaches `content` from its corner.
class PageWindow : public lesson::LessonWindow
{
public:
    explicit PageWindow(QSize content)
        : LessonWindow("Form99", u"Урок"_s, lesson::look::window), m_content(content)
    {}

protected:
    void buildForm() override { (new QWidget(this))->setGeometry(QRect(QPoint(0, 0), m_content)); }

private:
    QSize m_content;
};

constexpr QSize asked{600, 400};

// Where the client must be for the frame round it to be `outer`, centred.
QRect centredClient(const QWidget *window, QSize outer, QMargins frame)
{
    const QRect screen = window->screen()->geometry();
    const QPoint frameCorner((screen.width() - outer.width()) / 2,
                             (screen.height() - outer.height()) / 2);
    return QRect(frameCorner, outer).marginsRemoved(frame);
}

} // namespace

class FramesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void frameToldLate_data();
    void frameToldLate();
    void frameChangesAfterwards();
    void impossibleFrameIgnored_data();
    void impossibleFrameIgnored();
    void hugeFrameKeepsTheLesson();
    void sizeAndPlaceInOneRequest();

private:
    // A shown window asked for `asked`, centred.
    PageWindow *showWindow(QSize content = {500, 300});

    FakeFrames frames;
    std::unique_ptr<PageWindow> window;
};

void FramesTest::init()
{
    frames.forget(); // not decorated yet
    lesson::FrameSource::setInstance(&frames);
}

void FramesTest::cleanup()
{
    window.reset();
    lesson::FrameSource::setInstance(nullptr);
}

PageWindow *FramesTest::showWindow(QSize content)
{
    window = std::make_unique<PageWindow>(content);
    window->setOuterSize(asked);
    window->recentre();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window.get();
}

void FramesTest::frameToldLate_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::newRow("a title bar only") << QMargins(0, 37, 0, 0);
    QTest::newRow("title bar and borders") << QMargins(4, 24, 4, 4);
    QTest::newRow("large decorations") << QMargins(38, 60, 38, 37);
}

void FramesTest::frameToldLate()
{
    QFETCH(QMargins, frame);
    PageWindow *w = showWindow();
    QVERIFY(w);
    QTRY_COMPARE(w->geometry(), centredClient(w, asked, {}));

    frames.decorate(w, frame);
    QTRY_COMPARE(w->geometry(), centredClient(w, asked, frame));
    QCOMPARE(w->outerSize(), asked);
}

// A manager that redecorates (another theme, a window made active) is
// followed; the window stays centred at its outer size.
void FramesTest::frameChangesAfterwards()
{
    PageWindow *w = showWindow();
    QVERIFY(w);
    frames.decorate(w, {1, 21, 1, 1});
    QTRY_COMPARE(w->geometry(), centredClient(w, asked, {1, 21, 1, 1}));
    frames.decorate(w, {0, 37, 0, 0});
    QTRY_COMPARE(w->geometry(), centredClient(w, asked, {0, 37, 0, 0}));
}

void FramesTest::impossibleFrameIgnored_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::newRow("a negative side") << QMargins(0, -30, 0, 0);
    QTest::newRow("wider than half the screen") << QMargins(300, 20, 300, 0);
    QTest::newRow("taller than half the screen") << QMargins(0, 65536, 0, 0);
}

void FramesTest::impossibleFrameIgnored()
{
    QFETCH(QMargins, frame);
    PageWindow *w = showWindow();
    QVERIFY(w);
    frames.decorate(w, {0, 37, 0, 0});
    QTRY_COMPARE(w->geometry(), centredClient(w, asked, {0, 37, 0, 0}));

    frames.decorate(w, frame);
    QTest::qWait(50);
    QCOMPARE(w->geometry(), centredClient(w, asked, {0, 37, 0, 0}));
}

// The client would be smaller than the page: it keeps the page's size, and
// the window, larger than asked, is centred as it is.
void FramesTest::hugeFrameKeepsTheLesson()
{
    const QSize page(560, 360);
    PageWindow *w = showWindow(page);
    QVERIFY(w);
    const QMargins frame(40, 80, 40, 40);
    frames.decorate(w, frame);
    const QSize client(qMax(page.width(), asked.width() - 80),
                       qMax(page.height(), asked.height() - 120));
    QTRY_COMPARE(w->geometry(), centredClient(w, client.grownBy(frame), frame));
    QCOMPARE(w->size(), QSize(560, 360));
}

// Size and place go to the window system together: no half-way size is ever
// seen, which a late reply could otherwise bring back.
void FramesTest::sizeAndPlaceInOneRequest()
{
    PageWindow *w = showWindow();
    QVERIFY(w);
    frames.decorate(w, {0, 37, 0, 0});
    QTRY_COMPARE(w->geometry(), centredClient(w, asked, {0, 37, 0, 0}));

    QList<QSize> sizes;
    struct Recorder : QObject {
        QList<QSize> *sizes;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Resize)
                sizes->append(static_cast<QResizeEvent *>(e)->size());
            return false;
        }
    } recorder;
    recorder.sizes = &sizes;
    w->installEventFilter(&recorder);
    const QSize larger(700, 500);
    w->setOuterSize(larger);
    w->recentre();
    QTRY_COMPARE(w->geometry(), centredClient(w, larger, {0, 37, 0, 0}));
    QTest::qWait(20);
    QCOMPARE(sizes, QList<QSize>{QSize(700, 463)});
}

DRIVER_TEST_MAIN(FramesTest)
#include "tst_frames.moc"
