#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes data/prenoms.txt, the names file of the first-name window.

Sources (see data/prenoms.README):
  - the saints of the program's own calendar, NameList[1..366] of src/engine/tables.cpp
    (one per day of a leap year); abbreviated entries are written out in full below,
    feasts that are not first names are left out;
  - calendar.fetes, the French name days of the BSD calendar data
    (lines "MM/DD<tab>sentence naming the first name");
  - the usual French variants of some of these names (the VARIANTS table below), each
    fêted on the days of the name it comes from.
Each name gets a sex code: M, F, or I for names given to both (the rules of sex_of).
Records are "name,sex,day,month" in Windows-1252, CR LF line ends, sorted by date.

Usage: scripts/make-prenoms.py [--fetes PATH] [--out PATH]
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Built-in entries that are abbreviations: their first names in full. Feasts of the
# Church that are no first name give the names fêted that day (Marie on the feasts of
# Mary); an empty list leaves the entry out.
SAINT_NAMES = {
    "Conv St Paul": ["Paul"], "Présentation": [], "ND Lourdes": ["Bernadette"],
    "Fr. de Sales": ["François"], "Th. d'Aquin": ["Thomas"], "P. Damien": ["Pierre-Damien"],
    "Charles le Bon": ["Charles"], "Jean de D.": ["Jean"], "Cath de Su.": ["Catherine"],
    "Annonciation": ["Annonciade", "Marie"], "JB de la S.": ["Jean-Baptiste"], "Benoît-J.": ["Benoît"],
    "Phil. Jacq.": ["Philippe", "Jacques"], "Antoine de P.": ["Antoine"],
    "J.F. Régis": ["Régis", "Jean-François"], "Jean-Bapt.": ["Jean-Baptiste", "Jean"],
    "Pierre, Paul": ["Pierre", "Paul"], "Henri, Joël": ["Henri", "Joël"],
    "ND Mt Carmel": ["Carmen"], "Marie-Mad.": ["Marie-Madeleine", "Madeleine"],
    "Anne, Joa.": ["Anne", "Joachim"], "Ignace de L.": ["Ignace"],
    "Julien-Ey.": ["Julien"], "JM Vianney": ["Jean-Marie"], "Transfig.": ["Sixte"],
    "Rose de L.": ["Rose"], "Nativité ND": ["Adrien", "Marie"], "Sainte Croix": ["Materne"],
    "Côme, Damien": ["Côme", "Damien"], "Vincent de P.": ["Vincent"],
    "Thérèse E.J.": ["Thérèse"], "Fr. d'Assise": ["François"], "Jean de Cap.": ["Jean"],
    "Simon, Jude": ["Simon", "Jude"], "TOUSSAINT": ["Toussaint"], "Défunts": ["Victorin"], "Prés. Marie": ["Marie"],
    "Jacq. de M.": ["Jacques"], "Fran. Xavier": ["François-Xavier", "Xavier"],
    "Im. Concept.": ["Immaculée", "Marie"], "P. Fourier": ["Pierre"], "Jeanne FC": ["Jeanne-Françoise"],
    "Pierre Can.": ["Pierre"], "Fra. Xavière": ["Françoise-Xavière", "Xavière"],
    "Innocents": ["Innocent"], "Jean Eudes": ["Jean-Eudes"], "Jean Apôtre": ["Jean"], "Visitation": ["Pétronille", "Marie"],
}

# Sentences of calendar.fetes that hold no first name, and those that hold several.
FETES_SKIP = {"Galette des rois", "Votre fichier calendar est corrompu", "Innocents"}
FETES_NAMES = {
    "Ailred (Aelred, Eilred, Elred)": ["Ailred", "Aelred"],
    "Bernadette et aux Nadine": ["Bernadette", "Nadine"],
    "Guénolé (Gwénolé)": ["Guénolé", "Gwénolé"],
    "Monique et aux Joseph": ["Monique", "Joseph"],
    "Sernin (Cernin)": ["Sernin", "Cernin"],
    "Simone (Simonne)": ["Simone", "Simonne"],
    "C'est la St Patrick": ["Patrick"],
}

# The usual French variants: feminine forms, diminutives, other spellings and compounds,
# fêted on the days of the first name they come from.
VARIANTS = {
    "Jean": ["Jeanne", "Jeannine", "Jeanine", "Jeannette", "Jeanneton", "Jehan", "Johan",
             "Johanna", "Yann", "Yannick", "Ivan", "Yvan", "Jean-Claude", "Jean-Luc",
             "Jean-Marc", "Jean-Michel", "Jean-Paul", "Jean-Pierre", "Jean-Louis",
             "Jean-Jacques", "Jean-Yves", "Jean-Christophe", "Jean-Philippe", "Jean-Charles",
             "Jean-Noël", "Jean-Daniel", "Jean-Guy", "Jean-René", "Jean-Sébastien",
             "Jean-Bernard", "Jean-Loup", "Jean-Max"],
    "Marie": ["Marie-Claire", "Marie-Hélène", "Marie-France", "Marie-Christine",
              "Marie-Thérèse", "Marie-Laure", "Marie-Pierre", "Marie-Noëlle", "Marie-José",
              "Marie-Josée", "Marie-Louise", "Marie-Anne", "Marie-Paule", "Marie-Odile",
              "Marie-Line", "Marie-Agnès", "Marie-Annick", "Marie-Cécile", "Marie-Claude",
              "Marie-Jeanne", "Marie-Lise", "Marie-Sophie", "Marie-Ange", "Marie-Chantal",
              "Marie-Dominique", "Marie-Françoise", "Marie-Joëlle", "Marie-Catherine",
              "Marion", "Maryse", "Maryline", "Marylène", "Manon", "Mariette", "Marielle",
              "Maria", "Myriam", "Mireille", "Maryvonne", "Marise", "Mary", "Maïa", "Mia",
              "Maï", "Mariane", "Marianne", "Marinette", "Maritie", "Mariam"],
    "Anne": ["Anne-Marie", "Anne-Sophie", "Anne-Laure", "Anne-Claire", "Anne-Lise",
             "Annie", "Annick", "Annette", "Anaïs", "Anna", "Hannah", "Anouk", "Nancy",
             "Ninon", "Nanette", "Annabelle", "Anne-Charlotte", "Anne-Cécile"],
    "Pierre": ["Pierrette", "Pierrick", "Perrine", "Pierre-Yves", "Pierre-Louis",
               "Pierre-Alexandre", "Pierre-Henri", "Pierre-Marie", "Peter", "Pedro", "Pietro",
               "Perrin"],
    "Paul": ["Paule", "Paulette", "Pauline", "Paola", "Pablo", "Paolo", "Pol"],
    "François": ["Françoise", "Francis", "Franck", "Francine", "France", "Fanny", "Franz",
                 "Francesca", "Fañch"],
    "Jacques": ["Jacqueline", "Jacquette", "Jacky", "Jacquotte", "Jacob", "James", "Jim",
                "Diego", "Santiago", "Jacquelin"],
    "Louis": ["Louise", "Louisette", "Louison", "Ludovic", "Ludivine", "Lou", "Louisa",
              "Aloïs", "Luigi", "Clovis"],
    "Joseph": ["Josèphe", "Joséphine", "Josette", "José", "Josiane", "Josy", "Giuseppe",
               "Pepito"],
    "Michel": ["Michèle", "Michelle", "Micheline", "Mickaël", "Michaël", "Mikaël",
               "Michaela", "Misha"],
    "Antoine": ["Antoinette", "Anthony", "Antonin", "Antonine", "Antonio", "Antonia",
                "Toinette", "Tony"],
    "Catherine": ["Cathy", "Catheline", "Katia", "Karine", "Carine", "Catalina",
                  "Katell", "Kathleen", "Ketty"],
    "Élisabeth": ["Élise", "Lise", "Lisa", "Lisette", "Élisa", "Babette", "Betty", "Elsa",
                  "Isabeau", "Liliane", "Lili", "Bettina", "Elisa"],
    "Isabelle": ["Isabeau", "Isabel", "Isabella", "Bella"],
    "Hélène": ["Éléna", "Eléonore", "Éliane", "Ellen", "Elena", "Léna", "Nelly", "Aliénor",
               "Elaine"],
    "Thérèse": ["Térésa", "Teresa", "Thérésa", "Tessa"],
    "Madeleine": ["Madelon", "Magali", "Magdalena", "Maddy", "Madeline"],
    "Marguerite": ["Margot", "Maguy", "Margaux", "Marjorie", "Margaret", "Rita", "Maggy",
                   "Gretel"],
    "Nicolas": ["Nicole", "Nicolette", "Colette", "Colin", "Nicola", "Nicolle", "Nicky",
                "Coline", "Klaus"],
    "Guillaume": ["Guillemette", "Guilhem", "William", "Wilhelm", "Willy"],
    "Étienne": ["Stéphane", "Stéphanie", "Estève", "Stephen", "Steve", "Tiennette"],
    "Christian": ["Christiane", "Christine", "Christelle", "Christel", "Kristell",
                  "Cristina"],
    "Christophe": ["Christopher", "Cristobal", "Kristof"],
    "Daniel": ["Danielle", "Danièle", "Daniela", "Dany"],
    "Emmanuel": ["Emmanuelle", "Manuel", "Manuela", "Manu"],
    "Gabriel": ["Gabrielle", "Gaby", "Gabriella"],
    "Noël": ["Noëlle", "Noëlla", "Natale"],
    "Joël": ["Joëlle"],
    "Raphaël": ["Raphaëlle"],
    "Marcel": ["Marcelle", "Marceline", "Marcellin", "Marcello"],
    "Martin": ["Martine", "Martinien"],
    "Lucien": ["Lucienne", "Luce"],
    "Julien": ["Julienne", "Jules", "Julie", "Juliette", "Julia", "Julian", "Julio"],
    "Adrien": ["Adrienne", "Adriana", "Adrian"],
    "Fabien": ["Fabienne", "Fabian"],
    "Vivien": ["Vivienne", "Viviane"],
    "Sébastien": ["Sébastienne", "Bastien", "Sebastian"],
    "Damien": ["Damienne", "Damian"],
    "Bernard": ["Bernadette", "Bernardine", "Nadine", "Bernardo"],
    "Gérard": ["Gérardine", "Gerhard"],
    "Robert": ["Roberte", "Roberta", "Bob", "Roberto"],
    "Albert": ["Alberte", "Albertine", "Alberto"],
    "Gilbert": ["Gilberte"],
    "Hubert": ["Huberte"],
    "Raymond": ["Raymonde", "Ramon"],
    "Edmond": ["Edmonde"],
    "Fernand": ["Fernande", "Fernando"],
    "Armand": ["Armande"],
    "Roland": ["Rolande", "Orlando"],
    "René": ["Renée", "Renata", "Renato"],
    "Aimé": ["Aimée"],
    "Désiré": ["Désirée"],
    "Frédéric": ["Frédérique", "Fred", "Frida"],
    "Dominique": ["Domitille", "Domenico"],
    "Laurent": ["Laurence", "Laure", "Laurette", "Lauriane", "Laurine", "Lorenzo", "Lorraine",
                "Laurie"],
    "Denis": ["Denise", "Denys"],
    "Georges": ["Georgette", "Georgina", "Georgia", "Jordi", "Youri", "Giorgio"],
    "Henri": ["Henriette", "Harry", "Enrico", "Henry"],
    "Charles": ["Charlotte", "Charlène", "Charly", "Carla", "Carlos", "Caroline", "Carole",
                "Carl", "Karl", "Carlotta"],
    "Maurice": ["Mauricette", "Morice"],
    "Victor": ["Victoire", "Victoria", "Victorine", "Victorien"],
    "Claude": ["Claudette", "Claudine", "Claudia", "Claudius", "Claudio"],
    "Simon": ["Simone", "Simonne", "Siméon"],
    "Thomas": ["Tom", "Tommy", "Thomasine", "Tomas"],
    "Mathilde": ["Maud", "Mathilda", "Tilda"],
    "Geneviève": ["Ginette"],
    "Agnès": ["Inès", "Agnete"],
    "Brigitte": ["Bridget", "Brigit"],
    "Benoît": ["Benoîte", "Bénédicte", "Benedetto", "Benoni"],
    "Claire": ["Clara", "Clarisse", "Clarence", "Chiara", "Clarie"],
    "Cécile": ["Cécilia", "Céline"],
    "Sophie": ["Sofia", "Sonia"],
    "Yves": ["Yvette", "Yvonne", "Yvon", "Yvelise", "Yvan"],
    "Rose": ["Rosette", "Rosa", "Rosine", "Rosie", "Rosalie", "Rosita"],
    "Odile": ["Odilia", "Odila"],
    "Barbara": ["Barbe", "Babette"],
    "Eugène": ["Eugénie", "Eugenio"],
    "Patrice": ["Patrick", "Patricia"],
    "Alexandre": ["Alexandra", "Alexandrine", "Alex", "Alexia", "Sacha", "Sandra", "Sandrine",
                  "Alessandro"],
    "Maxime": ["Maxence", "Max", "Maximilien", "Maximin"],
    "Grégoire": ["Grégory", "Gregorio"],
    "Philippe": ["Philippine", "Philippa", "Felipe"],
    "Jérôme": ["Jérémie", "Geronimo"],
    "Xavier": ["Xavière"],
    "Olivier": ["Olivia", "Olive"],
    "Valentin": ["Valentine"],
    "Augustin": ["Augustine", "Auguste", "Augusta"],
    "Justin": ["Justine"],
    "Célestin": ["Célestine"],
    "Firmin": ["Firmine"],
    "Germain": ["Germaine"],
    "Romain": ["Romaine", "Romane", "Romuald"],
    "Ghislain": ["Ghislaine"],
    "Sylvain": ["Sylvaine", "Sylvie", "Sylviane", "Sylvia", "Sylvette", "Silvio"],
    "Gautier": ["Walter", "Gauthier"],
    "Thibaut": ["Thibault", "Théobald"],
    "Édouard": ["Edward", "Eduardo", "Edwige"],
    "Émile": ["Émilie", "Émilien", "Émilienne", "Emilio", "Émilia"],
    "Éric": ["Érica", "Erika"],
    "Hervé": ["Herveline"],
    "Gaël": ["Gaëlle"],
    "Léon": ["Léonie", "Léone", "Léonne", "Léo", "Léontine", "Lionel"],
    "Alain": ["Alan", "Alaine"],
    "Arnaud": ["Arnold", "Arnaude"],
    "Rémi": ["Rémy"],
    "Guy": ["Guido"],
    "Alphonse": ["Alphonsine"],
    "Ambroise": ["Ambroisine"],
    "Bertrand": ["Bertrande"],
    "Fabrice": ["Fabrizio"],
    "Gilles": ["Gil"],
    "Hugues": ["Hugo"],
    "Ignace": ["Ignacio", "Inigo"],
    "Pascal": ["Pascale", "Pascaline", "Pasquale"],
    "Vincent": ["Vincente", "Vincenzo"],
    "Luc": ["Lucas", "Luca", "Luka"],
    "Marc": ["Marco", "Marcus", "Marcien"],
    "Matthieu": ["Mathieu", "Matthew", "Matteo", "Mathis"],
    "Valérie": ["Valériane", "Valère"],
    "Nathalie": ["Natalia", "Natacha", "Natasha"],
    "Irène": ["Irina"],
    "Juliette": ["Juliana"],
    "Véronique": ["Véra", "Vérane"],
    "Solange": ["Solène", "Soline"],
    "Gisèle": ["Giselle"],
    "Thierry": ["Théodoric", "Dietrich"],
    "Bruno": ["Brune"],
    "Serge": ["Sergine", "Sergio"],
    "Quentin": ["Quintin"],
    "Florent": ["Florentine", "Florian", "Floriane"],
    "Florence": ["Flora", "Flore", "Florine"],
    "Diane": ["Diana"],
    "Cyrille": ["Cyril", "Cyrielle"],
    "Clément": ["Clémence", "Clémentine", "Clemente"],
    "Samson": ["Sam"],
    "Abel": ["Abélard"],
    "David": ["Davy", "Davina"],
    "Didier": ["Désiderio"],
    "Bénédicte": ["Benedetta"],
    "Blandine": ["Blanda"],
    "Régis": ["Régine"],
    "Aurore": ["Aurélie", "Aurélien", "Aurélia"],
    "Morgane": ["Morgan"],
    "Lydie": ["Lydia"],
    "Gérald": ["Géraldine", "Gerald"],
    "Flavien": ["Flavie", "Flavienne"],
}

# Sex codes. Names given to both are I; the others follow the ending (a final "e" or "a"
# is feminine in French, except the masculine names listed), corrected by the lists.
BOTH = {
    "Camille", "Claude", "Dominique", "Alix", "Sacha", "Hyacinthe", "Modeste", "Fidèle",
    "Lou", "Morgan", "Maxence", "Anémone", "Ange", "Céleste", "Andréa", "Marie-Dominique",
    "Dany", "Gaby", "Charly", "Manu", "Jacky", "Nicky", "Alex", "Mary", "Marie-Pierre",
}
MASCULINE = {
    "Achille", "Adelphe", "Almaque", "Ambroise", "Ange", "Anselme", "Anthelme", "Apollinaire",
    "Aristide", "Arsène", "Auguste", "Augure", "Baptiste", "Barnabé", "Basile", "Blaise",
    "Calliste", "Christophe", "Chrysanthe", "Côme", "Cyriaque", "Cyrille", "Damase", "Didace",
    "Elphège", "Émile", "Étienne", "Eugène", "Eulade", "Euloge", "Évariste", "Fiacre",
    "Grégoire", "Guillaume", "Herménégilde", "Hilaire", "Hippolyte", "Hyppolite", "Ignace",
    "Irénée", "Isidore", "Jérémie", "Jérôme", "Jude", "Juste", "Lazare", "Léonce", "Léonide",
    "Luca", "Maxime", "Méthode", "Miltiade", "Narcisse", "Octave",
    "Olympe", "Pacôme", "Patrice", "Patrocle", "Philippe", "Pierre", "Placide", "Polycarpe",
    "Polyeucte", "Rodrigue", "Romuald", "Serge", "Sidoine", "Stéphane", "Sulpice",
    "Sylvestre", "Symphorien", "Télémaque", "Théodore", "Théophane", "Théophile", "Tite",
    "Timothée", "Thaddée", "Zacharie", "Jean-Baptiste", "Jean-Eudes", "Pierre-Yves",
    "Jean-Claude", "Jean-Philippe", "Jean-Christophe", "Jean-Pierre", "Jean-Jacques",
    "Jean-Marie", "Jean-Louis", "Jean-Charles", "Jean-Luc", "Jean-Marc", "Jean-Michel",
    "Jean-Paul", "Jean-Yves", "Jean-Noël", "Jean-Daniel", "Jean-Guy", "Jean-René",
    "Jean-Sébastien", "Jean-Bernard", "Jean-Loup", "Jean-Max", "Jean-François",
    "Louis-Marie", "Pierre-Damien", "Pierre-Julien", "Pierre-Louis", "Pierre-Alexandre",
    "Pierre-Henri", "Pierre-Marie", "Joseph-Benoît", "Judicaël", "Guénolé", "Gwénolé",
    "Estève", "Valère", "Clovis", "Steve", "Mike", "Mickaël", "Dimitri",
    "Luka", "Nicola", "Misha", "Benoni", "Émilien", "Abélard", "Florian",
    "Aurélien", "Marcien", "Zéphirin", "Théobald", "Jordi", "Youri", "Pablo",
    "Paolo", "Pietro", "Pedro", "Diego", "Santiago", "Giuseppe", "Pepito", "José",
    "Antonio", "Tony", "Bernardo", "Roberto", "Alberto", "Ramon", "Fernando", "Orlando",
    "Renato", "Domenico", "Lorenzo", "Giorgio", "Enrico", "Claudius", "Claudio", "Tomas",
    "Marcello", "Julio", "Eugenio", "Alessandro", "Gregorio", "Felipe", "Geronimo",
    "Silvio", "Eduardo", "Emilio", "Guido", "Ignacio", "Inigo", "Pasquale", "Vincenzo",
    "Marco", "Matteo", "Sergio", "Clemente", "Désiderio", "Benedetto", "Fabrizio",
    "Carlos", "Hugo", "Léo", "Bruno", "Diégo", "Turibio", "Caïus", "Démétrius",
    "Perpetuus", "Rutus", "Alexandre", "Alphonse", "Amédée", "Anschaire", "Antoine",
    "Brice", "Eustase", "Fabrice", "Frumence", "Maurice", "Melaine", "Mélaine", "Morice",
    "Paterne", "Rodolphe", "Silvère", "Élisée", "Vivence", "Sixte", "Materne", "Toussaint", "Innocent", "Marius", "Mathis", "Gerhard", "Wilhelm",
    "Dietrich", "Klaus", "Kristof", "Cristobal", "Tom", "Tommy", "Willy", "Harry",
    "Bob", "Jim", "Fred", "Max", "Franz", "Fañch", "Jacob", "James", "Carl", "Karl",
    "Manuel", "Jehan", "Johan", "Marceau", "Natale", "Sam", "Julian", "Adrian",
    "Fabian", "Damian", "Sebastian", "Stephen", "Edward", "Walter", "Arnold", "Alan",
    "Kévin", "Cyril", "Gerald", "Vivant", "Libert", "Perpet", "Partène",
    "Ernst", "Marcus", "Lucas", "Anthony", "Grégory", "Davy", "Peter", "Henry",
    "Ludovic", "Yannick", "Pierrick", "Franck", "Francis", "Maximin", "Maximilien",
}
FEMININE = {
    "Agnès", "Inès", "Béatrix", "Carmen", "Ingrid", "Edwige", "Gwladys", "Judith",
    "Audrey", "Maud", "Nadège", "Ninon", "Marion", "Manon", "Louison", "Madelon",
    "Isabel", "Ellen", "Aliénor", "Magali", "Margot", "Margaux", "Maguy", "Marjorie",
    "Margaret", "Maggy", "Gretel", "Lili", "Betty", "Cathy", "Katell", "Kathleen", "Ketty",
    "Kristell", "Christel", "Annick", "Anouk", "Nancy", "Hannah", "Jeanneton", "Maï",
    "Maddy", "Josy", "Laurie", "Rosie", "Gaëlle", "Lydwine", "Kateri", "Foy",
    "Peggy", "Vera", "Annabelle", "Bluette", "Gertrude", "Pâquerette", "Pervenche",
    "Radegonde", "Scholastique", "Euphrasie", "Perpétue", "Félicité", "Dorothée", "Salomé",
    "Olympias", "Gudule", "Blésille", "Mechtilde", "Melchaide", "Darie", "Dalie", "Amata",
    "Anne-Aymone", "Viridiane", "Appollonie", "Bienvenue", "Reine", "Fleur", "Prudence",
    "Mariam", "Myriam", "Ruth", "Gwenn", "Brigit", "Bridget", "Agnete",
    "Frida", "Teresa", "Tessa", "Doris", "Jacquotte", "Mia", "Maïa", "Elsa",
    "Isabeau", "Tiennette", "Anaïs", "Chantal", "Fanny", "Nelly", "Édith", "Élisabeth", "Aurore", "Morgane", "Rolande",
}


def sex_of(name):
    if name in BOTH:
        return "I"
    if name in MASCULINE:
        return "M"
    if name in FEMININE:
        return "F"
    if name.startswith("Marie-") or name.startswith("Anne-"):
        return "F"
    return "F" if name[-1] in "ea" else "M"


def builtin_saints():
    """(name, day, month) of NameList[1..366], the saint of each day of a leap year."""
    text = (ROOT / "src/engine/tables.cpp").read_text(encoding="utf-8")
    body = text[text.index("NameList = {"):text.index("// Feasts, slots 367..395")]
    entries = re.findall(r'"([^"]*)"', body)[1:]  # entry 0 is empty
    if len(entries) != 366:
        sys.exit(f"make-prenoms: {len(entries)} saints read from tables.cpp, not 366")
    lengths = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    month, day = 1, 1
    for entry in entries:
        for name in SAINT_NAMES.get(entry, [entry]):
            for part in [p.strip() for p in name.split(",")]:
                yield part, day, month
        day += 1
        if day > lengths[month - 1]:
            month, day = month + 1, 1


def fetes_names(path):
    """(name, day, month) of each line of calendar.fetes."""
    sentence = re.compile(r"^(?:Aujourd'hui, c'est la St\(e\) |N'oubliez pas les |"
                          r"Bonne fête aux )?(.*?)\s*[.!]?$")
    for line in path.read_text(encoding="utf-8").splitlines():
        m = re.match(r"^(\d\d)/(\d\d)\t(.*)$", line)
        if not m:
            continue
        month, day, text = int(m.group(1)), int(m.group(2)), m.group(3).strip()
        found = sentence.match(text).group(1)
        if found in FETES_SKIP:
            continue
        for name in FETES_NAMES.get(found, [found]):
            yield name, day, month


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fetes", type=pathlib.Path,
                        default=ROOT.parent.parent / "shared/data/calendar.fetes")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "data/prenoms.txt")
    args = parser.parse_args()

    days_of = {}  # name -> set of (month, day), in the order found
    for name, day, month in list(builtin_saints()) + list(fetes_names(args.fetes)):
        days_of.setdefault(name, set()).add((month, day))
    records = set()
    for name, days in days_of.items():
        for month, day in days:
            records.add((month, day, name))
    for base, variants in VARIANTS.items():
        for variant in variants:
            for month, day in days_of.get(base, ()):
                records.add((month, day, variant))

    lines = [f"{name},{sex_of(name)},{day},{month}"
             for month, day, name in sorted(records, key=lambda r: (r[0], r[1], r[2]))]
    covered = {(m, d) for m, d, _ in records}
    if len(covered) != 366:
        sys.exit(f"make-prenoms: only {len(covered)} days of 366 have a name")
    args.out.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    print(f"{args.out}: {len(lines)} records, {len(days_of)} names from the sources")


if __name__ == "__main__":
    main()
