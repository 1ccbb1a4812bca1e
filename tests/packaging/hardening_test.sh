#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs that are shipped carry Debian's hardening, as lintian looks for it: a
# position-independent executable, relocations read-only and bound at start (RELRO and
# BIND_NOW), the stack protector, and the checked (_FORTIFY_SOURCE) forms of the C
# library's functions.
# Usage: hardening_test.sh PROGRAM...
set -u
export LC_ALL=C
failures=0

fail()
{
    echo "ÉCHEC : $*"
    failures=$((failures + 1))
}

for program in "$@"; do
    name=$(basename "$program")
    readelf -h "$program" | grep -q "Type: *DYN" || fail "$name n'est pas un exécutable indépendant de sa position (PIE)"
    readelf -l "$program" | grep -q "GNU_RELRO" || fail "$name n'a pas de RELRO"
    readelf -d "$program" | grep -q "BIND_NOW" || fail "$name n'est pas lié avec -z now"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q "__stack_chk_fail" <<<"$symbols" || fail "$name n'a pas la protection de la pile"
    grep -qE "__[a-z_]+_chk(@|$| )" <<<"$symbols" || fail "$name n'utilise aucune fonction vérifiée (_FORTIFY_SOURCE)"
done
exit $((failures > 0))
