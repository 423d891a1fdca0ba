// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and reaction benchmark. Runs the program's start in child
// processes, alternating with a bare Qt window of the same size, and reports:
// time from process start to the first paint of the main menu against the
// bare window (and their ratio), peak memory of both at that moment, and the
// time to show each topic window, the first time and again later.
//
//   startup_bench [rounds]        (default 7; uses the current Qt platform)

#include "MainMenu.h"
#include "ProcessMemory.h"
#include "ProgramSetUp.h"
#include "WindowSet.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

qint64 peakMemoryKiB()
{
    return lesson::processMemory().peakKiB;
}

// Calls `then` once, right after the first paint of `widget` or of anything
// inside its window has finished (an opaque page may cover the window itself).
void afterFirstPaint(QWidget *widget, std::function<void()> then)
{
    struct Watcher : QObject {
        QWidget *window;
        std::function<void()> then;
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && then && receiver->isWidgetType() &&
                static_cast<QWidget *>(receiver)->window() == window) {
                QTimer::singleShot(0, window, std::exchange(then, {}));
                deleteLater();
            }
            return false;
        }
    };
    auto *watcher = new Watcher;
    watcher->window = widget->window();
    watcher->then = std::move(then);
    qApp->installEventFilter(watcher);
}

// Flushed at once because the parent takes the time when a line arrives; output to a pipe would
// otherwise sit in the buffer.
void report(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// Child: a bare window of the menu's size; with `withText`, showing one line
// of text, which is what makes the toolkit load its font database.
int runBare(QApplication &app, bool withText)
{
    QWidget window;
    window.resize(649, 516);
    if (withText)
        new QLabel(u"Имя прилагательное"_s, &window);
    // Set up before show(), so that the first paint cannot be missed.
    afterFirstPaint(&window, [] {
        report(u"painted %1"_s.arg(peakMemoryKiB()));
        QCoreApplication::quit();
    });
    window.show();
    return app.exec();
}

// Waits until `window` has painted after being shown by `open`; milliseconds.
double timeShowing(QWidget *window, const std::function<void()> &open)
{
    QElapsedTimer timer;
    bool painted = false;
    afterFirstPaint(window, [&] { painted = true; });
    timer.start();
    open();
    // Runs events here until the paint callback sets the flag. After five seconds it gives up, and
    // the result is then about 5000 ms.
    while (!painted && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return timer.nsecsElapsed() / 1e6;
}

// Child: the program's own start, then every topic window opened twice.
int runProgram(QApplication &app)
{
    setUpProgram(app);
    WindowSet windows;
    afterFirstPaint(windows.mainMenu(), [&windows] {
        report(u"painted %1"_s.arg(peakMemoryKiB()));

        qint64 pictureBytes = 0;
        for (const QString &name : {u"menu_boy.png"_s, u"tick.jpg"_s, u"app_icon.png"_s}) {
            const QPixmap p = lesson::Picture::load(name);
            pictureBytes += qint64(p.width()) * p.height() * p.depth() / 8;
        }
        report(u"pictures %1"_s.arg(pictureBytes / 1024));

        for (int topic = 1; topic <= 9; ++topic) {
            lesson::LessonWindow *window = windows.topicWindow(topic);
            lesson::SkinButton *button = windows.mainMenu()->topicButton(topic);
            const double first = timeShowing(window, [button] { button->click(); });
            window->hide();
            const double again = timeShowing(window, [button] { button->click(); });
            window->hide();
            report(u"topic %1 %2 %3"_s.arg(topic).arg(first, 0, 'f', 2).arg(again, 0, 'f', 2));
        }
        report(u"memory %1"_s.arg(peakMemoryKiB()));
        QCoreApplication::quit();
    });
    windows.start();
    return app.exec();
}

// What one child process reported. The two figures stay 0 if no "painted" line was read.
struct Run {
    double startMs = 0;
    long paintKiB = 0;
    QStringList lines;
};

// Starts this same executable again as a child, so each measurement begins in a fresh process with
// its own memory peak.
Run runChild(const QString &self, const QString &mode)
{
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    Run run;
    // The parent runs no event loop; this is called from inside waitForFinished() as output comes
    // in. canReadLine() leaves an unfinished line until the rest has arrived.
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] {
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line.startsWith(u"painted "_s)) {
                // The clock started just before the launch, so this includes creating the process
                // and passing the line through the pipe.
                run.startMs = timer.nsecsElapsed() / 1e6;
                // Skips the 8 characters of "painted ": "painted 51200" gives 51200.
                run.paintKiB = line.mid(8).toLong();
            }
            run.lines << line;
        }
    });
    timer.start();
    child.start(self, {u"--child"_s, mode});
    child.waitForFinished(60000);
    // Collects complete lines still in the buffer once the wait has ended.
    while (child.canReadLine())
        run.lines << QString::fromUtf8(child.readLine()).trimmed();
    return run;
}

// Sorts its own copy, so the caller's list keeps its order. An even count gives the upper of the
// two middle values: 3, 5, 9, 11 gives 9. An empty list gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    // Tested before any application object exists: a child needs a QApplication for its widgets,
    // while the parent does with a QCoreApplication and opens no window.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        if (qstrcmp(argv[2], "menu") == 0)
            return runProgram(app);
        return runBare(app, qstrcmp(argv[2], "text") == 0);
    }

    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to one round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString self = QCoreApplication::applicationFilePath();

    QList<double> bareMs, textMs, menuMs, bareKiB, textKiB, menuKiB, afterAllKiB;
    QList<QList<double>> firstShow(9), laterShow(9);
    long pictureKiB = 0;
    runChild(self, u"bare"_s); // warm the caches once
    runChild(self, u"menu"_s);
    for (int round = 0; round < rounds; ++round) {
        // The three kinds take turns within a round, so a slow change in the machine's load falls
        // on all of them alike.
        const Run bare = runChild(self, u"bare"_s);
        const Run menu = runChild(self, u"menu"_s);
        const Run text = runChild(self, u"text"_s);
        textMs << text.startMs;
        textKiB << text.paintKiB;
        bareMs << bare.startMs;
        menuMs << menu.startMs;
        bareKiB << bare.paintKiB;
        menuKiB << menu.paintKiB;
        for (const QString &line : menu.lines) {
            const QStringList f = line.split(u' ');
            if (f.first() == u"topic"_s && f.size() == 4) {
                // Topic 1 goes to index 0 and topic 9 to index 8; each round adds one value to
                // each list.
                firstShow[f[1].toInt() - 1] << f[2].toDouble();
                laterShow[f[1].toInt() - 1] << f[3].toDouble();
            } else if (f.first() == u"memory"_s) {
                afterAllKiB << f[1].toDouble();
            } else if (f.first() == u"pictures"_s) {
                // Overwritten each round, so the last value read stands; it is not a median.
                pictureKiB = f[1].toLong();
            }
        }
    }

    QTextStream out(stdout);
    out << "platform: " << qEnvironmentVariable("QT_QPA_PLATFORM", u"default"_s)
        << ", rounds: " << rounds << " (medians)\n";
    // The ratio is taken between the two medians, not as a median of each round's ratio: 150 ms
    // against 100 ms gives 1.50.
    out << u"start to first paint: bare window %1 ms, main menu %2 ms, ratio %3\n"_s
                    .arg(median(bareMs), 0, 'f', 1)
                    .arg(median(menuMs), 0, 'f', 1)
                    .arg(median(menuMs) / median(bareMs), 0, 'f', 2);
    out << u"start to first paint of a bare window with one label: %1 ms (the menu against it: %2)\n"_s
                    .arg(median(textMs), 0, 'f', 1)
                    .arg(median(menuMs) / median(textMs), 0, 'f', 2);
    // The last figure takes the pictures off the menu's memory before dividing: 60000 KiB less
    // 2000, against 40000, gives 1.45.
    out << u"peak memory at first paint: bare window %1 KiB, main menu %2 KiB, ratio %3; "
           "decoded menu pictures %4 KiB; ratio less the pictures %5\n"_s
                    .arg(median(bareKiB), 0, 'f', 0)
                    .arg(median(menuKiB), 0, 'f', 0)
                    .arg(median(menuKiB) / median(bareKiB), 0, 'f', 2)
                    .arg(pictureKiB)
                    .arg((median(menuKiB) - pictureKiB) / median(bareKiB), 0, 'f', 2);
    out << u"peak memory at first paint of the bare window with one label: %1 KiB (the menu against it: %2)\n"_s
                    .arg(median(textKiB), 0, 'f', 0)
                    .arg(median(menuKiB) / median(textKiB), 0, 'f', 2);
    out << u"peak memory after opening every topic window: %1 KiB\n"_s.arg(median(afterAllKiB), 0,
                                                                           'f', 0);
    out << "time to show each topic window (ms): topic, first opening, later opening\n";
    for (int topic = 0; topic < 9; ++topic)
        out << u"  %1  %2  %3\n"_s.arg(topic + 1)
                        .arg(median(firstShow[topic]), 6, 'f', 2)
                        .arg(median(laterShow[topic]), 6, 'f', 2);
    return 0;
}
