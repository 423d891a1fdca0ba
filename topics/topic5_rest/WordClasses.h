// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QStringView>

namespace rest {

// A class of adjectives by meaning, as the rest page shows it: its picture
// with the class name under it, its review button and its highlight colour.
struct WordClass {
    QStringView code;
    const char *picture;
    QStringView resource;
    const char *nameLabel;
    const char *button;
    QStringView name;
    QColor colour;
    QColor highlight;
};

// Qualitative, relative and possessive, top to bottom.
extern const WordClass wordClasses[3];

const WordClass &wordClass(QStringView code);

} // namespace rest
