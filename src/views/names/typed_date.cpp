// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/names/typed_date.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <span>

namespace {

// The forms tried, each with a year; a text without a year gets the current one added.
const char* const FormsWithYear[] = {
    "d/M/yyyy", "d-M-yyyy", "d.M.yyyy", "d MMM yyyy", "d MMMM yyyy",
};
const char* const FormsWithoutYear[] = {"d/M", "d-M", "d.M", "d MMM", "d MMMM"};

std::optional<QDate> TryForms(const QLocale& french, const QString& text,
                              std::span<const char* const> forms, const QString& suffix,
                              const QString& suffixForm)
{
    for (const char* form : forms) {
        const QDate date = french.toDate(text + suffix, QString::fromLatin1(form) + suffixForm);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QDate> ReadTypedDate(const QString& text, int currentYear)
{
    const QLocale french(QLocale::French);
    // Month names are matched as the locale writes them, in lower case.
    QString typed = text.simplified().toLower();
    if (typed.isEmpty())
        return std::nullopt;
    // A year of two digits is one of the current century: "9/7/01" is 9 July 2001.
    static const QRegularExpression shortYear(QStringLiteral("^(\\d{1,2}[/.-]\\d{1,2}[/.-])(\\d{2})$"));
    if (const QRegularExpressionMatch m = shortYear.match(typed); m.hasMatch())
        typed = m.captured(1) + QString::number(currentYear / 100 * 100 + m.captured(2).toInt());
    if (const auto date = TryForms(french, typed, FormsWithYear, QString(), QString()))
        return date;
    const QString year = QString::number(currentYear);
    return TryForms(french, typed, FormsWithoutYear, u' ' + year, QStringLiteral(" yyyy"));
}

QString ShortFrenchDate(int day, int month)
{
    return QLocale(QLocale::French).toString(QDate(2000, month, day), QStringLiteral("d MMM"));
}
