/*
 * Creates the three pages together and chains them by signals: each `continued` opens the page
 * after it, and the last page's `finished` is passed on as the window's own `topicFinished`.
 */
#include "FullShortWindow.h"

#include "EndingsPage.h"
#include "Look.h"
#include "QuestionsPage.h"
#include "SoftSignPage.h"

using namespace Qt::StringLiterals;
using namespace fullshort;
using lesson::Opening;

FullShortWindow::FullShortWindow()
    : LessonWindow("Form4", u"Полные и краткие прилагательные"_s, lesson::look::window)
{}

void FullShortWindow::buildForm()
{
    auto *endings = new EndingsPage(this);
    auto *questions = new QuestionsPage(this);
    auto *softSign = new SoftSignPage(this);
    // The lambda copies the page pointers, because these locals are gone when the signal comes.
    connect(endings, &EndingsPage::continued, this,
            [=] { lesson::open(questions, Opening::Replacing, endings); });
    // The page beneath stays as it was left, out of reach.
    connect(questions, &QuestionsPage::continued, this,
            [=] { lesson::open(softSign, Opening::Over, questions); });
    connect(softSign, &SoftSignPage::finished, this, &LessonWindow::topicFinished);
    lesson::open(endings, Opening::Inside);
}
