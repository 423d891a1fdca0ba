// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainMenu.h"

#include "controls/Controls.h"
#include "window/WindowFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

constexpr QStringView boyPicture = u"menu_boy.png";

const QColor topicTint{0xDD, 0xFF, 0xFF};
const QColor closeTint{0xFF, 0xDF, 0xFF};

struct TopicEntry {
    const char *button;
    QStringView caption;
    int left, top, width;
    const char *tick;
    int tickLeft, tickTop;
};

// The component names do not follow the topic numbers; they are the names
// the lessons and tests use.
constexpr TopicEntry topicTable[9] = {
        {"sButton1", u"1. Понятие о прилагательном", 259, 24, 320, "Image1", 223, 14},
        {"sButton2", u"2. Разряды прилагательных по значению ", 259, 64, 320, "Image2", 223, 54},
        {"sButton3", u"3. Полные и краткие прилагательные", 259, 104, 320, "Image3", 223, 94},
        {"sButton4", u"4. Степени сравнения прилагательных", 259, 144, 320, "Image4", 223, 134},
        {"sButton5", u"5. Отдохни", 259, 184, 320, "Image9", 223, 177},
        {"sButton9", u"6. Правописание НЕ с прилагательными", 259, 224, 320, "Image10", 223, 214},
        {"sButton6", u"7. Правописание Н и НН в суффиксах прилагательных ", 79, 264, 500, "Image5",
         43, 254},
        {"sButton8", u"8. Словообразование прилагательных с помощью сложения основ", 79, 304, 500,
         "Image7", 43, 294},
        {"sButton7", u"9. Склонение прилагательных", 79, 344, 500, "Image6", 43, 334},
};

} // namespace

MainMenu::MainMenu()
{
    // Decoded on a worker while the menu is made, ready for its first paint.
    Picture::decodeAhead(boyPicture.toString());
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Имя прилагательное"_s);
    buildMenuBar();
    buildPanel();
    // Opens centred at its outer size, like the lesson windows.
    lesson::WindowFit *fit = lesson::WindowFit::of(this);
    fit->setOuterSize({649, 516});
    fit->recentre();
}

void MainMenu::buildMenuBar()
{
    // The credit lines are for reading only; choosing one does nothing.
    QMenu *contents = menuBar()->addMenu(u"Содержание"_s);
    for (const QString &line :
         {u"Теория и упражнения по школьной программе"_s, u"Для учащихся 5 - 6 классов"_s,
          u"Девять тем об имени прилагательном"_s, u"Рисунки выполнены для этой программы"_s})
        contents->addAction(line);
    QMenu *script = menuBar()->addMenu(u"Сценарий и программирование"_s);
    for (const QString &line :
         {u"Сценарий уроков: учитель русского языка"_s, u"Программирование: команда программы"_s})
        script->addAction(line);
}

void MainMenu::buildPanel()
{
    auto *central = new QWidget(this);
    central->setObjectName(u"Form1Client"_s);
    look::setBackground(central, look::maroon);
    setCentralWidget(central);

    LessonPanel *board = panel(central, "Panel1", look::infoTip).at(16, 18).size(609, 388);
    picture(board, "Image8", boyPicture.toString()).at(24, 33).size(185, 193);

    for (int i = 0; i < 9; ++i) {
        const TopicEntry &entry = topicTable[i];
        Topic &topic = m_topics[i];
        topic.button = skinButton(board, entry.button, entry.caption.toString(), topicTint)
                               .at(entry.left, entry.top)
                               .size(entry.width, 25);
        topic.tick = picture(board, entry.tick, u"tick.jpg"_s)
                             .at(entry.tickLeft, entry.tickTop)
                             .size(34, 35)
                             .hidden();
        // A finished topic's button is disabled and out of the tab chain; its
        // tick takes its place there, and says what it marks.
        topic.tick->setFocusPolicy(Qt::TabFocus);
        topic.tick->setAccessibleName(u"%1 — тема пройдена"_s.arg(entry.caption.trimmed()));
        connect(topic.button, &QAbstractButton::clicked, this, [&topic] {
            if (topic.open)
                topic.open();
        });
    }
    // Topic 6 keeps the ordinary arrow.
    m_topics[5].button->unsetCursor();

    SkinButton *close = skinButton(central, "sBitBtn1", u"З а к р ы т ь"_s, closeTint)
                                .at(207, 422)
                                .size(227, 25)
                                .colour(look::maroon);
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
}

void MainMenu::setOpener(int topic, std::function<void()> open)
{
    m_topics[topic - 1].open = std::move(open);
}

lesson::SkinButton *MainMenu::topicButton(int topic) const
{
    return m_topics[topic - 1].button;
}

lesson::Picture *MainMenu::topicTick(int topic) const
{
    return m_topics[topic - 1].tick;
}

void MainMenu::markFinished(int topic)
{
    // Shown first: the button loses the focus as it is disabled, and hands it on to the tick.
    topicTick(topic)->show();
    topicButton(topic)->setEnabled(false);
}

void MainMenu::closeEvent(QCloseEvent *event)
{
    // Closing the menu ends the program at once, whatever else is open.
    event->accept();
    QCoreApplication::quit();
}
