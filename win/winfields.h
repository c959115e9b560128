#pragma once

#include "inputfields.h"

#include <windows.h>

// The two edit fields as the commands read and empty them.
class WinFields final : public InputFields
{
public:
    WinFields(HWND angle, HWND coefficient)
        : m_angle(angle)
        , m_coefficient(coefficient)
    { }

    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    void setFocus(Field field) override;
    void selectText(Field field) override;

private:
    HWND edit(Field field) const { return field == Field::Angle ? m_angle : m_coefficient; }

    HWND m_angle;
    HWND m_coefficient;
};
