// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include <functional>

// A label that answers a click with the mouse button pressed (1 left, 2 right, 4 middle).
class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(int button)> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click is no click of its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
