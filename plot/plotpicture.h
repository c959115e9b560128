#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class PlotCanvas;

// The picture the plot shows, to copy or save: its bitmap at the resolution it is shown in (the
// 561 x 577 pixels at a ratio of 1), with that resolution recorded, so that it prints at the
// plot's size: 96 pixels an inch for each device pixel per logical pixel.
QImage plotPicture(const PlotCanvas &canvas);

// Writes the picture as PNG, all or nothing: a failure leaves no file, half-written or other.
// Returns the reason of a failure.
std::optional<QString> savePicture(const QImage &picture, const QString &path);

// Writes the bytes into the file, all or nothing, as savePicture does.
std::optional<QString> saveFile(const QByteArray &bytes, const QString &path);
