// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the icon store from its loose sources with the program's own Build_Icon_Store:
// every name of the built-in list whose key.gif is in SOURCES becomes a record, its tool
// tip the first line of key.txt. Usage: build_icon_store SOURCES STORE

#include "icons/icon_cache.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Utilisation : build_icon_store DOSSIER_SOURCES MAGASIN\n");
        return 2;
    }
    if (const std::string error = BuildIconStore(argv[1], argv[2]); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
