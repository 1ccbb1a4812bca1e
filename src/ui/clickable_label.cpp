// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clickable_label.h"

#include "ui/key_codes.h"

#include <QMouseEvent>

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (!onClick) {
        QLabel::mousePressEvent(event);
        return;
    }
    onClick(MouseButtonOf(event->button()));
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!onClick) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
}
