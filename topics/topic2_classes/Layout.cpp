/*
 * Small helpers for the window's pages: a fixed-size picture and a bold button caption.
 */
#include "Layout.h"

#include <QAbstractButton>
#include <QApplication>

using namespace Qt::StringLiterals;

namespace classes {

lesson::Made<lesson::Picture> teasingPicture(QWidget *parent, const char *name)
{
    return lesson::picture(parent, name, u"teasing_boy.png"_s)
            .size(teasingSize.width(), teasingSize.height());
}

void setBoldCaption(QAbstractButton *button)
{
    // Starts from the application's push button font, so only the weight changes.
    QFont bold = QApplication::font("QPushButton");
    bold.setBold(true);
    button->setFont(bold);
}

} // namespace classes
