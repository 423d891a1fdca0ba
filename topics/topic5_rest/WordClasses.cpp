// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordClasses.h"

#include "controls/Look.h"

namespace rest {

// Holds the three adjective classes in one constant table and finds a row by its code, returning a
// reference into the table instead of a copy.
const WordClass wordClasses[3] = {
        {u"k", "Image1", u"basket.png", "Label16", "sButton1", u"качественные",
         lesson::look::fuchsia, QColor(0xFF, 0xDD, 0xFF)},
        {u"o", "Image2", u"dark_pot.png", "Label17", "sButton2", u"относительные",
         lesson::look::green, QColor(0xBF, 0xFE, 0xBC)},
        {u"p", "Image3", u"clay_pot.png", "Label18", "sButton3", u"притяжательные",
         QColor(0x00, 0x00, 0xFF), QColor(0xC6, 0xD6, 0xFF)},
};

const WordClass &wordClass(QStringView code)
{
    for (const WordClass &c : wordClasses) {
        if (c.code == code)
            return c;
    }
    // Reaching this is undefined behaviour, so callers must pass "k", "o" or "p" exactly.
    Q_UNREACHABLE();
}

} // namespace rest
