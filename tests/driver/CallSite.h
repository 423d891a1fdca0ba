// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QTest>

namespace driver {

// Where a test called a check from, so that a failure points at the test's
// own line. std::source_location would say the same, but clang 14 (which the
// static checks read the tests with) cannot build it with this libstdc++;
// the builtins it rests on work in both compilers.
struct CallSite {
    const char *file;
    int line;

    static constexpr CallSite current(const char *file = __builtin_FILE(),
                                      int line = __builtin_LINE())
    {
        return {file, line};
    }

    // Fails the running test here.
    void fail(const QByteArray &message) const { QTest::qFail(message.constData(), file, line); }
};

} // namespace driver
