/*
 * Lets a pupil drag words onto category pictures and judges the result as a lesson step. A word
 * starts the drag and carries its category code; the picture it lands on compares that code with
 * its own and counts the drop as right or wrong. The step adds up the counts of its pictures to
 * decide whether the answer is right, and clears them after a failure so that the next attempt
 * starts from zero.
 */
#include "DragDrop.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include <numeric>

using namespace Qt::StringLiterals;

namespace lesson {

const QString DragWord::mimeType = u"application/x-adjective-drag-word"_s;

DragWord::DragWord(const QString &word, QString categoryCode, QWidget *parent)
    : QLabel(word, parent), m_code(std::move(categoryCode))
{
    setTextFormat(Qt::PlainText);
}

void DragWord::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void DragWord::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    // Cleared before the drag, because exec returns only when the drag is over and the button's
    // release may never reach this word.
    m_pressed = false;
    auto *mime = new QMimeData;
    mime->setData(mimeType, m_code.toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

CategoryPicture::CategoryPicture(QWidget *parent, const QString &resourceName, QString categoryCode)
    : Picture(parent, resourceName), m_code(std::move(categoryCode))
{
    setAcceptDrops(true);
}

void CategoryPicture::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag is accepted here, whatever it carries; dropEvent decides what counts.
    event->acceptProposedAction();
}

void CategoryPicture::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void CategoryPicture::dropEvent(QDropEvent *event)
{
    // Only this window's own words count; anything else dropped is ignored.
    auto *word = qobject_cast<DragWord *>(event->source());
    if (!word || word->window() != window())
        return;
    // An empty code never matches, so a picture without a category counts each of these drops as
    // wrong.
    if (word->categoryCode() == m_code && !m_code.isEmpty())
        ++m_right;
    else
        ++m_wrong;
    event->acceptProposedAction();
}

DragSorting::DragSorting(QAbstractButton *button, QList<CategoryPicture *> pictures,
                         int expectedRight, Effect onRight, Effect onFailure)
    : Step(button,
           {.message = Message::MistakesRepeat,
            .afterwards =
                    [this, onFailure = std::move(onFailure)] {
                        // Runs before the reset, so the failure effect can still read the totals.
                        if (onFailure)
                            onFailure();
                        resetCounters();
                    }},
           std::move(onRight)),
      m_pictures(std::move(pictures)), m_expected(expectedRight)
{}

int DragSorting::rightTotal() const
{
    return std::accumulate(m_pictures.cbegin(), m_pictures.cend(), 0,
                           [](int sum, const CategoryPicture *p) { return sum + p->rightDrops(); });
}

int DragSorting::wrongTotal() const
{
    return std::accumulate(m_pictures.cbegin(), m_pictures.cend(), 0,
                           [](int sum, const CategoryPicture *p) { return sum + p->wrongDrops(); });
}

bool DragSorting::isRight() const
{
    // With 6 expected, 6 right and 0 wrong passes, while 5 right, or 6 right and 1 wrong, does
    // not.
    return rightTotal() == m_expected && wrongTotal() == 0;
}

void DragSorting::resetCounters()
{
    for (CategoryPicture *p : std::as_const(m_pictures))
        p->resetCounters();
}

} // namespace lesson
