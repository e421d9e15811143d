/*
 * Adapts a QImage to the drawing surface: the image's pixel memory goes to CDC as a buffer, and
 * text goes through a renderer that measures with font metrics and paints with a QPainter on the
 * same image.
 */
#include "ImageDC.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QString ToQString(std::string_view text) {
    // The length is passed, so the text needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtTextRenderer::QtTextRenderer(QImage* image, const QFont& font)
    : m_image(image), m_font(font), m_metrics(font, image) {}

TEXTMETRIC QtTextRenderer::Metrics() const {
    return TEXTMETRIC{m_metrics.height(), m_metrics.ascent(), m_metrics.descent(),
                      m_metrics.averageCharWidth()};
}

int QtTextRenderer::TextWidth(std::string_view text) const {
    return m_metrics.horizontalAdvance(ToQString(text));
}

void QtTextRenderer::DrawOpaque(int left, int top, std::string_view text, COLORREF textColor,
                                COLORREF backColor) {
    const QString string = ToQString(text);
    QPainter painter(m_image);
    painter.setFont(m_font);
    // The background cell spans the text's advance and the full font height from the given top.
    painter.fillRect(QRect(left, top, m_metrics.horizontalAdvance(string), m_metrics.height()),
                     ToQColor(backColor));
    painter.setPen(ToQColor(textColor));
    // The top is the top of the cell, so the baseline lies one ascent lower: top 10 with ascent 12
    // draws on row 22.
    painter.drawText(left, top + m_metrics.ascent(), string);
}

ImageDC::ImageDC(QImage* image) : ImageDC(image, QGuiApplication::font()) {}

ImageDC::ImageDC(QImage* image, const QFont& font)
    : CDC(BufferOf(image), &m_renderer), m_renderer(image, font) {}

PixelBuffer ImageDC::BufferOf(QImage* image) {
    // Each pixel must be one 32-bit word; the stride is given in pixels, bytes per line divided by
    // four, so 400 bytes give 100.
    Q_ASSERT(image->format() == QImage::Format_RGB32);
    return PixelBuffer{reinterpret_cast<std::uint32_t*>(image->bits()), image->width(),
                       image->height(), image->bytesPerLine() / 4};
}
