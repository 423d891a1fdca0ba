/*
 * Lets steps treat an edit field and an editable drop-down alike, by trying each type in turn and
 * working on the text box inside.
 */
#include "Effects.h"

#include <QComboBox>
#include <QLineEdit>

namespace lesson {

QString fieldText(const QWidget *field)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    // For an editable list this is the text in the box, which need not be one of the items.
    if (auto *list = qobject_cast<const QComboBox *>(field))
        return list->currentText();
    Q_ASSERT_X(false, "fieldText", "an answer field is an edit field or a drop-down list");
    return {};
}

void setFieldText(QWidget *field, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
    else if (auto *list = qobject_cast<QComboBox *>(field))
        list->setEditText(text);
}

void clearField(QWidget *field)
{
    setFieldText(field, QString());
}

void setReadOnly(QWidget *field, bool readOnly)
{
    // A drop-down that is not editable has no line edit and is left alone.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setReadOnly(readOnly);
    else if (auto *list = qobject_cast<QComboBox *>(field); list && list->lineEdit())
        list->lineEdit()->setReadOnly(readOnly);
}

} // namespace lesson
