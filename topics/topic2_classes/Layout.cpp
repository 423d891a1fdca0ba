#include "Layout.h"

#include <QAbstractButton>
#include <QApplication>

namespace classes {

void setBoldCaption(QAbstractButton *button)
{
    QFont bold = QApplication::font("QPushButton");
    bold.setBold(true);
    button->setFont(bold);
}

} // namespace classes
