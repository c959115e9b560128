#include "formfields.h"

#include <QLineEdit>

FormFields::FormFields(QLineEdit &angle, QLineEdit &coefficient)
    : m_angle(angle)
    , m_coefficient(coefficient)
{ }

QLineEdit &FormFields::edit(Field field) const
{
    return field == Field::Angle ? m_angle : m_coefficient;
}

std::string FormFields::text(Field field) const
{
    return edit(field).text().toStdString();
}

void FormFields::setText(Field field, std::string_view text)
{
    edit(field).setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void FormFields::setFocus(Field field)
{
    edit(field).setFocus();
}
