// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/year/grid_options_button.h"

#include "drawing/qbcolor.h"
#include "year/year_grid_layout.h"

#include <QPainter>

#include <algorithm>

namespace {

QString OptionsText(int displayOptions)
{
    const bool weeks = displayOptions & YearGridShowWeeks;
    const bool frames = displayOptions & YearGridShowFrames;
    if (weeks && frames)
        return QStringLiteral("Semaines et cadres");
    if (weeks)
        return QStringLiteral("Semaines sans cadres");
    if (frames)
        return QStringLiteral("Cadres sans semaines");
    return QStringLiteral("Ni semaines ni cadres");
}

}  // namespace

GridOptionsButton::GridOptionsButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleDescription(QStringLiteral("Espace ou Entrée pour changer, comme un clic à côté des jours."));
    int widest = 0;
    for (const int options : {0, YearGridShowWeeks, YearGridShowFrames, YearGridShowWeeks | YearGridShowFrames})
        widest = std::max(widest, fontMetrics().horizontalAdvance(OptionsText(options)));
    constexpr int Margins = 2 * 6;
    resize(widest + Margins, fontMetrics().height() + Margins);
}

void GridOptionsButton::showOptions(int displayOptions)
{
    setText(OptionsText(displayOptions));
    setAccessibleName(QStringLiteral("Numéros de semaine et cadres : ") + text());
}

void GridOptionsButton::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    // On the window's paper (its palette), in the grid's fixed colours, whatever the
    // desktop's theme.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(QPen(QBColor(Palette::Black), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.setPen(QBColor(Palette::DarkBlue));
    p.drawText(rect(), Qt::AlignCenter, text());
}
