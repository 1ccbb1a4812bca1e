// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/help/help_page_items.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The text of a span as a screen reader should say it: a picture's object character
// left out, non-breaking and repeated blanks made one space.
QString Readable(QString text)
{
    // The object character goes before simplified() so that the blanks on either side of a picture
    // merge into one space.
    text.remove(QChar::ObjectReplacementCharacter);
    return text.simplified();
}

}  // namespace

std::vector<HelpPageItem> HelpPageItemsOf(const QTextDocument& document)
{
    std::vector<HelpPageItem> items;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const int level = block.blockFormat().headingLevel(); level > 0) {
            // A heading runs from its block's first character to the position of the block's
            // separator: a block at 120 of length 9 gives 120 to 128.
            items.push_back({HelpPageItem::Kind::Heading, Readable(block.text()), QString(), level,
                             block.position(), block.position() + block.length() - 1});
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QString href = piece.charFormat().anchorHref();
            if (href.isEmpty())
                continue;
            // A link written over several formats (bold, a picture) comes in several pieces.
            HelpPageItem* last = items.empty() ? nullptr : &items.back();
            // A piece joins the last link when it has the same href and starts exactly where that
            // link ends: pieces at 40 (length 2) and 42 (length 1) make one link from 40 to 43.
            if (last && last->kind == HelpPageItem::Kind::Link && last->href == href
                && last->end == piece.position()) {
                last->end = piece.position() + piece.length();
                last->text += piece.text();
            } else {
                // As with a heading, end is the position just after the last character.
                items.push_back({HelpPageItem::Kind::Link, piece.text(), href, 0, piece.position(),
                                 piece.position() + piece.length()});
            }
        }
    }
    // Made readable once the pieces are joined, so blanks across a join merge too.
    for (HelpPageItem& item : items)
        item.text = Readable(item.text);
    return items;
}

int HelpPageItemAt(const std::vector<HelpPageItem>& items, int position)
{
    int heading = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const HelpPageItem& item = items[i];
        // A link matches only at its exact start, where Tab's selection begins, and wins at once.
        if (item.kind == HelpPageItem::Kind::Link && item.start == position)
            return static_cast<int>(i);
        // A heading matches anywhere from its start to its end inclusive; the last such heading is
        // kept.
        if (item.kind == HelpPageItem::Kind::Heading && item.start <= position && position <= item.end)
            heading = static_cast<int>(i);
    }
    return heading;
}

int AnchorPosition(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // The first fragment that names the anchor; -1 when none does.
            if (fragment.fragment().charFormat().anchorNames().contains(name))
                return fragment.fragment().position();
        }
    }
    return -1;
}
