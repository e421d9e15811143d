#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include "CDC.h"

// Text on a QImage through QPainter: the cell is filled with the background colour first, so
// text is opaque as on the original surface.
class QtTextRenderer : public TextRenderer {
  public:
    QtTextRenderer(QImage* image, const QFont& font);

    TEXTMETRIC Metrics() const override;
    int TextWidth(std::string_view text) const override;
    void DrawOpaque(int left, int top, std::string_view text, COLORREF textColor,
                    COLORREF backColor) override;

  private:
    QImage* m_image;
    QFont m_font;
    QFontMetrics m_metrics;
};

// The drawing surface over a QImage of format RGB32: lines and rectangles are rasterised by CDC
// itself, text is drawn by Qt onto the same image. Screen, printing and tests all draw this way.
class ImageDC : public CDC {
  public:
    // Draws in the application's default font unless another is given.
    explicit ImageDC(QImage* image);
    ImageDC(QImage* image, const QFont& font);

  private:
    static PixelBuffer BufferOf(QImage* image);

    QtTextRenderer m_renderer;
};
