// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

namespace fullshort {

// Panel7, the last page: a relative adjective has no short form (the only
// right answer is to write nothing), possessive ones have it, and short
// adjectives never end in a soft sign after a sibilant; the words without it
// are ticked, the two nouns among them picked out and named. Its final OK
// button ends the topic.
class SoftSignPage : public lesson::Page
{
    Q_OBJECT

public:
    explicit SoftSignPage(QWidget *window);

    QWidget *firstControl() const override { return m_firstButton; }

protected:
    void build() override;

private:
    QWidget *m_firstButton = nullptr; // where the pupil starts
};

} // namespace fullshort
