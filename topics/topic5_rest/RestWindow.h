// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

#include <QList>

class QAbstractButton;
class QLabel;

namespace lesson {
class CategoryPicture;
class DragWord;
} // namespace lesson

// Form5: the rest page. The pupil drags the adjectives of a comic story onto
// the pictures of their classes and checks; a right sorting may be reviewed
// class by class, and every word is then coloured by its class.
class RestWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    RestWindow();

protected:
    void buildForm() override;

private:
    void buildPictures(QWidget *page);
    void buildButtons(QWidget *page, int row);
    void buildSteps();

    // The check: every word on its class's picture, or not.
    void sortedRight();
    void sortedWrong();
    // "Да": the words reviewed class by class with the class buttons.
    void reviewByClass();
    void highlightClass(QStringView code);
    // "Нет", later "Дальше": every word in its class's colour, then OK.
    void colourEveryWord();

    void showLine(const QString &text);

    QList<lesson::DragWord *> m_words;
    QList<lesson::CategoryPicture *> m_pictures;
    QList<QAbstractButton *> m_classButtons;
    QLabel *m_messageLine = nullptr;
    QAbstractButton *m_sortCheck = nullptr;
    QAbstractButton *m_reviewOffer = nullptr;
    QAbstractButton *m_declineOrNext = nullptr;
    QAbstractButton *m_okButton = nullptr;
};
