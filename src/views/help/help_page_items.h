// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

class QTextDocument;

// What a screen reader reaches on a page of the manual, in the order of the page: its
// headings and its links, each with the span of the document's text it covers.
struct HelpPageItem {
    enum class Kind { Heading, Link };
    Kind kind = Kind::Link;
    QString text;     // as it reads, pictures left out and blanks made single
    QString href;     // links only: the address as the page writes it
    int level = 0;    // headings only: 1 for <h1>...
    int start = 0;    // document positions, end excluded
    int end = 0;
};

std::vector<HelpPageItem> HelpPageItemsOf(const QTextDocument& document);

// The item at the document position `position`: the link that starts there, otherwise the
// heading that holds it; -1 for none.
int HelpPageItemAt(const std::vector<HelpPageItem>& items, int position);

// The document position of the anchor named `name` (<a name="...">), -1 when the page
// has none.
int AnchorPosition(const QTextDocument& document, const QString& name);
