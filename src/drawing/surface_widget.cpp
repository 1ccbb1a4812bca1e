#include "drawing/surface_widget.h"

#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>

SurfaceWidget::SurfaceWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.resize(size(), devicePixelRatioF());
}

void SurfaceWidget::setBackColor(const QColor& color)
{
    m_surface.setBackColor(color);
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect(), m_surface.image(),
                QRectF(QPointF(event->rect().topLeft()) * m_surface.image().devicePixelRatio(),
                       QSizeF(event->rect().size()) * m_surface.image().devicePixelRatio()));
}

void SurfaceWidget::resizeEvent(QResizeEvent* event)
{
    m_surface.resize(event->size(), devicePixelRatioF());
    QWidget::resizeEvent(event);
}
