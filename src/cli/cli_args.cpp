// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_args.h"

#include "engine/region.h"
#include "engine/utf8.h"

#include <algorithm>
#include <charconv>

namespace {

// Longest user text repeated in a message, in characters.
constexpr std::size_t QuotedMaxChars = 40;

// Between French quotes, unsafe bytes as "?", cut with "…" after maxChars characters.
std::string quotedText(std::string_view userText, std::size_t maxChars)
{
    std::string safe = "« ";
    std::size_t chars = 0;
    ForEachUtf8Char(userText, [&](const Utf8Char& ch) {
        if (chars > maxChars)
            return;
        if (chars++ == maxChars) {
            safe += "…";
            return;
        }
        const char32_t c = ch.codePoint.value_or(0);  // a malformed byte is shown as "?" too
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        safe += control ? std::string_view("?") : ch.bytes;
    });
    return safe + " »";
}

bool allDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A field of a date made of digits only, minDigits..maxDigits of them.
std::optional<int> dateField(std::string_view s, std::size_t minDigits, std::size_t maxDigits)
{
    if (s.size() < minDigits || s.size() > maxDigits || !allDigits(s))
        return std::nullopt;
    int value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

// An option starts with "-" and a letter or a second "-"; "-12" or "- 3s 2j" are values.
bool looksLikeOption(std::string_view arg)
{
    return arg.size() >= 2 && arg[0] == '-' && arg[1] != ' ' && arg[1] != '.' && arg[1] != ','
           && !(arg[1] >= '0' && arg[1] <= '9');
}

} // namespace

int UsageError(std::ostream& err, std::string_view message)
{
    err << "calendrier-cli : " << message << "\n"
        << "Pour l'aide : calendrier-cli --help\n";
    return ExitUsage;
}

std::string Quoted(std::string_view userText)
{
    return quotedText(userText, QuotedMaxChars);
}

std::string QuotedPath(const std::filesystem::path& path)
{
    const std::string text = path.string();
    return quotedText(text, text.size());
}

bool ParsedArguments::has(std::string_view name) const
{
    return value(name).has_value();
}

std::optional<std::string_view> ParsedArguments::value(std::string_view name) const
{
    for (const Option& option : options) {
        if (option.name == name)
            return option.value;
    }
    return std::nullopt;
}

std::optional<ParsedArguments> ParseArguments(std::span<const std::string_view> args,
                                              std::span<const OptionSpec> options,
                                              std::string& error)
{
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !looksLikeOption(arg)) {
            parsed.positionals.push_back(arg);
            continue;
        }
        // "--name=value" is the same as "--name value".
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const auto known = std::find_if(options.begin(), options.end(),
                                       [&](const OptionSpec& o) { return o.name == name; });
        if (known == options.end()) {
            error = "option inconnue : " + Quoted(name) + ".";
            return std::nullopt;
        }
        if (parsed.has(known->name)) {
            error = "l'option " + std::string(known->name) + " est donnée deux fois.";
            return std::nullopt;
        }
        std::string_view value;
        if (known->takesValue) {
            if (equals != std::string_view::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                error = "l'option " + std::string(known->name) + " attend une valeur.";
                return std::nullopt;
            }
        } else if (equals != std::string_view::npos) {
            error = "l'option " + std::string(known->name) + " ne prend pas de valeur.";
            return std::nullopt;
        }
        parsed.options.push_back({known->name, value});
    }
    return parsed;
}

namespace {

// outOfRange agrees with what: "n'est pas comprise entre" for "l'année".
std::optional<long long> parseInteger(std::string_view text, long long min, long long max,
                                      std::string_view what, std::string_view outOfRange,
                                      std::string& error)
{
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    long long value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!allDigits(digits)) {
        error = std::string(what) + " " + Quoted(text) + " n'est pas un nombre entier.";
        return std::nullopt;
    }
    if (status != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        error = std::string(what) + " " + Quoted(text) + " " + std::string(outOfRange) + " " +
                std::to_string(min) + " et " + std::to_string(max) + ".";
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<long long> ParseInteger(std::string_view text, long long min, long long max,
                                      std::string_view what, std::string& error)
{
    return parseInteger(text, min, max, what, "n'est pas entre", error);
}

std::optional<int> ParseYear(std::string_view text, int min, int max, std::string& error)
{
    const std::optional<long long> year =
        parseInteger(text, min, max, "l'année", "n'est pas comprise entre", error);
    if (!year)
        return std::nullopt;
    return static_cast<int>(*year);
}

std::size_t YearMonthDash(std::string_view text)
{
    return text.find('-', 1);
}

std::optional<YearMonth> ParseYearOrMonth(std::string_view text, std::string& error)
{
    const std::size_t dash = YearMonthDash(text);
    const std::optional<int> year =
        ParseYear(text.substr(0, dash), FirstWorkingYear, LastWorkingYear, error);
    if (!year)
        return std::nullopt;
    if (dash == std::string_view::npos)
        return YearMonth{*year, 0};
    if (dash + 1 == text.size()) {
        error = "le mois manque après l'année dans " + Quoted(text) + " (AAAA-MM).";
        return std::nullopt;
    }
    const std::optional<long long> month = ParseInteger(text.substr(dash + 1), 1, 12, "le mois", error);
    if (!month)
        return std::nullopt;
    return YearMonth{*year, static_cast<int>(*month)};
}

std::optional<DayNumber> ParseDate(std::string_view text, std::string& error)
{
    std::optional<int> day, month, year;
    const std::size_t dash1 = text.find('-');
    const std::size_t slash1 = text.find('/');
    if (dash1 != std::string_view::npos) {
        const std::size_t dash2 = text.find('-', dash1 + 1);
        if (dash2 != std::string_view::npos) {
            year = dateField(text.substr(0, dash1), 4, 4);
            month = dateField(text.substr(dash1 + 1, dash2 - dash1 - 1), 1, 2);
            day = dateField(text.substr(dash2 + 1), 1, 2);
        }
    } else if (slash1 != std::string_view::npos) {
        const std::size_t slash2 = text.find('/', slash1 + 1);
        if (slash2 != std::string_view::npos) {
            day = dateField(text.substr(0, slash1), 1, 2);
            month = dateField(text.substr(slash1 + 1, slash2 - slash1 - 1), 1, 2);
            year = dateField(text.substr(slash2 + 1), 4, 4);
        }
    }
    if (!day || !month || !year) {
        error = "la date " + Quoted(text) + " n'est pas de la forme AAAA-MM-JJ ou JJ/MM/AAAA.";
        return std::nullopt;
    }
    if (*month < 1 || *month > 12 || *day < 1 || *day > MonthLength(*year, *month)) {
        error = "la date " + Quoted(text) + " n'existe pas.";
        return std::nullopt;
    }
    const DayNumber n = DayNumberOf(*day, *month, *year);
    if (!IsInWorkingRange(n)) {
        error = "la date " + Quoted(text) +
                " n'est pas comprise entre le 1er janvier 1583 et le 31 décembre 5000.";
        return std::nullopt;
    }
    return n;
}

std::optional<DayNumber> ParseDateOrToday(std::string_view text, const CivilDate& today,
                                          std::string& error)
{
    if (text != TodayWord)
        return ParseDate(text, error);
    const DayNumber n = DayNumberOf(today.day, today.month, today.year);
    if (!IsInWorkingRange(n)) {
        error = "la date du jour n'est pas comprise entre le 1er janvier 1583 et le 31 décembre 5000.";
        return std::nullopt;
    }
    return n;
}

bool ParseTwoDates(const ParsedArguments& args, std::string_view countMessage, const Clock& clock,
                   DayNumber& first, DayNumber& second, std::string& error)
{
    if (args.positionals.size() != 2) {
        error = countMessage;
        return false;
    }
    const std::optional<LocalDateTime> now = ReadNow(args, clock, error);
    if (!now)
        return false;
    const CivilDate today = DateOf(*now);
    const std::optional<DayNumber> one = ParseDateOrToday(args.positionals[0], today, error);
    const std::optional<DayNumber> two = one ? ParseDateOrToday(args.positionals[1], today, error) : one;
    if (!two)
        return false;
    first = *one;
    second = *two;
    return true;
}

std::optional<LocalDateTime> ReadNow(const ParsedArguments& args, const Clock& clock,
                                     std::string& error)
{
    const std::optional<std::string_view> text = args.value(TodayOption.name);
    if (!text)
        return clock.now();
    const std::optional<DayNumber> today = ParseDate(*text, error);
    if (!today) {
        error = std::string(TodayOption.name) + " : " + error;
        return std::nullopt;
    }
    const CivilDate date = DateOfDayNumber(*today);
    return FixedClock(date.year, date.month, date.day).now();
}

std::optional<Region> ReadRegion(const ParsedArguments& args, std::string& error)
{
    const std::optional<std::string_view> key = args.value(RegionOption.name);
    const std::optional<Region> region = key ? RegionOfKey(*key) : Region::Metropole;
    if (!region) {
        error = std::string(RegionOption.name) + " : région inconnue " + Quoted(*key) +
                " ; les régions sont : " + RegionKeyList() + ".";
    }
    return region;
}

std::optional<Place> ReadPlace(const ParsedArguments& args, Region region, std::string& error)
{
    const std::optional<std::string_view> key = args.value(PlaceOption.name);
    if (!key)
        return DefaultPlaceOf(region);
    const std::optional<Place> place = PlaceOfKey(*key);
    if (!place) {
        error = std::string(PlaceOption.name) + " : lieu inconnu " + Quoted(*key) +
                " ; les lieux sont : " + PlaceKeyList() +
                ", ou latitude,longitude en degrés avec un point (48.86,2.35).";
    }
    return place;
}

std::optional<CalendarContext> ReadCalendar(const ParsedArguments& args, const Clock& clock,
                                            std::string& error)
{
    const std::optional<LocalDateTime> now = ReadNow(args, clock, error);
    if (!now)
        return std::nullopt;
    const std::optional<Region> region = ReadRegion(args, error);
    if (!region)
        return std::nullopt;
    const std::optional<Place> place = ReadPlace(args, *region, error);
    if (!place)
        return std::nullopt;
    return CalendarContext{*region, DateOf(*now), *place};
}
