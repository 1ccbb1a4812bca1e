// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

#include <optional>

// A date typed by a person in the first-name window's date box, read the French way: a
// day and a month, with or without a year ("9/7", "09/07/2001", "9 juil.", "9 juillet
// 2001", "9-7", "9.7.01"); a missing year is currentYear. Blanks around the text are
// ignored, month names in any case. nullopt when the text is no date that exists.
std::optional<QDate> ReadTypedDate(const QString& text, int currentYear);

// The date column and date box text, "d mmm" in French ("9 juil."), of day and month in
// the year 2000 (so that 29 February exists); empty when that date does not exist.
QString ShortFrenchDate(int day, int month);
