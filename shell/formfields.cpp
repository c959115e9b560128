/*
 * Turns each field request into a lookup by object name in the form, repeated on every call, so no
 * widget pointer is kept.
 */
#include "formfields.h"

#include "formdesign.h"

#include <QLineEdit>

FormFields::FormFields(const QWidget &form)
    : m_form(form)
{ }

QLineEdit &FormFields::edit(Field field) const
{
    // The form must already hold this line edit.
    return *m_form.findChild<QLineEdit *>(QLatin1String(fieldControl(field)));
}

std::string FormFields::text(Field field) const
{
    return edit(field).text().toStdString();
}

void FormFields::setText(Field field, std::string_view text)
{
    edit(field).setText(QString::fromUtf8(text));
}

void FormFields::setFocus(Field field)
{
    edit(field).setFocus();
}

void FormFields::selectText(Field field)
{
    edit(field).selectAll();
}
