// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/tables.h"

#include "engine/year.h"

// clang-format off
const std::array<std::string_view, 13> MonthNames = {
    "", "Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre",
    "Octobre", "Novembre", "Décembre",
};

const std::array<std::string_view, 7> WeekdayNames = {
    "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi",
};

const std::array<std::string_view, 396> NameList = {
    "",
    // January, slots 1..31
    "Marie", "Basile", "Geneviève", "Odilon", "Édouard", "Melaine", "Raymond", "Lucien",
    "Alix", "Guillaume", "Paulin", "Tatiana", "Yvette", "Nina", "Rémi", "Marcel", "Roseline",
    "Prisca", "Marius", "Sébastien", "Agnès", "Vincent", "Barnard", "Fr. de Sales",
    "Conv St Paul", "Paule", "Angèle", "Th. d'Aquin", "Gildas", "Martine", "Marcelle",
    // February, slots 32..60
    "Ella", "Présentation", "Blaise", "Véronique", "Agathe", "Gaston", "Eugénie", "Jacqueline",
    "Apolline", "Arnaud", "ND Lourdes", "Félix", "Béatrice", "Valentin", "Claude", "Julienne",
    "Alexis", "Bernadette", "Gabin", "Aimée", "P. Damien", "Isabelle", "Lazare", "Modeste",
    "Roméo", "Nestor", "Honorine", "Romain", "Auguste",
    // March, slots 61..91
    "Aubin", "Charles le Bon", "Guénolé", "Casimir", "Olive", "Colette", "Félicité",
    "Jean de D.", "Françoise", "Vivien", "Rosine", "Justine", "Rodrigue", "Mathilde", "Louise",
    "Bénédicte", "Patrice", "Cyrille", "Joseph", "Herbert", "Clémence", "Léa", "Victorien",
    "Cath de Su.", "Annonciation", "Larissa", "Habib", "Gontran", "Gwladys", "Amédée",
    "Benjamin",
    // April, slots 92..121
    "Hugues", "Sandrine", "Richard", "Isidore", "Irène", "Marcellin", "JB de la S.", "Julie",
    "Gautier", "Fulbert", "Stanislas", "Jules", "Ida", "Maxime", "Paterne", "Benoît-J.",
    "Anicet", "Parfait", "Emma", "Odette", "Anselme", "Alexandre", "Georges", "Fidèle", "Marc",
    "Alida", "Zita", "Valérie", "Catherine", "Robert",
    // May, slots 122..152
    "Jérémie", "Boris", "Phil. Jacq.", "Sylvain", "Judith", "Prudence", "Gisèle", "Désiré",
    "Pacôme", "Solange", "Estelle", "Achille", "Rolande", "Matthias", "Denise", "Honoré",
    "Pascal", "Éric", "Yves", "Bernardin", "Constantin", "Émile", "Didier", "Donatien",
    "Sophie", "Bérenger", "Augustin", "Germain", "Aymard", "Ferdinand", "Visitation",
    // June, slots 153..182
    "Justin", "Blandine", "Kévin", "Clotilde", "Igor", "Norbert", "Gilbert", "Médard", "Diane",
    "Landry", "Barnabé", "Guy", "Antoine de P.", "Élisée", "Germaine", "J.F. Régis", "Hervé",
    "Léonce", "Romuald", "Silvère", "Rodolphe", "Alban", "Audrey", "Jean-Bapt.", "Prosper",
    "Anthelme", "Fernand", "Irénée", "Pierre, Paul", "Martial",
    // July, slots 183..213
    "Thierry", "Martinien", "Thomas", "Florent", "Antoine", "Mariette", "Raoul", "Thibaut",
    "Amandine", "Ulrich", "Benoît", "Olivier", "Henri, Joël", "Camille", "Donald",
    "ND Mt Carmel", "Charlotte", "Frédéric", "Arsène", "Marina", "Victor", "Marie-Mad.",
    "Brigitte", "Christine", "Jacques", "Anne, Joa.", "Nathalie", "Samson", "Marthe",
    "Juliette", "Ignace de L.",
    // August, slots 214..244
    "Alphonse", "Julien-Ey.", "Lydie", "JM Vianney", "Abel", "Transfig.", "Gaétan",
    "Dominique", "Amour", "Laurent", "Claire", "Clarisse", "Hippolyte", "Évrard", "Marie",
    "Armel", "Hyacinthe", "Hélène", "Jean Eudes", "Bernard", "Christophe", "Fabrice",
    "Rose de L.", "Barthélémy", "Louis", "Natacha", "Monique", "Augustin", "Sabine", "Fiacre",
    "Aristide",
    // September, slots 245..274
    "Gilles", "Ingrid", "Grégoire", "Rosalie", "Raïssa", "Bertrand", "Reine", "Nativité ND",
    "Alain", "Inès", "Adelphe", "Apollinaire", "Aimé", "Sainte Croix", "Roland", "Édith",
    "Renaud", "Nadège", "Émilie", "Davy", "Matthieu", "Maurice", "Constant", "Thècle",
    "Hermann", "Côme, Damien", "Vincent de P.", "Venceslas", "Michel", "Jérôme",
    // October, slots 275..305
    "Thérèse E.J.", "Léger", "Gérard", "Fr. d'Assise", "Fleur", "Bruno", "Serge", "Pélagie",
    "Denis", "Ghislain", "Firmin", "Wilfried", "Géraud", "Juste", "Thérèse", "Edwige",
    "Baudoin", "Luc", "René", "Adeline", "Céline", "Élodie", "Jean de Cap.", "Florentin",
    "Crépin", "Dimitri", "Émeline", "Simon, Jude", "Narcisse", "Bienvenue", "Quentin",
    // November, slots 306..335
    "TOUSSAINT", "Défunts", "Hubert", "Charles", "Sylvie", "Bertille", "Carine", "Geoffroy",
    "Théodore", "Léon", "Martin", "Christian", "Brice", "Sidoine", "Albert", "Marguerite",
    "Élisabeth", "Aude", "Tanguy", "Edmond", "Prés. Marie", "Cécile", "Clément", "Flora",
    "Catherine", "Delphine", "Séverin", "Jacq. de M.", "Saturnin", "André",
    // December, slots 336..366
    "Florence", "Viviane", "Fran. Xavier", "Barbara", "Gérald", "Nicolas", "Ambroise",
    "Im. Concept.", "P. Fourier", "Romaric", "Daniel", "Jeanne FC", "Lucie", "Odile", "Ninon",
    "Alice", "Gaël", "Gatien", "Urbain", "Abraham", "Pierre Can.", "Fra. Xavière", "Armand",
    "Adèle", "Emmanuel", "Étienne", "Jean Apôtre", "Innocents", "David", "Roger", "Sylvestre",
    // Feasts, slots 367..395: slot 367 + s names SpecialDays slot s.
    "Avent", "Trinité", "Jour Souv.", "J. d'Arc", "Fête-Dieu", "Épiphanie", "F. des Mères",
    "F. des Pères",
    "Mardi-Gras", "Cendres", "Carême", "ASCENSION", "PENTECÔTE", "Rameaux", "PÂQUES",
    "Lun. Pâques", "Lun. Pentecôte",
    "PRINTEMPS", "ÉTÉ", "AUTOMNE", "HIVER",
    "J. DE L'AN", "F. TRAVAIL", "VICTOIRE 45", "F. NATIONALE", "ARMIST. 18", "NOËL",
    "ASSOMPTION", "TOUSSAINT",
};

// Offsets from Easter Sunday and the flags of the day; row r is named NameList[374 + r].
const std::array<EasterOffset, 10> EasterOffsets = {{
    {0, 0},
    {-47, DF_FEAST},  // Mardi-Gras
    {-46, DF_FEAST},  // Cendres
    {-42, DF_REST},   // Carême
    {39, DF_REST},    // ASCENSION
    {49, DF_REST},    // PENTECÔTE
    {-7, DF_REST},    // Rameaux
    {0, DF_REST},     // PÂQUES
    {1, DF_REST},     // Lun. Pâques
    {50, DF_REST},    // Lun. Pentecôte
}};

const std::array<std::string_view, 4> SeasonNames = {"PRINTEMPS", "ÉTÉ", "AUTOMNE", "HIVER"};

const std::array<std::string_view, StatColumns> StatLabels = {
    "Jours", "Jours de week-end", "Jours fériés (non w-e)", "Jours de repos", "Jours ouvrés",
    "Ponts", "Vendredi 13", "Pâques", "NL", "PQ", "PL", "DQ", "Phases lune", "Épacte",
    "Nombre d'Or", "Lettre dominicale", "Cycle solaire", "Indiction romaine",
};
// clang-format on
