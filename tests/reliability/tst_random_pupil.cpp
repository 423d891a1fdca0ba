// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random pupil over every window of the program: clicks, hovering,
// typing and pasting anything, drop-down picks, ticks, drags of words onto
// anything, keys, title-bar closes and reopening from the menu, with every
// box dismissed one way or another. After each action the rules that must
// always hold are checked; a broken rule, a crash or a hang is reported with
// the seed and the number of actions that reproduce it.
//
// CI plays a few short runs. Longer ones are set by the environment:
//   PUPIL_SEEDS=1-8 PUPIL_ACTIONS=125000   seeds (a range or a list) and actions per seed
//   PUPIL_WARMUP=40000                     actions after which memory must stay flat
//   PUPIL_MEMORY_SLACK_MB=8                how much it may still grow after that
//   PUPIL_SESSION=20000                    actions before the program is started again
//   PUPIL_TRACE=1                          print every action as it is played

#include "Driver.h"
#include "MainMenu.h"
#include "ProcessMemory.h"
#include "RandomPupil.h"
#include "Rules.h"
#include "TestMain.h"
#include "WindowSet.h"
#include "controls/Look.h"
#include "controls/Picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// What the pupil is doing right now, kept where a crash handler or the hang
// watchdog can print it without allocating.
struct Progress {
    std::atomic<quint64> seed{0};
    std::atomic<quint64> action{0};    // 1-based: the prefix that got this far
    std::atomic<qint64> startedMs{-1}; // of the action under way; -1 between actions
    char line[1024] = {};
};
Progress progress;
QElapsedTimer sinceStart;

void printWhere()
{
    char text[1400];
    const int n =
            std::snprintf(text, sizeof text,
                          "\nrandom pupil: stopped in action %llu of seed %llu: %s\n"
                          "  the first %llu actions of seed %llu reproduce it:\n"
                          "  PUPIL_SEEDS=%llu PUPIL_ACTIONS=%llu\n",
                          static_cast<unsigned long long>(progress.action.load()),
                          static_cast<unsigned long long>(progress.seed.load()), progress.line,
                          static_cast<unsigned long long>(progress.action.load()),
                          static_cast<unsigned long long>(progress.seed.load()),
                          static_cast<unsigned long long>(progress.seed.load()),
                          static_cast<unsigned long long>(progress.action.load()));
    if (n > 0 && std::fwrite(text, 1, size_t(qMin<int>(n, sizeof text - 1)), stderr)) {
        std::fflush(stderr);
    }
}

extern "C" void onFatalSignal(int signal)
{
    printWhere();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// An action still running after this long is a hang, not a slow step.
constexpr qint64 hangMs = 60000;

void watchForHangs()
{
    static std::thread watchdog([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const qint64 started = progress.startedMs.load();
            if (started >= 0 && sinceStart.elapsed() - started > hangMs) {
                std::fputs("\nrandom pupil: an action has hung for a minute", stderr);
                printWhere();
                std::abort();
            }
        }
    });
    watchdog.detach();
}

QString megabytes(qint64 kb)
{
    return QString::number(double(kb) / 1024.0, 'f', 1) + u" MB"_s;
}

QList<quint64> seedsFrom(const QByteArray &text)
{
    QList<quint64> seeds;
    for (const QByteArray &part : text.split(',')) {
        const QList<QByteArray> range = part.trimmed().split('-');
        const quint64 first = range.first().toULongLong();
        const quint64 last = range.size() > 1 ? range.last().toULongLong() : first;
        for (quint64 s = first; s <= last; ++s)
            seeds.append(s);
    }
    return seeds;
}

qint64 setting(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// The program started afresh, with a catcher for its boxes.
struct Program {
    WindowSet windows;
    driver::BoxCatcher boxes;
    Rules rules{windows.mainMenu()};

    Program()
    {
        windows.start();
        QVERIFY(QTest::qWaitForWindowExposed(windows.mainMenu()));
    }
};

struct Outcome {
    quint64 played = 0;   // actions played, the failing one included
    QStringList broken;   // the rules the last action broke
    QStringList recent;   // the last actions, oldest first
    int sessions = 0;     // times the program was started
    int finished[9] = {}; // in how many of them each topic was ticked
};

// Plays `actions` actions of `seed` from the program's start, stopping at the first
// broken rule. `onAction` is told the number of each action played.
Outcome play(quint64 seed, quint64 actions, const std::function<void(quint64)> &onAction = {})
{
    constexpr qsizetype recentKept = 25;
    // Now and then the pupil ends the program and starts it again, so that a
    // long run works through the lessons many times over.
    const quint64 session = quint64(qMax<qint64>(1, setting("PUPIL_SESSION", 20000)));
    Outcome outcome;
    std::unique_ptr<Program> program;
    std::unique_ptr<RandomPupil> pupil;
    pupil::Action current;
    auto noteFinishedTopics = [&] {
        MainMenu *menu = program->windows.mainMenu();
        for (int topic = 1; topic <= 9; ++topic)
            outcome.finished[topic - 1] += menu->topicTick(topic)->isVisibleTo(menu) ? 1 : 0;
    };

    progress.seed = seed;
    const bool tracing = qEnvironmentVariableIntValue("PUPIL_TRACE") != 0;
    for (quint64 i = 1; i <= actions; ++i) {
        if (i % session == 1 || session == 1) {
            if (program)
                noteFinishedTopics();
            program.reset(); // the old windows go before the new ones come
            program = std::make_unique<Program>();
            if (!pupil)
                pupil = std::make_unique<RandomPupil>(program->windows.mainMenu(), seed);
            pupil->restartedWith(program->windows.mainMenu());
            program->boxes.setWhileOpen([&, rules = &program->rules](QMessageBox &box) {
                rules->boxOpened(box);
                return current.dismissal;
            });
            ++outcome.sessions;
            if (outcome.sessions > 1)
                qInfo().noquote() << u"seed %1: the program started again after %2 actions, "
                                     "peak memory %3"_s.arg(seed)
                                             .arg(i - 1)
                                             .arg(megabytes(lesson::processMemory().peakKiB));
        }
        current = pupil->next();
        const QString described = current.toString();
        const QByteArray line = described.toUtf8();
        std::snprintf(progress.line, sizeof progress.line, "%s", line.constData());
        progress.action = i;
        outcome.recent.append(u"%1. "_s.arg(i) + described);
        if (tracing)
            qInfo().noquote() << outcome.recent.last();
        if (outcome.recent.size() > recentKept)
            outcome.recent.removeFirst();

        program->rules.before();
        QElapsedTimer took;
        took.start();
        progress.startedMs = sinceStart.elapsed();
        RandomPupil::perform(current);
        progress.startedMs = -1;
        const qint64 milliseconds = took.elapsed();
        RandomPupil::pause();
        outcome.played = i;
        outcome.broken = program->rules.after(current, milliseconds);
        if (onAction)
            onAction(i);
        if (!outcome.broken.isEmpty())
            break;
    }
    noteFinishedTopics();
    return outcome;
}

} // namespace

class RandomPupilTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        sinceStart.start();
        for (int s : {SIGSEGV, SIGFPE, SIGILL, SIGABRT})
            std::signal(s, onFatalSignal);
#ifdef SIGBUS // POSIX's own; Windows has none
        std::signal(SIGBUS, onFatalSignal);
#endif
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(printWhere);
#endif
        watchForHangs();
        // Two runs of the program: every window built and worked through, and
        // the program started again once.
        m_warmUp = setting("PUPIL_WARMUP", 40000);
        m_atStart = lesson::processMemory();
    }

    void noRuleBroken_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<quint64>("actions");
        const QByteArray seeds = qgetenv("PUPIL_SEEDS");
        const quint64 actions = quint64(setting("PUPIL_ACTIONS", 3000));
        for (quint64 seed : seedsFrom(seeds.isEmpty() ? "1-3" : seeds))
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed << actions;
    }

    void noRuleBroken()
    {
        QFETCH(quint64, seed);
        QFETCH(quint64, actions);

        const Outcome outcome = play(seed, actions, [this](quint64) {
            if (++m_played == quint64(m_warmUp))
                m_afterWarmUp = lesson::processMemory();
        });
        QStringList finished;
        for (int topic = 1; topic <= 9; ++topic) {
            if (outcome.finished[topic - 1])
                finished << u"%1 (%2)"_s.arg(topic).arg(outcome.finished[topic - 1]);
        }
        qInfo().noquote() << u"seed %1: %2 actions in %3 runs of the program; topics finished "
                             "(in how many runs): %4"_s.arg(seed)
                                     .arg(outcome.played)
                                     .arg(outcome.sessions)
                                     .arg(finished.isEmpty() ? u"none"_s : finished.join(u", "));
        if (outcome.broken.isEmpty())
            return;

        // The first broken rule ends the run, so no shorter prefix of this
        // seed breaks one: play the prefix again in a fresh program to be sure.
        const Outcome again = play(seed, outcome.played);
        const bool reproduced = !again.broken.isEmpty() && again.played == outcome.played;
        QFAIL(qPrintable(u"seed %1 broke a rule in action %2:\n  %3\n"
                         "the first %2 actions of seed %1 (PUPIL_SEEDS=%1 PUPIL_ACTIONS=%2) %4; "
                         "the last of them:\n  %5"_s.arg(seed)
                                 .arg(outcome.played)
                                 .arg(outcome.broken.join(u"\n  "_s),
                                      reproduced ? u"reproduce it in a fresh program"_s
                                                 : u"did not reproduce it in a fresh program"_s,
                                      outcome.recent.join(u"\n  "_s))));
    }

    void cleanupTestCase()
    {
        const lesson::ProcessMemory atEnd = lesson::processMemory();
        qInfo().noquote()
                << u"actions: %1; peak memory at start %2, after %3 actions of warm-up %4, "
                   "at the end %5 (resident now %6)"_s.arg(
                           QString::number(m_played), megabytes(m_atStart.peakKiB),
                           QString::number(m_warmUp),
                           m_afterWarmUp.peakKiB ? megabytes(m_afterWarmUp.peakKiB)
                                                 : u"(not reached)"_s,
                           megabytes(atEnd.peakKiB), megabytes(atEnd.residentKiB));
        // Windows, controls and pictures are built once: after the warm-up a
        // pupil's work must not make the program grow. The sanitizer's
        // allocator holds freed blocks back from reuse, so its figures are
        // reported, and judged only without it.
#if defined(__SANITIZE_ADDRESS__)
        constexpr bool judged = false;
#else
        constexpr bool judged = true;
#endif
        if (judged && m_afterWarmUp.peakKiB) {
            const qint64 slackKb = setting("PUPIL_MEMORY_SLACK_MB", 8) * 1024;
            QVERIFY2(atEnd.peakKiB - m_afterWarmUp.peakKiB <= slackKb,
                     qPrintable(u"memory grew by %1 after the warm-up"_s.arg(
                             megabytes(atEnd.peakKiB - m_afterWarmUp.peakKiB))));
        }
    }

private:
    qint64 m_warmUp = 0;
    quint64 m_played = 0;
    lesson::ProcessMemory m_atStart;
    lesson::ProcessMemory m_afterWarmUp;
};

DRIVER_TEST_MAIN(RandomPupilTest)
#include "tst_random_pupil.moc"
