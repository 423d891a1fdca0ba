// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Engine.h"

#include <QApplication>
#include <QTest>

// QTEST_MAIN for the program's tests: the application is set up as the
// program sets itself up (lesson::setUp: the look, what screen readers are
// given, the focus kept on a visible control) before the test object is
// made, so that every test meets the lessons as a pupil does.
#define DRIVER_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        lesson::setUp(app);                                                                        \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
