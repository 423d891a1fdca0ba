// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class QWidget;

// Whether a page's shown controls keep apart: each lies inside the page, and
// none covers another but the pairs laid over each other on purpose (a word
// over its sentence, a result on its picture). Returns what is wrong, if
// anything, one line per fault.
QStringList layoutFaults(const QWidget *page, const QList<std::pair<QString, QString>> &overlaid);
