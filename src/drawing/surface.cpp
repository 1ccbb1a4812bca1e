// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/surface.h"

#include "drawing/twips.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

// Printed line widths count in dots of a 600 dpi printer whatever the device reports, so one
// DrawWidth unit has the same thickness on every printer.
constexpr double PrinterDotsPerInch = 600;  // the unit of printed line widths
constexpr double MetresPerInch = 0.0254;

// The text's width with every figure space a digit wide: fonts without a figure space of
// their own take it from a fallback font, whose digits may be wider.
double advanceOf(const QString& text, const QFontMetricsF& metrics)
{
    // Without a figure space the plain advance is used; otherwise the rest is measured without
    // them and each figure space adds the width of "0", so two of them add two digit widths.
    if (!text.contains(FigureSpace))
        return metrics.horizontalAdvance(text);
    QString rest = text;
    rest.remove(FigureSpace);
    return metrics.horizontalAdvance(rest) + double(text.count(FigureSpace)) * metrics.horizontalAdvance(u'0');
}

// Draws text from a baseline point, the runs between figure spaces one by one.
void drawText(QPainter& p, QPointF origin, const QString& text, const QFontMetricsF& metrics)
{
    // Each run is drawn separately and followed by one digit's width, so the gaps line up with the
    // digits around them.
    for (const QStringView run : QStringView(text).split(FigureSpace)) {
        const QString piece = run.toString();
        if (!piece.isEmpty())
            p.drawText(origin, piece);
        origin.rx() += metrics.horizontalAdvance(piece) + metrics.horizontalAdvance(u'0');
    }
}

}  // namespace

Surface::Surface()
{
    // On screen one line-width unit is one device pixel; with a twip at 1/1440 inch, 15 twips a
    // pixel gives 96 dpi.
    m_deviceTwipsPerPixel = ScreenTwipsPerPixel();
    m_lineTwipsPerPixel = m_deviceTwipsPerPixel;
    m_deviceDpi = TwipsPerInch / m_deviceTwipsPerPixel;
    updateTransform();
}

Surface::Surface(QPagedPaintDevice& printer)
    : m_printer(&printer)
{
    // A device that reports no vertical resolution is taken as 600 dpi.
    m_deviceDpi = printer.logicalDpiY() > 0 ? printer.logicalDpiY() : 600;
    m_deviceTwipsPerPixel = TwipsPerInch / m_deviceDpi;
    m_lineTwipsPerPixel = TwipsPerInch / PrinterDotsPerInch;
    updateTransform();
}

Surface::~Surface()
{
    if (m_painter)
        m_painter->end();
}

void Surface::resize(QSize pixels, qreal devicePixelRatio)
{
    if (m_printer)
        return;
    // The size is converted to physical pixels, so 200 × 100 at ratio 1.5 gives 300 × 150; the
    // same size and ratio keep the current image untouched.
    const QSize physical = (QSizeF(pixels) * devicePixelRatio).toSize();
    if (m_image.size() == physical && m_image.devicePixelRatio() == devicePixelRatio)
        return;
    // The painter is bound to the old image, so it has to end before that image is replaced.
    m_painter.reset();
    QImage image(physical, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    // Dots per metre follow the device dpi: 96 / 0.0254 rounds to 3780.
    const int dotsPerMetre = int(std::lround(m_deviceDpi / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The new image is filled with the back colour and the old drawing is copied to its top-left,
    // so growing keeps what was drawn and shrinking crops it.
    image.fill(m_backColor);
    if (!m_image.isNull()) {
        QPainter copy(&image);
        copy.drawImage(QPointF(0, 0), m_image);
    }
    m_image = std::move(image);
}

double Surface::scaleWidth() const
{
    // The device width in logical pixels is mapped back through the inverse transform, which gives
    // it in the units set by setScale.
    const QTransform back = m_toDevice.inverted();
    const double width = m_printer ? m_printer->width() : m_image.deviceIndependentSize().width();
    return back.map(QPointF(width, 0)).x() - back.map(QPointF(0, 0)).x();
}

double Surface::scaleHeight() const
{
    const QTransform back = m_toDevice.inverted();
    const double height =
        m_printer ? m_printer->height() : m_image.deviceIndependentSize().height();
    return back.map(QPointF(0, height)).y() - back.map(QPointF(0, 0)).y();
}

void Surface::setScale(double left, double top, double twipsPerUnitX, double twipsPerUnitY)
{
    // Qt applies the left factor first, so user (left, top) goes to twip (0, 0) and each unit is
    // then scaled to twips; setScale(0, 0, 15, 15) on a 15-twip pixel makes one unit one pixel.
    m_scale = QTransform::fromTranslate(-left, -top) *
              QTransform::fromScale(twipsPerUnitX, twipsPerUnitY);
    updateTransform();
}

void Surface::resetScale()
{
    m_scale = QTransform();
    updateTransform();
}

void Surface::updateTransform()
{
    // Twips become device pixels last; every change to m_scale or to the device's twips per pixel
    // has to pass through here.
    m_toDevice = m_scale * QTransform::fromScale(1 / m_deviceTwipsPerPixel,
                                                 1 / m_deviceTwipsPerPixel);
}

QPainter& Surface::painter()
{
    // The painter opens on the first drawing and stays open until image(), resize or endDoc ends
    // it.
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (m_printer)
            m_painter->begin(m_printer);
        else
            m_painter->begin(&m_image);
    }
    return *m_painter;
}

Surface::State Surface::state() const
{
    // Position, scale and trace callbacks are not part of the state, so a guard leaves them as
    // they are.
    return State{m_foreColor, m_fillColor, m_backColor, m_fillStyle, m_drawWidth, m_drawMode,
                 m_antialiased, m_fontName, m_fontSize, m_fontWeight, m_fontItalic};
}

void Surface::setState(const State& state)
{
    m_foreColor = state.foreColor;
    m_fillColor = state.fillColor;
    m_backColor = state.backColor;
    m_fillStyle = state.fillStyle;
    setDrawWidth(state.drawWidth);
    m_drawMode = state.drawMode;
    m_antialiased = state.antialiased;
    m_fontName = state.fontName;
    m_fontSize = state.fontSize;
    m_fontWeight = state.fontWeight;
    m_fontItalic = state.fontItalic;
}

const QImage& Surface::image() const
{
    // Ending the painter lets the next drawing detach from any copy taken now.
    if (m_painter && !m_printer)
        m_painter.reset();
    return m_image;
}

std::unique_ptr<Surface> Surface::copy() const
{
    // The copy is a screen surface sharing the image taken through image(), with the same
    // transform and drawing state; the position and trace callbacks are not carried over.
    auto copied = std::make_unique<Surface>();
    copied->m_image = image();
    copied->m_deviceTwipsPerPixel = m_deviceTwipsPerPixel;
    copied->m_lineTwipsPerPixel = m_lineTwipsPerPixel;
    copied->m_deviceDpi = m_deviceDpi;
    copied->m_scale = m_scale;
    copied->m_toDevice = m_toDevice;
    copied->setState(state());
    return copied;
}

QPaintDevice* Surface::device() const
{
    if (m_printer)
        return m_printer;
    return const_cast<QImage*>(&m_image);
}

QPointF Surface::toDevice(double x, double y) const
{
    return m_toDevice.map(QPointF(x, y));
}

double Surface::deviceUnitsPerX() const
{
    return m_toDevice.map(QPointF(1, 0)).x() - m_toDevice.map(QPointF(0, 0)).x();
}

QPen Surface::pen(const QColor& color) const
{
    QPen p(color);
    // Converts the draw width to device pixels: on a 300 dpi printer, at 4.8 twips a pixel against
    // 2.4 twips a dot, DrawWidth 1 is half a pixel.
    p.setWidthF(m_drawWidth * m_lineTwipsPerPixel / m_deviceTwipsPerPixel);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void Surface::applyDrawMode(QPainter& p) const
{
    // Only raster images can exclusive-or; a printer draws the XOR pen as a copy pen.
    const bool xorPen = m_drawMode == DrawMode::Xor && !m_printer;
    p.setCompositionMode(xorPen ? QPainter::RasterOp_SourceXorDestination
                                : QPainter::CompositionMode_SourceOver);
    // Antialiasing is also turned off under XOR, so every pixel is inverted whole.
    p.setRenderHint(QPainter::Antialiasing, m_antialiased && !xorPen);
}

QFont Surface::font() const
{
    QFont f(m_fontName);
    f.setPointSizeF(m_fontSize);
    // QFont::Weight accepts 1..1000, so weights outside that range are clamped.
    f.setWeight(QFont::Weight(std::clamp(m_fontWeight, 1, 1000)));
    f.setItalic(m_fontItalic);
    return f;
}

void Surface::clear()
{
    // The position is reset even on a printer, where nothing is erased.
    m_pos = QPointF(0, 0);
    if (m_printer)
        return;
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(QPointF(0, 0), m_image.deviceIndependentSize()), m_backColor);
}

void Surface::print(const QString& text, bool lineBreak)
{
    if (!text.isEmpty()) {
        QPainter& p = painter();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        const QFont f = font();
        p.setFont(f);
        p.setPen(m_foreColor);
        const QFontMetricsF metrics(f, p.device());
        // The position is the text's top-left corner, so the baseline lies one ascent below it.
        drawText(p, toDevice(m_pos.x(), m_pos.y()) + QPointF(0, metrics.ascent()), text, metrics);
        if (m_trace)
            m_trace(PrintRecord{m_pos.x(), m_pos.y(), text, m_foreColor, f});
    }
    if (lineBreak) {
        // A line break returns x to the left edge of the current scale and moves down one line of
        // the current font.
        m_pos = QPointF(m_scale.inverted().map(QPointF(0, 0)).x(), m_pos.y() + textHeight());
    } else {
        m_pos.rx() += textWidth(text);
    }
}

void Surface::printNumber(long long value, bool lineBreak)
{
    const QString text = QString::number(value);
    // A space takes the sign's place for non-negative numbers: 5 prints " 5 " and -5 prints "-5 ".
    print(value < 0 ? text + u' ' : u' ' + text + u' ', lineBreak);
}

void Surface::tab(int column)
{
    const double average = QFontMetricsF(font(), device()).averageCharWidth();
    // Column 1 is the scale's left edge, and each further column adds the font's average character
    // width, converted back into user units.
    m_pos.setX(m_scale.inverted().map(QPointF(0, 0)).x() +
               (column - 1) * average / deviceUnitsPerX());
}

double Surface::textWidth(const QString& text) const
{
    return advanceOf(text, QFontMetricsF(font(), device())) / deviceUnitsPerX();
}

double Surface::textHeight(const QString& text) const
{
    const double unitsPerY = m_toDevice.map(QPointF(0, 1)).y() - m_toDevice.map(QPointF(0, 0)).y();
    // Each line feed adds a line, so "a\nb" is two line heights.
    const auto lines = text.count(u'\n') + 1;
    return double(lines) * QFontMetricsF(font(), device()).height() / unitsPerY;
}

void Surface::line(double x1, double y1, double x2, double y2)
{
    line(x1, y1, x2, y2, m_foreColor);
}

void Surface::line(double x1, double y1, double x2, double y2, const QColor& color)
{
    QPainter& p = painter();
    applyDrawMode(p);
    p.setPen(pen(color));
    p.drawLine(toDevice(x1, y1), toDevice(x2, y2));
    traceShape(ShapeRecord::Kind::Line, x1, y1, x2, y2, color);
    // The position ends at the line's end point; boxes and points do the same, while circle leaves
    // it where it was.
    m_pos = QPointF(x2, y2);
}

void Surface::boxImpl(double x1, double y1, double x2, double y2, const QColor& outline,
                      const QBrush& inside)
{
    QPainter& p = painter();
    applyDrawMode(p);
    // The rectangle is normalised, so its corners may come in any order.
    const QRectF r = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
    if (m_drawMode == DrawMode::Xor && !m_printer && inside.style() == Qt::SolidPattern &&
        inside.color() == outline) {
        // One fill, so that no pixel is inverted twice by the outline and the inside.
        p.fillRect(r.adjusted(-0.5, -0.5, 0.5, 0.5), outline);
    } else {
        p.setPen(pen(outline));
        p.setBrush(inside);
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
    }
    m_pos = QPointF(x2, y2);
}

void Surface::box(double x1, double y1, double x2, double y2)
{
    box(x1, y1, x2, y2, m_foreColor);
}

void Surface::box(double x1, double y1, double x2, double y2, const QColor& color)
{
    traceShape(ShapeRecord::Kind::Box, x1, y1, x2, y2, color);
    // box fills only under the Solid fill style, using the fill colour; filledBox always fills
    // with its own outline colour.
    boxImpl(x1, y1, x2, y2, color,
            m_fillStyle == FillStyle::Solid ? QBrush(m_fillColor) : QBrush(Qt::NoBrush));
}

void Surface::filledBox(double x1, double y1, double x2, double y2)
{
    filledBox(x1, y1, x2, y2, m_foreColor);
}

void Surface::filledBox(double x1, double y1, double x2, double y2, const QColor& color)
{
    traceShape(ShapeRecord::Kind::FilledBox, x1, y1, x2, y2, color);
    boxImpl(x1, y1, x2, y2, color, QBrush(color));
}

void Surface::circle(double cx, double cy, double r)
{
    circle(cx, cy, r, m_foreColor);
}

void Surface::circle(double cx, double cy, double r, const QColor& color)
{
    QPainter& p = painter();
    applyDrawMode(p);
    p.setPen(pen(color));
    p.setBrush(m_fillStyle == FillStyle::Solid ? QBrush(m_fillColor) : QBrush(Qt::NoBrush));
    // The radius is scaled along x only and taken as an absolute value, so a negative x scale
    // still draws a circle.
    const double radius = std::abs(r * deviceUnitsPerX());
    p.drawEllipse(toDevice(cx, cy), radius, radius);
    p.setBrush(Qt::NoBrush);
    traceShape(ShapeRecord::Kind::Circle, cx, cy, r, 0, color);
}

void Surface::point(double x, double y)
{
    QPainter& p = painter();
    applyDrawMode(p);
    // A point is a filled square one draw width across, centred on the point, in the fore colour.
    const double size = m_drawWidth * m_lineTwipsPerPixel / m_deviceTwipsPerPixel;
    const QPointF c = toDevice(x, y);
    p.fillRect(QRectF(c.x() - size / 2, c.y() - size / 2, size, size), m_foreColor);
    traceShape(ShapeRecord::Kind::Point, x, y, x, y, m_foreColor);
    m_pos = QPointF(x, y);
}

QColor Surface::pointColor(double x, double y) const
{
    // Printers and an empty image cannot be read back and give the back colour, as does any point
    // off the image.
    if (m_printer || m_image.isNull())
        return m_backColor;
    // The point is multiplied by the pixel ratio to address physical pixels.
    const QPointF at = toDevice(x, y) * m_image.devicePixelRatio();
    const int px = int(std::floor(at.x()));
    const int py = int(std::floor(at.y()));
    if (!m_image.valid(px, py))
        return m_backColor;
    return m_image.pixelColor(px, py);
}

void Surface::drawPicture(const QImage& picture, double x, double y)
{
    if (picture.isNull())
        return;
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Pictures keep their screen size on every device: a 15-twip screen pixel against a 600 dpi
    // printer's 2.4 twips scales a picture by 6.25.
    const double scale = ScreenTwipsPerPixel() / m_deviceTwipsPerPixel;
    const QSizeF size = picture.deviceIndependentSize() * scale;
    p.drawImage(QRectF(toDevice(x, y), size), picture);
}

void Surface::traceShape(ShapeRecord::Kind kind, double x1, double y1, double x2, double y2,
                         const QColor& color) const
{
    if (m_shapeTrace)
        m_shapeTrace(ShapeRecord{kind, x1, y1, x2, y2, color, m_drawWidth});
}

bool Surface::beginDoc()
{
    // Only a printer starts a document; opening the painter begins the job, and an active painter
    // means it has started.
    return m_printer && painter().isActive();
}

void Surface::newPage()
{
    if (m_printer)
        m_printer->newPage();
    m_pos = QPointF(0, 0);
}

bool Surface::endDoc()
{
    if (!m_printer || !m_painter)
        return false;
    const bool ended = m_painter->end();
    // The painter is dropped so that any later drawing opens a new one.
    m_painter.reset();
    return ended;
}
