// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/cli_args.h"

#include <string_view>

// What the ics command says of itself, in calendrier-cli's help and in calendrier-ics,
// which runs it.
inline constexpr std::string_view IcsName = "ics";
// --quoi and --sortie take values; TodayOption and RegionOption are the same specifications other
// commands use. Because the synopsis contains RegionOption's name, calendrier-cli's command help
// appends the region help.
inline constexpr OptionSpec IcsOptions[] = {{"--quoi", true}, {"--sortie", true}, TodayOption, RegionOption};
inline constexpr std::string_view IcsSynopsis =
    "PERIODE [--quoi TYPES] [--sortie FICHIER] [--aujourdhui AAAA-MM-JJ] [--region R]";
// Each line is at most 72 characters, so with the help's indent of 6 the lines stay within 80
// columns.
inline constexpr std::string_view IcsSummary =
    "Écrit les jours de la période au format iCalendar (RFC 5545), pour les\n"
    "importer dans un agenda. PERIODE : AAAA, AAAA-MM ou DATE DATE (au plus\n"
    "40001 jours). --quoi : types séparés par des virgules parmi feries,\n"
    "fetes, repos (jours de repos du calendrier), ponts, lunes (phases, à\n"
    "la minute), saisons et saints (le saint de chaque jour) ; par défaut\n"
    "feries,fetes,ponts,lunes,saisons. Les titres n'ont pas d'heure :\n"
    "l'agenda montre l'instant dans son fuseau. Les instants sont en temps\n"
    "universel vrai (temps des formules moins ΔT) et peuvent différer d'une\n"
    "minute de l'heure des fenêtres ; fiables à la minute de 1800 à 2050\n"
    "environ. --sortie écrit le fichier en entier ou pas du tout ; sinon la\n"
    "sortie standard. --aujourdhui fixe la date d'export (DTSTAMP).";
