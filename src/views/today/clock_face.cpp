// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/today/clock_face.h"

#include "drawing/surface.h"
#include "today/clock_geometry.h"

namespace {

const QColor HandColor(0, 0, 128);
const QString Mark = QStringLiteral("•");

void hand(Surface& s, int width, const ClockPoint& end)
{
    s.setDrawWidth(width);
    s.line(HandsCentre.x, HandsCentre.y, end.x, end.y, HandColor);
}

}  // namespace

void DrawClock(Surface& montre, const LocalDateTime& now, bool secondsHand)
{
    montre.clear();
    montre.setFontSize(16);
    for (const DialMark& mark : DialMarks(now.hour)) {
        montre.setPosition(mark.at.x, mark.at.y);
        montre.setForeColor(QColor(mark.light, mark.light, 0));
        montre.print(Mark);
    }
    montre.setPosition(CentreMarkAt.x, CentreMarkAt.y);
    montre.setForeColor(HandColor);
    montre.print(Mark);

    const HandEnds ends = HandEndsAt(now.hour, now.minute, now.second);
    hand(montre, 3, ends.hour);
    hand(montre, 2, ends.minute);
    if (secondsHand)
        hand(montre, 1, ends.second);
}
