// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/surface_widget.h"

#include "drawing/twips.h"

#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>

SurfaceWidget::SurfaceWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // The paint event below draws the image over the whole rectangle it is asked for, so Qt need
    // not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The image is sized now, at the widget's starting size and pixel ratio, so that drawing
    // before the first resize event already has pixels to land on.
    m_surface.resize(size(), devicePixelRatioF());
}

void SurfaceWidget::setBackColor(const QColor& color)
{
    m_surface.setBackColor(color);
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

std::unique_ptr<Surface> SurfaceWidget::shownSurface() const
{
    // A copy, so that what paintOver draws is shown but never kept in the persistent image.
    std::unique_ptr<Surface> shown = m_surface.copy();
    paintOver(*shown);
    return shown;
}

void SurfaceWidget::paintOver(Surface&) const {}

void SurfaceWidget::updateTwips(double left, double top, double width, double height)
{
    // Widened by one pixel on each side, since the pixels that the box's edges round into may lie
    // just outside the rounded rectangle.
    update(TwipsRect(left, top, width, height).adjusted(-1, -1, 1, 1));
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    const QImage image = shownSurface()->image();
    QPainter p(this);
    // The event rectangle is in logical pixels and the image in device pixels, so the source is
    // scaled: at ratio 2, the rectangle (10, 10, 5 × 5) reads image pixels (20, 20, 10 × 10).
    p.drawImage(event->rect(), image,
                QRectF(QPointF(event->rect().topLeft()) * image.devicePixelRatio(),
                       QSizeF(event->rect().size()) * image.devicePixelRatio()));
}

void SurfaceWidget::resizeEvent(QResizeEvent* event)
{
    m_surface.resize(event->size(), devicePixelRatioF());
    QWidget::resizeEvent(event);
}
