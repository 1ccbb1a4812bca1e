// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>

class QPagedPaintDevice;

// U+2007, a blank as wide as a digit, pads the numbers that stand in a column. A surface
// gives it a digit's width in every font, also in one that lacks the character.
inline constexpr QChar FigureSpace{u'\u2007'};

// The one drawing surface of every view and of the printer. It keeps the drawing state
// the views rely on between calls (position, colours, fill style, line width, draw mode,
// font) and draws in twips, or in the surface's own scale when one is set.
//
// Over a window it paints a persistent image, which the window shows as it is; over a
// printer it paints the current page. Line widths count device pixels: screen pixels on
// a window, 1/600 inch dots on a printer. Pictures keep their screen size on both.
class Surface {
public:
    enum class FillStyle { Solid, Transparent };
    enum class DrawMode { Copy, Xor };

    // A surface over a persistent image, empty until resized.
    Surface();
    // A surface over the page of a printer or a PDF writer ("the printer" below); it must
    // outlive the surface.
    explicit Surface(QPagedPaintDevice& printer);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // The persistent image: resizing keeps what was drawn where it still fits and gives
    // the new area the back colour. The size is in screen pixels.
    void resize(QSize pixels, qreal devicePixelRatio = 1.0);
    // The persistent image as drawn so far; a copy taken here keeps its pixels when the
    // surface draws on.
    const QImage& image() const;
    // A surface over a copy of the persistent image, in the same units and drawing state:
    // what is drawn on it leaves this one as it is. The pixels are copied when it first draws.
    std::unique_ptr<Surface> copy() const;
    bool isPrinter() const { return m_printer != nullptr; }
    // The surface's size in its current units.
    double scaleWidth() const;
    double scaleHeight() const;

    // Own scale: the top-left corner has the coordinates (left, top) and one unit is the
    // given number of twips across and down. Without one, units are twips from 0, 0.
    void setScale(double left, double top, double twipsPerUnitX, double twipsPerUnitY);
    void resetScale();

    // Drawing state.
    double currentX() const { return m_pos.x(); }
    double currentY() const { return m_pos.y(); }
    void setCurrentX(double x) { m_pos.setX(x); }
    void setCurrentY(double y) { m_pos.setY(y); }
    void setPosition(double x, double y) { m_pos = QPointF(x, y); }
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& c) { m_foreColor = c; }
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& c) { m_fillColor = c; }
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& c) { m_backColor = c; }
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle s) { m_fillStyle = s; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }
    DrawMode drawMode() const { return m_drawMode; }
    void setDrawMode(DrawMode m) { m_drawMode = m; }
    // Smooth edges for lines, boxes, circles and points drawn in copy mode; off by default,
    // since the views' bars and cells are inverted pixel for pixel.
    bool antialiased() const { return m_antialiased; }
    void setAntialiased(bool on) { m_antialiased = on; }

    // The font: family name, size in points, weight 1 (lightest) to 1000 (700 bold).
    QString fontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points; }
    bool fontBold() const { return m_fontWeight >= 600; }
    void setFontBold(bool bold) { m_fontWeight = bold ? 700 : 400; }
    int fontWeight() const { return m_fontWeight; }
    void setFontWeight(int weight) { m_fontWeight = weight; }
    bool fontItalic() const { return m_fontItalic; }
    void setFontItalic(bool italic) { m_fontItalic = italic; }
    // The current font as the surface's device renders it.
    QFont font() const;

    // Everything above but the position: colours, fill style, line width, draw mode, font.
    struct State {
        QColor foreColor;
        QColor fillColor;
        QColor backColor;
        FillStyle fillStyle = FillStyle::Transparent;
        int drawWidth = 1;
        DrawMode drawMode = DrawMode::Copy;
        bool antialiased = false;
        QString fontName;
        double fontSize = 0;
        int fontWeight = 400;
        bool fontItalic = false;
    };
    State state() const;
    void setState(const State& state);

    // Fills the surface with the back colour; the position becomes the top-left corner.
    void clear();
    // Prints text with its top-left corner at the position, in the fore colour and font.
    // Without a line break x advances by the text's width; with one, x returns to the
    // left edge and y advances by one line.
    void print(const QString& text, bool lineBreak = false);
    // Prints a number: one blank before it when it is not negative, one blank after it.
    void printNumber(long long value, bool lineBreak = false);
    // Moves x to character column n (from 1) of the current font.
    void tab(int column);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("X")) const;

    // A line in the line width; the position becomes (x2, y2).
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor& color);
    // A box between two corners, outlined in the fore colour (or the colour given); its
    // inside is filled with the fill colour when the fill style is solid.
    void box(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2, const QColor& color);
    // A box filled, outline and inside, in the fore colour (or the colour given).
    void filledBox(double x1, double y1, double x2, double y2);
    void filledBox(double x1, double y1, double x2, double y2, const QColor& color);
    // A circle outlined in the fore colour (or the colour given), filled with the fill
    // colour when the fill style is solid. The radius is in horizontal units.
    void circle(double cx, double cy, double r);
    void circle(double cx, double cy, double r, const QColor& color);
    // One point of the line width's size in the fore colour.
    void point(double x, double y);
    // The colour of the persistent image at (x, y); the back colour outside it and on a
    // printer.
    QColor pointColor(double x, double y) const;
    // A picture at its own screen size, top-left corner at (x, y).
    void drawPicture(const QImage& picture, double x, double y);

    // What print() drew, for the tests that read a drawing back: the text, its top-left
    // corner in the surface's units, colour and font.
    struct PrintRecord {
        double x = 0;
        double y = 0;
        QString text;
        QColor color;
        QFont font;
    };
    void setPrintTrace(std::function<void(const PrintRecord&)> trace) { m_trace = std::move(trace); }

    // What line(), box(), filledBox(), circle() and point() drew, for the same tests: the
    // two corners or ends in the surface's units (a circle: its centre and, in x2, its
    // radius; a point: x1, y1), the colour and the line width.
    struct ShapeRecord {
        enum class Kind { Line, Box, FilledBox, Circle, Point };
        Kind kind = Kind::Line;
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        QColor color;
        int drawWidth = 1;
    };
    void setShapeTrace(std::function<void(const ShapeRecord&)> trace) { m_shapeTrace = std::move(trace); }

    // Printer only: opens the document for drawing; false when the printer or its output
    // file refuses it (nothing can be drawn then).
    bool beginDoc();
    // Printer only: starts a new page.
    void newPage();
    // Printer only: ends the document with the pages drawn so far; false when painting
    // could not end. A QPrinter's own error state is its caller's to check.
    bool endDoc();

private:
    QPainter& painter();
    QPaintDevice* device() const;
    QPointF toDevice(double x, double y) const;
    double deviceUnitsPerX() const;
    QPen pen(const QColor& color) const;
    void applyDrawMode(QPainter& p) const;
    void boxImpl(double x1, double y1, double x2, double y2, const QColor& outline,
                 const QBrush& inside);
    void updateTransform();
    void traceShape(ShapeRecord::Kind kind, double x1, double y1, double x2, double y2,
                    const QColor& color) const;

    QPagedPaintDevice* m_printer = nullptr;
    QImage m_image;
    mutable std::unique_ptr<QPainter> m_painter;  // open while drawing
    double m_deviceTwipsPerPixel = 15;  // twips per device pixel of the drawing
    double m_lineTwipsPerPixel = 15;    // twips per unit of line width
    double m_deviceDpi = 96;
    QTransform m_scale;     // own scale units to twips
    QTransform m_toDevice;  // units to device pixels

    std::function<void(const PrintRecord&)> m_trace;
    std::function<void(const ShapeRecord&)> m_shapeTrace;
    QPointF m_pos;
    QColor m_foreColor = Qt::black;
    QColor m_fillColor = Qt::black;
    QColor m_backColor = Qt::white;
    FillStyle m_fillStyle = FillStyle::Transparent;
    int m_drawWidth = 1;
    DrawMode m_drawMode = DrawMode::Copy;
    bool m_antialiased = false;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 8.25;
    int m_fontWeight = 400;
    bool m_fontItalic = false;
};

// Puts a surface's state (Surface::State) back as it was when the guard was made, as
// QPainter::save and restore do: a drawing step changes colours, widths or the font
// freely inside the guard's scope. The position is not put back: text printed in the
// scope moves it on, as it would without the guard.
class SurfaceStateGuard {
public:
    explicit SurfaceStateGuard(Surface& surface)
        : m_surface(surface)
        , m_saved(surface.state())
    {
    }
    ~SurfaceStateGuard() { m_surface.setState(m_saved); }
    SurfaceStateGuard(const SurfaceStateGuard&) = delete;
    SurfaceStateGuard& operator=(const SurfaceStateGuard&) = delete;

private:
    Surface& m_surface;
    const Surface::State m_saved;
};
