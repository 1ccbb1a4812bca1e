// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/republican_calendar.h"

#include <array>

namespace {

// The days on which the years I..XIV began (1 vendémiaire), as the decrees fixed them.
struct YearStart {
    int day;
    int year;
};
constexpr std::array<YearStart, 14> YearStarts = {{
    {22, 1792}, {22, 1793}, {22, 1794}, {23, 1795}, {22, 1796}, {22, 1797}, {22, 1798},
    {23, 1799}, {23, 1800}, {23, 1801}, {23, 1802}, {24, 1803}, {23, 1804}, {23, 1805},
}};

constexpr std::array<std::string_view, 12> MonthNames = {
    "vendémiaire", "brumaire", "frimaire", "nivôse",   "pluviôse",  "ventôse",
    "germinal",    "floréal",  "prairial", "messidor", "thermidor", "fructidor"};

constexpr std::array<std::string_view, 10> DecadeDayNames = {
    "Primidi", "Duodi", "Tridi", "Quartidi", "Quintidi",
    "Sextidi", "Septidi", "Octidi", "Nonidi", "Décadi"};

constexpr std::array<std::string_view, 6> ComplementaryDayNames = {
    "jour de la Vertu", "jour du Génie", "jour du Travail",
    "jour de l'Opinion", "jour des Récompenses", "jour de la Révolution"};

// The names Fabre d'Églantine gave the days, month by month: plants, with an animal on
// each fifth day and a tool on each tenth.
// clang-format off
constexpr std::array<std::array<std::string_view, 30>, 12> DayNames = {{
    {"Raisin", "Safran", "Châtaigne", "Colchique", "Cheval", "Balsamine", "Carotte",
     "Amaranthe", "Panais", "Cuve", "Pomme de terre", "Immortelle", "Potiron", "Réséda",
     "Âne", "Belle de nuit", "Citrouille", "Sarrasin", "Tournesol", "Pressoir", "Chanvre",
     "Pêche", "Navet", "Amaryllis", "Bœuf", "Aubergine", "Piment", "Tomate", "Orge",
     "Tonneau"},
    {"Pomme", "Céleri", "Poire", "Betterave", "Oie", "Héliotrope", "Figue", "Scorsonère",
     "Alisier", "Charrue", "Salsifis", "Mâcre", "Topinambour", "Endive", "Dindon",
     "Chervis", "Cresson", "Dentelaire", "Grenade", "Herse", "Bacchante", "Azerole",
     "Garance", "Orange", "Faisan", "Pistache", "Macjonc", "Coing", "Cormier", "Rouleau"},
    {"Raiponce", "Turneps", "Chicorée", "Nèfle", "Cochon", "Mâche", "Chou-fleur", "Miel",
     "Genièvre", "Pioche", "Cire", "Raifort", "Cèdre", "Sapin", "Chevreuil", "Ajonc",
     "Cyprès", "Lierre", "Sabine", "Hoyau", "Érable à sucre", "Bruyère", "Roseau",
     "Oseille", "Grillon", "Pignon", "Liège", "Truffe", "Olive", "Pelle"},
    {"Tourbe", "Houille", "Bitume", "Soufre", "Chien", "Lave", "Terre végétale", "Fumier",
     "Salpêtre", "Fléau", "Granit", "Argile", "Ardoise", "Grès", "Lapin", "Silex", "Marne",
     "Pierre à chaux", "Marbre", "Van", "Pierre à plâtre", "Sel", "Fer", "Cuivre", "Chat",
     "Étain", "Plomb", "Zinc", "Mercure", "Crible"},
    {"Lauréole", "Mousse", "Fragon", "Perce-neige", "Taureau", "Laurier-thym", "Amadouvier",
     "Mézéréon", "Peuplier", "Coignée", "Ellébore", "Brocoli", "Laurier", "Avelinier",
     "Vache", "Buis", "Lichen", "If", "Pulmonaire", "Serpette", "Thlaspi", "Thimelé",
     "Chiendent", "Trainasse", "Lièvre", "Guède", "Noisetier", "Cyclamen", "Chélidoine",
     "Traîneau"},
    {"Tussilage", "Cornouiller", "Violier", "Troène", "Bouc", "Asaret", "Alaterne",
     "Violette", "Marceau", "Bêche", "Narcisse", "Orme", "Fumeterre", "Vélar", "Chèvre",
     "Épinard", "Doronic", "Mouron", "Cerfeuil", "Cordeau", "Mandragore", "Persil",
     "Cochléaria", "Pâquerette", "Thon", "Pissenlit", "Sylvie", "Capillaire", "Frêne",
     "Plantoir"},
    {"Primevère", "Platane", "Asperge", "Tulipe", "Poule", "Bette", "Bouleau", "Jonquille",
     "Aulne", "Couvoir", "Pervenche", "Charme", "Morille", "Hêtre", "Abeille", "Laitue",
     "Mélèze", "Ciguë", "Radis", "Ruche", "Gainier", "Romaine", "Marronnier", "Roquette",
     "Pigeon", "Lilas", "Anémone", "Pensée", "Myrtille", "Greffoir"},
    {"Rose", "Chêne", "Fougère", "Aubépine", "Rossignol", "Ancolie", "Muguet", "Champignon",
     "Hyacinthe", "Râteau", "Rhubarbe", "Sainfoin", "Bâton-d'or", "Chamérisier", "Ver à soie",
     "Consoude", "Pimprenelle", "Corbeille d'or", "Arroche", "Sarcloir", "Statice",
     "Fritillaire", "Bourrache", "Valériane", "Carpe", "Fusain", "Civette", "Buglosse",
     "Sénevé", "Houlette"},
    {"Luzerne", "Hémérocalle", "Trèfle", "Angélique", "Canard", "Mélisse", "Fromental",
     "Martagon", "Serpolet", "Faux", "Fraise", "Bétoine", "Pois", "Acacia", "Caille",
     "Œillet", "Sureau", "Pavot", "Tilleul", "Fourche", "Barbeau", "Camomille",
     "Chèvrefeuille", "Caille-lait", "Tanche", "Jasmin", "Verveine", "Thym", "Pivoine",
     "Chariot"},
    {"Seigle", "Avoine", "Oignon", "Véronique", "Mulet", "Romarin", "Concombre", "Échalote",
     "Absinthe", "Faucille", "Coriandre", "Artichaut", "Girofle", "Lavande", "Chamois",
     "Tabac", "Groseille", "Gesse", "Cerise", "Parc", "Menthe", "Cumin", "Haricot",
     "Orcanète", "Pintade", "Sauge", "Ail", "Vesce", "Blé", "Chalémie"},
    {"Épeautre", "Bouillon-blanc", "Melon", "Ivraie", "Bélier", "Prêle", "Armoise",
     "Carthame", "Mûre", "Arrosoir", "Panic", "Salicorne", "Abricot", "Basilic", "Brebis",
     "Guimauve", "Lin", "Amande", "Gentiane", "Écluse", "Carline", "Câprier", "Lentille",
     "Aunée", "Loutre", "Myrte", "Colza", "Lupin", "Coton", "Moulin"},
    {"Prune", "Millet", "Lycoperdon", "Escourgeon", "Saumon", "Tubéreuse", "Sucrion",
     "Apocyn", "Réglisse", "Échelle", "Pastèque", "Fenouil", "Épine-vinette", "Noix",
     "Truite", "Citron", "Cardère", "Nerprun", "Tagette", "Hotte", "Églantier", "Noisette",
     "Houblon", "Sorgho", "Écrevisse", "Bigarade", "Verge d'or", "Maïs", "Marron",
     "Panier"},
}};
// clang-format on

constexpr std::array<std::string_view, 14> RomanNumerals = {
    "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV"};

DayNumber startOf(int year)
{
    const YearStart& start = YearStarts.at(static_cast<std::size_t>(year - 1));
    return DayNumberOf(start.day, 9, start.year);
}

std::string dayOfMonth(int day)
{
    return day == 1 ? std::string("1er") : std::to_string(day);
}

} // namespace

std::optional<RepublicanDate> RepublicanDateOf(DayNumber n)
{
    if (n < startOf(1) || n > DayNumberOf(31, 12, 1805))
        return std::nullopt;
    int year = 1;
    while (year < 14 && n >= startOf(year + 1))
        ++year;
    const int dayOfYear = n - startOf(year);  // from 0
    return RepublicanDate{year, dayOfYear / 30 + 1, dayOfYear % 30 + 1};
}

std::string_view RepublicanDayName(const RepublicanDate& date)
{
    if (date.month == 13)
        return ComplementaryDayNames.at(static_cast<std::size_t>(date.day - 1));
    return DayNames.at(static_cast<std::size_t>(date.month - 1)).at(static_cast<std::size_t>(date.day - 1));
}

std::string RepublicanText(const RepublicanDate& date)
{
    const std::string year = "an " + std::string(RomanNumerals.at(static_cast<std::size_t>(date.year - 1)));
    if (date.month == 13) {
        std::string name(RepublicanDayName(date));
        name[0] = 'J';
        return name + " " + year + ", " + (date.day == 1 ? std::string("1er") : std::to_string(date.day) + "e")
            + " jour complémentaire";
    }
    return std::string(DecadeDayNames.at(static_cast<std::size_t>((date.day - 1) % 10))) + " "
        + dayOfMonth(date.day) + " " + std::string(MonthNames.at(static_cast<std::size_t>(date.month - 1)))
        + " " + year + ", " + std::string(RepublicanDayName(date));
}
