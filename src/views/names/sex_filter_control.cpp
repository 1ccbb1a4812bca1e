// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/names/sex_filter_control.h"

#include "ui/key_codes.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

QAccessibleInterface* AccessibleFilter(const QString&, QObject* object)
{
    if (auto* filter = dynamic_cast<SexFilterControl*>(object))
        return new QAccessibleWidget(filter, QAccessible::Button);
    return nullptr;
}

}  // namespace

SexFilterControl::SexFilterControl(QWidget* parent)
    : ClickableLabel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleFilter);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
}

void SexFilterControl::keyPressEvent(QKeyEvent* event)
{
    const int code = KeyCodeOf(*event);
    if ((code == KeyCodes::Space || code == KeyCodes::Enter) && !event->isAutoRepeat() && onClick) {
        onClick(1);  // as the left button
        return;
    }
    ClickableLabel::keyPressEvent(event);
}

// The picture fills the control: the focus shows as a dotted frame over its edge.
void SexFilterControl::paintEvent(QPaintEvent* event)
{
    ClickableLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
