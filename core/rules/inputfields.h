#pragma once

#include "formdesign.h"

#include <string>
#include <string_view>

// The two input fields as the commands read and empty them. Texts are UTF-8.
class InputFields
{
public:
    virtual std::string text(Field field) const = 0;
    virtual void setText(Field field, std::string_view text) = 0;
    virtual void setFocus(Field field) = 0;
    // Selects the whole text, so that typing replaces it.
    virtual void selectText(Field field) = 0;

protected:
    ~InputFields() = default;
};
