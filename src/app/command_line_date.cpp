// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line_date.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <cstdio>

namespace {

std::optional<CivilDate> civil(const QDate& date)
{
    if (!date.isValid() || date.year() < 1)
        return std::nullopt;
    return CivilDate{date.day(), date.month(), date.year()};
}

}  // namespace

std::optional<CivilDate> ParseCommandLineDate(const QString& text)
{
    QString t = text.simplified().toLower();
    if (t.isEmpty())
        return std::nullopt;

    static const QRegularExpression numeric(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{1,4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto m = numeric.match(t); m.hasMatch())
        return civil(QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()));
    if (const auto m = iso.match(t); m.hasMatch())
        return civil(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()));

    // "1er janvier": the French ordinal of the first day.
    static const QRegularExpression first(QStringLiteral("(?<!\\w)1er(?!\\w)"));
    t.replace(first, QStringLiteral("1"));
    const QLocale french(QLocale::French);
    for (const QString& format :
         {QStringLiteral("d MMMM yyyy"), QStringLiteral("dddd d MMMM yyyy"),
          QStringLiteral("d MMM yyyy"), QStringLiteral("dddd d MMM yyyy"),
          french.dateFormat(QLocale::LongFormat), french.dateFormat(QLocale::ShortFormat)}) {
        if (const QDate date = french.toDate(t, format); date.isValid())
            return civil(date);
    }
    return std::nullopt;
}

QString NotADateMessage(const QString& argument)
{
    return QStringLiteral("calendrier : « %1 » n'est pas une date, le calendrier s'ouvre sur "
                          "aujourd'hui.")
        .arg(argument);
}

std::optional<CivilDate> ReferenceDateArgument(const QString& argument)
{
    if (argument.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<CivilDate> date = ParseCommandLineDate(argument);
    if (!date)
        std::fprintf(stderr, "%s\n", qUtf8Printable(NotADateMessage(argument)));
    return date;
}
