#include "WarningBox.h"

#include <QMessageBox>

namespace lesson {

void showWarning(QWidget *parent, Message message)
{
    QMessageBox box(QMessageBox::Warning, messageCaption(message), messageText(message),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("WarningBox"));
    // With its only button as the escape button, Escape and the close box mean OK too.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace lesson
