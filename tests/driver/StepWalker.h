// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallSite.h"

#include <QTest>
#include <QtGlobal>

#include <functional>

namespace driver {

// Where a pupil stands in a lesson whose steps come one after another: `Step`
// is an enumeration in lesson order, each step pending until the one before
// it is passed, and `take` does one step the lesson's own way. A walk stops
// at the first step that fails the test; the failure stands at the line of
// the step that failed, and the walk notes the caller's line beside it.
template <typename Step>
class StepWalker
{
public:
    using Take = std::function<void(Step)>;

    explicit StepWalker(Take take, Step first = Step{}) : m_take(std::move(take)), m_next(first) {}

    // Takes every step from the pending one up to `step`, not `step` itself.
    void walkTo(Step step, CallSite caller = CallSite::current())
    {
        while (m_next < step && !QTest::currentTestFailed()) {
            const Step taken = m_next;
            pass(taken);
            if (QTest::currentTestFailed())
                qWarning("The walk to step %d from %s:%d stopped at step %d", int(step),
                         caller.file, caller.line, int(taken));
        }
    }

    // Takes `step` (the steps before it being passed); the one after it is
    // pending then, unless the step itself says otherwise (resumeAt).
    void pass(Step step)
    {
        m_next = Step(int(step) + 1);
        m_take(step);
    }

    // The pupil has moved on by hand (an answer of their own, a "Нет" that
    // goes back in the lesson): `step` is the one pending now.
    void resumeAt(Step step) { m_next = step; }

private:
    Take m_take;
    Step m_next;
};

} // namespace driver
