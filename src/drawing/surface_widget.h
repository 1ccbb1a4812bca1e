// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/surface.h"

#include <QWidget>

#include <memory>

// A window or picture box that draws on a Surface with a persistent image: what is drawn
// stays in the image, which the widget shows on every paint; nothing is redrawn on
// exposure. The image follows the widget's size, keeping what it holds.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    Surface& surface() { return m_surface; }
    const Surface& surface() const { return m_surface; }

    // The widget's back colour, also the surface's.
    void setBackColor(const QColor& color);

    // The surface as the widget shows it: a copy of the persistent image with what
    // paintOver draws over it.
    std::unique_ptr<Surface> shownSurface() const;

protected:
    // Repaints a box given in twips, with the pixels its edges round into.
    void updateTwips(double left, double top, double width, double height);

    // Draws over the persistent image, at each paint, what the widget shows from its own
    // state rather than keeps in the image (a selected day's highlight, say).
    virtual void paintOver(Surface& shown) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Surface m_surface;
};
