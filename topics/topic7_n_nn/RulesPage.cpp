// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pages.h"

#include "Layout.h"
#include "RulesBlocks.h"
#include "steps/BuiltPage.h"
#include "steps/Effects.h"
#include "steps/Reveal.h"

#include <QPushButton>

using namespace lesson;
using namespace nn;

namespace {

// The second block opens with the window grown; the blocks go once the
// window has opened the short forms.
void buildRulesPage(Page *page)
{
    const OneNBlock oneN = layOneNBlock(page);
    const TwoNBlock twoN = layTwoNBlock(page, oneN.block->geometry().bottom() + 10, oneN.teasing);

    reveal(oneN.done, [=] {
        twoN.line->show();
        open(twoN.block, Opening::Inside, page, grownWindow);
        hideWithoutPassingFocus({oneN.done});
    });
    reveal(twoN.done, [=] {
        Q_EMIT page->finished();
        // The rules are left behind for good: nothing on them is reached
        // again, not even with the Tab key.
        lesson::hide({twoN.done, oneN.block, twoN.line, twoN.block});
    });
}

} // namespace

Page *nn::makeRulesPage(QWidget *window)
{
    // Short until the second block is reached.
    return new BuiltPage(
            window, "Panel1", buildRulesPage, {13, 8, backdropWidth, shortHeight},
            {.background = look::maroon, .outer = Bevel::Lowered, .inner = Bevel::None});
}
