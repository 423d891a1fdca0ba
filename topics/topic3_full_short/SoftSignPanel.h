#pragma once

class QAbstractButton;
class QWidget;

namespace fullshort {

// Panel7, the last page: a relative adjective has no short form (the only
// right answer is to write nothing), possessive ones have it, and short
// adjectives never end in a soft sign after a sibilant; the words without it
// are ticked, the two nouns among them picked out and named. Built hidden;
// it ends with the topic's final OK button.
struct SoftSignPanel {
    QWidget *panel;
    QWidget *firstButton; // where the pupil starts
    QAbstractButton *finalButton;
};

SoftSignPanel buildSoftSignPanel(QWidget *window);

} // namespace fullshort
