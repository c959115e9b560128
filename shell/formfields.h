#pragma once

#include "inputfields.h"

class QLineEdit;

// The window's two fields, Edit1 for the angle and Edit2 for the coefficient, as the commands read
// and empty them.
class FormFields : public InputFields
{
public:
    FormFields(QLineEdit &angle, QLineEdit &coefficient);

    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    void setFocus(Field field) override;

private:
    QLineEdit &edit(Field field) const;

    QLineEdit &m_angle;
    QLineEdit &m_coefficient;
};
