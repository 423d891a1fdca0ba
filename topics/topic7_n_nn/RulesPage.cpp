// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pages.h"

#include "Layout.h"
#include "RulesBlocks.h"
#include "steps/Effects.h"
#include "steps/Reveal.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace nn {

RulesPage::RulesPage(QWidget *window)
    : Page(window, "Panel1",
           {.background = look::maroon, .outer = Bevel::Lowered, .inner = Bevel::None})
{
    // Short until the second block is reached.
    setGeometry(13, 8, backdropWidth, shortHeight);
}

void RulesPage::build()
{

    const OneNBlock oneN = layOneNBlock(this);
    const TwoNBlock twoN = layTwoNBlock(this, oneN.block->geometry().bottom() + 10, oneN.teasing);

    reveal(oneN.done, [=, this] {
        twoN.line->show();
        open(twoN.block, Opening::Inside, this, grownWindow);
        hideWithoutPassingFocus({oneN.done});
    });
    reveal(twoN.done, [=, this] {
        Q_EMIT finished();
        // The rules are left behind for good: nothing on them is reached
        // again, not even with the Tab key.
        lesson::hide({twoN.done, oneN.block, twoN.line, twoN.block});
    });
}

} // namespace nn
