// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The key that names a day's icon in the icon store and in the temporary folder.

// The key of a label cell: its first "/"-component (Day_Label mode 1) folded by Noaccent
// with the punctuation flag (capitals, French accents dropped, "[ .',\-]" removed), then
// in lower case. "J. DE L'AN/Marie" gives "jdelan", "PÂQUES" gives "paques", "Fr. de
// Sales" gives "frdesales". Other characters are kept ("Œuvre" gives "œuvre"), so the
// key of an unusual label may not be plain.
std::string IconKey(std::string_view labelCell);

// True when key may become a file name: 1 to 64 ASCII letters and digits. Keys read from
// a store and keys of labels are checked with it before a path is made from them.
bool IsPlainIconKey(std::string_view key);
