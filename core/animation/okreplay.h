#pragma once

#include "inputcommands.h"
#include "plotarea.h"
#include "spiral.h"

// The spiral of an OK's texts as replaying that OK draws it, on a plot of `size` shown nowhere, at
// one device pixel per plot pixel: New input, the texts typed into the fields, OK run to its end
// (its messages are not shown; the values it stores count), then the ticks one by one.
class OkReplay
{
public:
    OkReplay(const OkTexts &texts, PixelSize size);
    OkReplay(const OkReplay &) = delete;
    OkReplay &operator=(const OkReplay &) = delete;

    // Whether OK drew its axes: its overflow report ends it before.
    bool drawn() const { return m_plot.isShown(); }
    // One tick; what of the exact picture it changed.
    PixelRect tick();
    // What of the exact picture changed since the last call.
    PixelRect takeChanged() { return m_device.takeChanged(); }

    const SpiralState &state() const { return m_state; }
    const PlotArea &plot() const { return m_plot; }

private:
    class Device : public PlotDevice
    {
    public:
        explicit Device(PixelSize size)
            : m_size(size)
        { }
        PixelRect takeChanged();
        PixelSize clientSize() const override { return m_size; }
        double ratio() const override { return 1; }
        void makeBitmap(PixelSize, double, bool) override { }
        void showPicture(const ExactPicture &, PixelRect changed) override { m_changed |= changed; }
        void paint(const PlotOperation &, double) override { }
        void setVisible(bool) override { }
        void refresh() override { }

    private:
        PixelSize m_size;
        PixelRect m_changed;
    };

    class Fields : public InputFields
    {
    public:
        std::string text(Field field) const override { return m_texts[int(field)]; }
        void setText(Field field, std::string_view text) override { m_texts[int(field)] = text; }
        void setFocus(Field) override { }
        void selectText(Field) override { }

    private:
        std::string m_texts[2];
    };

    Device m_device;
    PlotArea m_plot{m_device};
    SpiralState m_state;
    Fields m_fields;
};
