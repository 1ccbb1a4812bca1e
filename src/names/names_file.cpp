// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "names/names_file.h"

#include "engine/day_numbers.h"
#include "engine/file_bytes.h"
#include "engine/windows1252.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view SkipBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimTrailingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Takes one field off the front of a line: its raw value (quotes removed) into value, and
// the line after the field's comma into rest. A quoted value must be followed by blanks
// only before the comma or the line end. False when the field cannot be read.
bool TakeField(std::string_view& line, std::string_view& value, bool& lastOfLine)
{
    line = SkipBlanks(line);
    if (!line.empty() && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos)
            return false;
        value = line.substr(1, close - 1);
        line = SkipBlanks(line.substr(close + 1));
        if (!line.empty() && line.front() != ',')
            return false;
    } else {
        const std::size_t comma = line.find(',');
        value = TrimTrailingBlanks(line.substr(0, comma));
        line = line.substr(value.size());
        line = SkipBlanks(line);
    }
    lastOfLine = line.empty();
    if (!lastOfLine)
        line.remove_prefix(1);  // the comma
    return true;
}

// A whole number of int: an optional sign, then digits.
bool ReadWholeNumber(std::string_view text, int& number)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// A control character (a tab, a NUL...) would break the rows of the terminal tool, which
// are separated by tabs, and means nothing in a name.
bool HoldsControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A day of a month as a feast's date: the day may be 29 February.
bool IsFeastDate(int day, int month)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(2000, month);
}

// The four fields of a line, or false.
bool ParseRecord(std::string_view line, NameRecord& record)
{
    std::string_view fields[4];
    bool last = false;
    for (int f = 0; f < 4; ++f) {
        if (last || !TakeField(line, fields[f], last))
            return false;
    }
    if (!last)
        return false;  // a fifth field
    int day = 0;
    int month = 0;
    if (!ReadWholeNumber(fields[2], day) || !ReadWholeNumber(fields[3], month) ||
        !IsFeastDate(day, month))
        return false;
    if (HoldsControlCharacter(fields[0]) || HoldsControlCharacter(fields[1]))
        return false;
    record.name = DecodeWindows1252(fields[0]);
    record.sex = DecodeWindows1252(fields[1]);
    record.day = day;
    record.month = month;
    return true;
}

}  // namespace

NamesFileReader::NamesFileReader(std::string_view bytes)
    : m_rest(bytes)
{
}

ReadOutcome NamesFileReader::next(NameRecord& record)
{
    if (m_failed)
        return ReadOutcome::Failure;
    while (!m_rest.empty()) {
        const std::size_t end = m_rest.find_first_of("\r\n");
        const std::string_view line = m_rest.substr(0, end);
        std::size_t next = end == std::string_view::npos ? m_rest.size() : end + 1;
        if (end != std::string_view::npos && m_rest[end] == '\r' && next < m_rest.size() &&
            m_rest[next] == '\n')
            ++next;
        m_rest.remove_prefix(next);
        ++m_line;
        if (SkipBlanks(line).empty())
            continue;
        if (ParseRecord(line, record))
            return ReadOutcome::Record;
        m_failed = true;
        return ReadOutcome::Failure;
    }
    return ReadOutcome::End;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    return ReadFileBytes(path, LargestNamesFile);
}
