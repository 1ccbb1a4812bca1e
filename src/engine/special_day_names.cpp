// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/special_day_names.h"

#include "engine/year.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<std::string_view, SpecialDayCount> Names = {
    "Premier dimanche de l'Avent",                 // SD_Advent
    "Trinité",
    "Journée du Souvenir de la Déportation",
    "Fête de Jeanne d'Arc",
    "Fête-Dieu",
    "Épiphanie",
    "Fête des Mères",
    "Fête des Pères",
    "Mardi gras",                                  // SD_EasterFirst
    "Mercredi des Cendres",
    "Premier dimanche de Carême",
    "Ascension",
    "Pentecôte",
    "Rameaux",
    "Pâques",
    "Lundi de Pâques",
    "Lundi de Pentecôte",
    "Printemps",                                   // SD_SeasonFirst
    "Été",
    "Automne",
    "Hiver",
    "Jour de l'an",                                // SD_NewYear
    "Fête du Travail",
    "Victoire 1945",
    "Fête nationale",
    "Armistice 1918",
    "Noël",
    "Assomption",
    "Toussaint",
};
// clang-format on

}  // namespace

std::string_view SpecialDayName(int slot)
{
    return slot >= 0 && slot < SpecialDayCount ? Names[std::size_t(slot)] : std::string_view();
}
