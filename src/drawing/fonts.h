// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// A font for a control or a drawing: family, size in points, bold and italic.
QFont FontOf(const QString& family, double points, bool bold = false, bool italic = false);

// The program's usual family.
inline QFont ArialFont(double points, bool bold = false, bool italic = false)
{
    return FontOf(QStringLiteral("Arial"), points, bold, italic);
}
