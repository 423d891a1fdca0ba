// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallSite.h"

#include <QByteArray>
#include <QList>

class QWidget;

namespace driver {

// What the pupil should see once a step of a lesson is passed: the controls
// on screen, those not, and the control holding the focus (nullptr where the
// focus is not the step's concern).
template <typename Step>
struct AfterStep {
    Step step;
    QList<const char *> shown;
    QList<const char *> hidden;
    const char *focused = nullptr;
};

// Fails the running test at the caller's line unless every control of
// `window` named in `shown` is on screen and none named in `hidden` is (one
// on a page not built yet is not). The failure names each control that is
// not as expected, after `where` (the moment of the lesson, as "after step 4").
void expectShown(const QWidget *window, const QList<const char *> &shown,
                 const QList<const char *> &hidden, const QByteArray &where,
                 CallSite caller = CallSite::current());

} // namespace driver
