#pragma once

#include "LessonWindow.h"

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

    void button1Right();
    void button1Wrong();
    void button2Click();
    void classButtonClick(QStringView code);
    void button3Click();

    void showLine(const QString &text);

    QList<lesson::DragWord *> m_words;
    QList<lesson::CategoryPicture *> m_pictures;
    QList<QAbstractButton *> m_classButtons;
    QLabel *m_label19 = nullptr;
    QAbstractButton *m_button1 = nullptr;
    QAbstractButton *m_button2 = nullptr;
    QAbstractButton *m_button3 = nullptr;
    QAbstractButton *m_bitBtn1 = nullptr;
};
