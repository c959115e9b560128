#pragma once

#include "inputfields.h"

// The page's two fields, Edit1 for the angle and Edit2 for the coefficient, read as plain text.
class WebFields : public InputFields
{
public:
    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    void setFocus(Field field) override;
    void selectText(Field field) override;
};
