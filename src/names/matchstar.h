// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Whether the whole of name matches the whole of pattern, both already folded with
// Noaccent. "*" stands for any run of characters, also none; "?" for exactly one
// character (a UTF-8 character, not a byte); every other character for itself.
// JEAN* matches JEAN and JEANNE, JEAN only JEAN, *ANNE ANNE and JEANNE, J?AN JEAN, a lone
// "*" every name; an empty pattern matches no name (but the empty one).
bool matchstar(std::string_view name, std::string_view pattern);
