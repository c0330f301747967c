#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QVector>

#include <array>

// Draws the bars of a cell graph straight into one image, which the graph then paints in a
// single blit. A pack of 512 cells means a thousand bars or more a few pixels wide; through
// QPainter every one of them costs a gradient fill per row and a paint took several frames.
// The bars only ever vary across their width (the gradient is horizontal), so each pixel column
// of a bar has one colour, with its edges weighted by how much of the column the bar covers.
class CellBarRaster
{
public:
    // An image of the given size filled with the graph's background colour (opaque, so the
    // widget can take it with a plain copy).
    CellBarRaster(const QSize& size, const QColor& background);
    // The same, drawn into `reuse` when it has that size: a graph repainted several times a
    // second keeps one image instead of allocating a new one of a few MiB for every paint.
    CellBarRaster(QImage&& reuse, const QSize& size, const QColor& background);

    // The colours of the following bars: a horizontal gradient from 0 to `width` pixels of the
    // bar, with `count` (1 to 3) colours at the given stops; padded beyond its ends.
    void setGradient(const std::array<QColor, 3>& colors, const std::array<float, 3>& stops, int count, double width);

    // A bar covering x from `left` to `right` (device pixels, fractions allowed) and rows from
    // `top` to the bottom of the image; its gradient starts at `origin`.
    void addBar(double origin, double left, double right, int top);

    // A bar of the same shape hatched with black diagonal lines instead of the gradient.
    void addHatchedBar(double left, double right, int top);

    const QImage& image() const { return image_; }
    // Hands the image back for the next paint.
    QImage takeImage() { return std::move(image_); }

private:
    QRgb gradientAt(double x) const;
    bool columnRange(double left, double right, int* first, int* last) const;
    static uint coverage(double left, double right, int x);

    QImage image_;
    QRgb background_;
    QVector<QRgb> table_; // premultiplied colours of the current gradient, one per 1/256 of its width
    double gradientWidth_ = 1.0;
    std::array<QRgb, 3> tableColours_{};
    std::array<double, 3> tableStops_{};
    int tableCount_ = 0;
};
