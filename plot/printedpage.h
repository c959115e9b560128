#pragma once

#include "drawing.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

// A page the core laid out in millimetres, onto an A4 sheet, portrait, from its very corner: a
// printer's or a PDF writer's. The device is set up for it; false where it cannot be painted on.
bool printPage(QPagedPaintDevice &device, const Drawing &page);

// The page as the bytes of a one-page PDF file titled `title`; empty where it cannot be made.
QByteArray pageAsPdf(const Drawing &page, const QString &title);
