#pragma once

#include "inputfields.h"

class QLineEdit;
class QWidget;

// The window's two fields, as the commands read and empty them: the edit fields that the designed
// form names for the angle and the coefficient.
class FormFields final : public InputFields
{
public:
    explicit FormFields(const QWidget &form);

    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    void setFocus(Field field) override;
    void selectText(Field field) override;

private:
    QLineEdit &edit(Field field) const;

    const QWidget &m_form;
};
