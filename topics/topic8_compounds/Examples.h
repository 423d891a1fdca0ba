// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// The texts the pages share.
namespace compounds {

// The question before each method's examples, and what it becomes once answered.
inline constexpr QStringView examplesQuestion = u"К примерам обратимся?";
inline constexpr QStringView toTheExamples = u"Обратимся к примерам.";

// The three ways of writing that every list of the test offers.
inline constexpr QStringView together = u"слитно";
inline constexpr QStringView apart = u"раздельно";
inline constexpr QStringView hyphenated = u"через дефис";

} // namespace compounds
