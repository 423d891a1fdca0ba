// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DefinitionPage.h"
#include "RecapStep.h"
#include "steps/Page.h"

#include <QList>

namespace classes {

// What the three sub-lessons share, told once per sub-lesson: the lesson
// page, its teasing picture, the opening recap and the closing definition.
struct FrameRow {
    const char *page;
    QString caption;               // the window's while the sub-lesson is open
    const char *wrongPicture;      // a small frame in the page's top right corner
    const char *wrongPictureImage; // the teasing cartoon in it
    RecapNames recap;
    bool recapClearsOnWrong;
    DefinitionNames definitionNames;
    DefinitionTexts definition;
    bool definitionGiveUpClears;
};

// A sub-lesson of the window: its page, whose frame is built from its row
// and whose lesson in between each sub-lesson adds, both when the page is
// first shown, and the definition page that closes it.
class SubLesson : public lesson::Page
{
    Q_OBJECT

public:
    const QString &caption() const { return m_row.caption; }
    DefinitionPage *definition() const { return m_definition; }

Q_SIGNALS:
    // "Нет" or "Сдаюсь" of the recap: the pupil wants to look at topic 1 again.
    void reviewRequested();

protected:
    SubLesson(QWidget *window, const FrameRow &row);

    void build() override;
    // The sub-lesson's own part of the page, between the recap and the definition.
    virtual void buildLesson() = 0;

    // Accompanies every warning of the sub-lesson's own steps.
    QWidget *wrongPicture() const { return m_wrongPicture; }
    // The recap's "Дальше" opens the lesson: `opening` appears with the "Да"
    // that leads on.
    void openAfterRecap(const QList<QWidget *> &opening, QAbstractButton *yes) const;
    // The sub-lesson's last "Да": the lesson page makes way for the definition.
    void offerDefinition(QAbstractButton *yes);

private:
    const FrameRow &m_row;
    DefinitionPage *m_definition;
    QWidget *m_wrongPicture = nullptr;
    RecapStep m_recap{};
};

} // namespace classes
