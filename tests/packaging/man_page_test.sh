#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages as man shows them: no word cut at a line's end at any width (groff's
# hyphenation rules are English ones), and calendrier(1) gives every function key that
# the about box lists.
# Usage: man_page_test.sh SOURCE-FOLDER
set -u
source_dir=$1
export LC_ALL=C.UTF-8
failures=0

fail()
{
    echo "ÉCHEC : $*"
    failures=$((failures + 1))
}

for page in calendrier calendrier-cli; do
    for width in 50 60 70 80 100 120; do
        # A hyphenation point shows as U+2010 at the end of a line.
        cut=$(MANWIDTH=$width MANROFFSEQ='' man -l "$source_dir/packaging/man/$page.1" 2>/dev/null |
            grep -c -- '‐$')
        [ "$cut" -eq 0 ] || fail "$page(1) coupe $cut mot(s) en fin de ligne sur $width colonnes"
    done
done

# mandoc's checks; the date stays in French ("décembre 2026"), which mandoc cannot parse.
for page in calendrier calendrier-cli; do
    lint=$(mandoc -T lint -W warning "$source_dir/packaging/man/$page.1" 2>&1 | grep -v 'cannot parse date')
    [ -z "$lint" ] || fail "mandoc $page(1) : $lint"
done

# calendrier-cli(1) sends the reader to the tools whose month layout it follows.
see_also=$(MANWIDTH=200 MANROFFSEQ='' man -l "$source_dir/packaging/man/calendrier-cli.1" 2>/dev/null |
    sed -n '/^VOIR AUSSI/,$p')
for tool in 'cal(1)' 'ncal(1)'; do
    grep -qF "$tool" <<<"$see_also" || fail "calendrier-cli(1) : VOIR AUSSI ne cite pas $tool"
done

keys=$(grep -o 'F[0-9]\+ :' "$source_dir/src/views/year/about_box.cpp" | tr -d ' :' | sort -u)
[ -n "$keys" ] || fail "aucune touche lue dans la boîte « À propos »"
for key in $keys; do
    grep -q "^\.B $key\$" "$source_dir/packaging/man/calendrier.1" ||
        fail "calendrier(1) ne dit pas ce que fait $key"
done

[ $failures -eq 0 ] && echo "pages de manuel vérifiées"
exit $((failures > 0))
