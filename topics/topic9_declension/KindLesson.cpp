// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KindLesson.h"

#include "controls/Controls.h"
#include "controls/OkButton.h"
#include "controls/Placement.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace declension {

namespace {

// Lays out a page from a KindData and chains its steps: an optional question opens the first
// table, each table's button opens the next, and the last one shows the closing line and OK, which
// finishes the page. The constructor makes only OK, since finishOn needs it there; build() creates
// the rest and opened() stretches the band.
constexpr int bandHeight = 26;
constexpr int openedBandHeight = 29; // a margin under its two lines
constexpr int margin = 10;

} // namespace

// Only a reference to data is kept, so it must outlive the page.
KindLesson::KindLesson(QWidget *window, const KindData &data)
    : LessonPage(window, data.page, data.pageWidth), m_data(data),
      m_ok(okButton(this, data.ok).hidden())
{
    finishOn(m_ok);
}

void KindLesson::build()
{
    const KindData &d = m_data;
    int top = 8;
    if (d.band) {
        QLabel *band = label(this, d.band->name, d.band->text)
                               .colour(Qt::white)
                               .background(d.band->background)
                               .at(4, 4);
        band->setAlignment(Qt::AlignCenter);
        band->resize(pageGeometry.width() - 8, bandHeight);
        m_band = band;
        // Reserves the opened height, not the initial 26, so the grown band stays clear of the
        // tables: 4 + 29 + 6 = 39.
        top = 4 + openedBandHeight + 6;
    }

    // With tables of 356 by 236, the right column starts at 10 + 356 + 8 = 374; under a band the
    // lower row starts at 39 + 236 + 4 = 279.
    const int right = margin + DeclensionTable::size.width() + 8;
    const int lower = top + DeclensionTable::size.height() + 4;
    const QPoint places[4] = {{margin, top}, {right, top}, {margin, lower}, {right, lower}};
    QList<DeclensionTable> tables;
    for (int i = 0; i < 4; ++i)
        tables.append(DeclensionTable(this, d.tables[i], d.style, places[i]));

    QLabel *closing = label(this, d.closingLine, d.closingText).font(13).colour(Qt::red).hidden();
    m_ok->move(pageGeometry.width() - margin - m_ok->width(), height() - margin - m_ok->height());
    closing->move(m_ok->x() - 16 - closing->width(),
                  m_ok->y() + (m_ok->height() - closing->height()) / 2);

    if (d.question) {
        QLabel *question =
                label(this, d.question, d.questionText).colour(Qt::red).at(margin, top + 4);
        QPushButton *yes = button(this, d.questionYes, u"Да"_s).replyTo(question);
        placeRightOf(yes, question);
        // The handlers capture copies of the tables, which hold just widget pointers, so the local
        // list may go when build() returns.
        reveal(yes, [question, yes, first = tables.first()] {
            first.reveal();
            lesson::hide({question, yes});
        });
    } else {
        tables.first().reveal();
    }
    for (int i = 0; i < 4; ++i) {
        QPushButton *next = tables[i].next();
        if (i < 3) {
            reveal(next, [next, following = tables[i + 1]] {
                following.reveal();
                next->hide();
            });
        } else {
            reveal(next, [next, closing, ok = m_ok] {
                lesson::show({closing, ok});
                next->hide();
            });
        }
    }
}

void KindLesson::opened()
{
    // Null for a kind without a band.
    if (m_band)
        m_band->resize(m_band->width(), openedBandHeight);
}

} // namespace declension
