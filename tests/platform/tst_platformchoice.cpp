// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which windowing platform the program asks for in the sessions it meets:
// X11 under Wayland where an X server is offered, the user's own choice kept.

#include "PlatformChoice.h"

#include <QProcessEnvironment>
#include <QTest>

using namespace Qt::StringLiterals;

// Hands preferredPlatform() made-up environments and compares the platform list it returns. Each
// row holds the values of four variables and the expected answer; choice() builds an environment
// from them and makes a single call. That environment starts empty, so the session the tests run
// in has no influence. No application object is created, as the function needs nothing but the
// environment.
class PlatformChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // X11 comes first when three things hold: the session type or WAYLAND_DISPLAY points to
    // Wayland, DISPLAY names an X server, and the user has chosen no platform. The rows take these
    // away one at a time; either sign of Wayland is enough alone.
    void choice_data()
    {
        // A null string leaves the variable unset; an empty one sets it empty.
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("userPlatform");
        QTest::addColumn<QByteArray>("expected");

        const QString unset;
        // An empty result means no preference, which leaves the choice to Qt.
        const QByteArray qtDecides;
        // Qt tries the platforms of such a list from left to right, so Wayland remains as the
        // fallback when the X11 plugin cannot start.
        const QByteArray x11First = "xcb;wayland";

        QTest::newRow("X11 session") << u"x11"_s << unset << u":0"_s << unset << qtDecides;
        QTest::newRow("Wayland session with XWayland")
                << u"wayland"_s << u"wayland-0"_s << u":0"_s << unset << x11First;
        QTest::newRow("Wayland session without X server")
                << u"wayland"_s << u"wayland-0"_s << unset << unset << qtDecides;
        QTest::newRow("Wayland session, DISPLAY empty")
                << u"wayland"_s << u"wayland-0"_s << u""_s << unset << qtDecides;
        QTest::newRow("Wayland compositor without session type")
                << unset << u"wayland-1"_s << u":1"_s << unset << x11First;
        QTest::newRow("Wayland session type without WAYLAND_DISPLAY")
                << u"wayland"_s << unset << u":0"_s << unset << x11First;
        QTest::newRow("user chose Wayland")
                << u"wayland"_s << u"wayland-0"_s << u":0"_s << u"wayland"_s << qtDecides;
        QTest::newRow("user chose offscreen")
                << u"wayland"_s << u"wayland-0"_s << u":0"_s << u"offscreen"_s << qtDecides;
        QTest::newRow("QT_QPA_PLATFORM empty chooses nothing")
                << u"wayland"_s << u"wayland-0"_s << u":0"_s << u""_s << x11First;
        QTest::newRow("text console") << u"tty"_s << unset << unset << unset << qtDecides;
        QTest::newRow("nothing set") << unset << unset << unset << unset << qtDecides;
    }

    void choice()
    {
        QFETCH(QString, sessionType);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, display);
        QFETCH(QString, userPlatform);
        QFETCH(QByteArray, expected);

        QProcessEnvironment environment;
        // Leaving a null value out keeps "not set" apart from "set to nothing", a difference the
        // rows rely on.
        const auto setIfGiven = [&environment](const QString &name, const QString &value) {
            if (!value.isNull())
                environment.insert(name, value);
        };
        setIfGiven(u"XDG_SESSION_TYPE"_s, sessionType);
        setIfGiven(u"WAYLAND_DISPLAY"_s, waylandDisplay);
        setIfGiven(u"DISPLAY"_s, display);
        setIfGiven(u"QT_QPA_PLATFORM"_s, userPlatform);

        QCOMPARE(platform::preferredPlatform(environment), expected);
    }
};

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "tst_platformchoice.moc"
