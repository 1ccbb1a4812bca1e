#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion and the manual page follow calendrier-cli: every command that
# `calendrier-cli --help` lists, and every option of its synopsis, is completed and
# documented; and a few command lines complete as a user expects.
# Usage: completion_test.sh CALENDRIER-CLI PACKAGING-FOLDER
set -u
cli=$1
packaging=$2
export LC_ALL=C.UTF-8
# shellcheck source=/dev/null
source "$packaging/bash-completion/calendrier-cli"
failures=0

fail()
{
    echo "ÉCHEC : $*"
    failures=$((failures + 1))
}

# The completions of a command line, the cursor after its last word, one a line.
complete_line()
{
    read -r -a COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _calendrier_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# Commands and their options, from the program's own help.
commands=$("$cli" --help | sed -n 's/^  \([a-z]\+\) .*/\1/p')
[ -n "$commands" ] || fail "aucune commande lue dans calendrier-cli --help"
man_page="$packaging/man/calendrier-cli.1"
for command in $commands; do
    complete_line "calendrier-cli ${command:0:2}" | grep -qx "$command" ||
        fail "la commande $command n'est pas complétée"
    grep -q "^\.BI \"$command " "$man_page" || fail "la commande $command manque au manuel"
    # The synopsis: the first line and those indented under it.
    synopsis=$("$cli" "$command" --help | awk 'NR > 1 && !/^      /{exit} {print}')
    for option in $(grep -o -- '--[a-z]\+' <<<"$synopsis" | sort -u); do
        complete_line "calendrier-cli $command x --" | grep -qx -- "$option" ||
            fail "l'option $option de $command n'est pas complétée"
        grep -q -- "${option//-/\\\\-}" "$man_page" || fail "l'option $option manque au manuel"
    done
done

# The places --lieu completes are the program's own, as it lists them when it refuses one.
places=$("$cli" jour --lieu x 2>&1 | sed -n 's/.*les lieux sont : \(.*\), ou latitude.*/\1/p' | tr -d ',' | tr ' ' '\n' | sort)
[ -n "$places" ] || fail "aucun lieu lu dans le refus de calendrier-cli jour --lieu x"
[ "$(complete_line "calendrier-cli soleil --lieu ")" = "$places" ] ||
    fail "les lieux complétés ne sont pas ceux du programme"

# A command line, then the completions expected, separated by "|".
while IFS='=' read -r line expected; do
    actual=$(complete_line "$line" | paste -sd '|')
    [ "$actual" = "$expected" ] || fail "« $line » complète « $actual » au lieu de « $expected »"
done <<'EOF'
calendrier-cli e=ecart
calendrier-cli m=mois
calendrier-cli --v=--version
calendrier-cli mois --=--aujourdhui|--couleur|--help|--region|--semaines
calendrier-cli mois --couleur =auto|jamais|toujours
calendrier-cli annee 2001 --=--aujourdhui|--help|--region|--tsv
calendrier-cli jour 2026-04-03 --region m=martinique|mayotte|metropole
calendrier-cli jour 2026-04-03 --lieu p=paris|perpignan|pointe-a-pitre
calendrier-cli soleil --=--aujourdhui|--help|--lieu|--region
calendrier-cli soleil 2026-12 --lieu sa=saint-denis
calendrier-cli liste V=Vendredi\ 13
calendrier-cli liste Ponts 2001 --tri Mois=Mois|Mois\ trié
calendrier-cli liste Ponts 2001 --export s=semaines
calendrier-cli decale 2001-01-01 5 --mode =amj|jours|semaines
calendrier-cli ics 2001 --quoi feries,p=feries,ponts
calendrier-cli prenoms --sexe =F|M
calendrier-cli ecart 2001-01-01 =aujourdhui
calendrier-cli ecart 2001-01-01 2001-02-01 --=--aujourdhui|--help
EOF

exit $((failures > 0))
