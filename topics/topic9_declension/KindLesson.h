// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeclensionTable.h"
#include "LessonPage.h"

#include <optional>

namespace lesson {
class OkButton;
}

namespace declension {

// The band of rule at the top of a page: white text on its colour, two lines.
struct RuleBand {
    const char *name;
    QString text;
    QColor background;
};

// A kind of declension of qualitative and relative adjectives: four words
// declined in four tables laid out two by two, then the closing line and OK.
struct KindData {
    const char *page;
    int pageWidth;
    std::optional<RuleBand> band;   // grows to its full height whenever the page opens
    const char *question = nullptr; // a question with "Да" before the first table
    QString questionText;
    const char *questionYes = nullptr;
    TableStyle style;
    std::array<DeclensionTableData, 4> tables;
    const char *closingLine;
    QString closingText;
    const char *ok;
};

class KindLesson : public LessonPage
{
    Q_OBJECT

public:
    KindLesson(QWidget *window, const KindData &data);

protected:
    void build() override;
    void opened() override;

private:
    const KindData &m_data;
    lesson::OkButton *m_ok;
    QWidget *m_band = nullptr;
};

// The three kinds, as the hub lists them.
const KindData &softKind();
const KindData &hardKind();
const KindData &sibilantKind();

} // namespace declension
