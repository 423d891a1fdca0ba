#pragma once

#include "Page.h"

// The four pages of the degrees-of-comparison window, each built the first
// time the pupil reaches it, hidden or covered steps and all.
namespace comparison {

// Panel1 on the window: the simple comparative.
Page buildSimpleComparativePage(QWidget *window);
// Panel3 on the window, over Panel1: the compound comparative.
Page buildCompoundComparativePage(QWidget *window);
// Panel5 inside Panel3: the superlative; its onward button opens the sorting.
Page buildSuperlativePage(QWidget *compoundPage);
// Panel7 on the window, over everything: the sorting of the forms; its onward
// button is the topic's final OK.
Page buildSortingPage(QWidget *window);

} // namespace comparison
