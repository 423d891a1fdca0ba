// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// What a pupil types and pastes: ordinary words, near misses of the lesson's
// own answers and the awkward characters a keyboard, a clipboard or an input
// method can bring.
namespace pupil {

// A near miss of `answer`: one small slip of the kind that must be judged
// wrong (a blank added or lost, a capital, ё for е, a character dropped or
// doubled).
QString nearMiss(const QString &answer, QRandomGenerator &random);

// Something to type key by key: ordinary words, blanks only, ё/е swaps,
// emoji, combining marks, right-to-left and zero-width marks, control characters.
QString typed(QRandomGenerator &random);

// Something to paste: anything typed, or now and then a whole book.
QString pasted(QRandomGenerator &random);

// The longest paste: a hundred thousand characters.
QString book();

} // namespace pupil
