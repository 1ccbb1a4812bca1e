#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build tree into a temporary folder (DESTDIR) and uses it as a person would:
# the installed files are there, calendrier-cli started from another folder finds the
# installed data (a user's own copy in the working folder winning), the desktop entry
# passes desktop-file-validate, and the manual pages render without a warning.
# With --deb, builds the Debian package as well and checks it: its contents and
# dependencies, lintian without error nor hardening tag, and its calendrier-cli unpacked
# and run.
#
#     scripts/test-install.sh BUILD-FOLDER [--deb]
#
# `make test` runs it without --deb (through CTest); `make test-install` with --deb.
set -u
export LC_ALL=C.UTF-8

build=$(cd "${1:?usage : scripts/test-install.sh DOSSIER-DE-COMPILATION [--deb]}" && pwd)
with_deb=${2:-}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/calendrier-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0

fail()
{
    echo "ÉCHEC : $*"
    failures=$((failures + 1))
}

# check DESCRIPTION COMMAND...: runs the command, reports it when it fails.
check()
{
    local what=$1
    shift
    "$@" || fail "$what"
}

# 1. The installed tree.
prefix=/usr/local
root=$scratch/racine
if ! DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    fail "cmake --install"
    exit 1
fi
installed=$root$prefix
app_id=$(sed -n 's/^CALENDRIER_APP_ID:INTERNAL=//p' "$build/CMakeCache.txt")
for file in bin/calendrier bin/calendrier-cli libexec/calendrier/calendrier-ics \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" \
    "share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg" \
    share/man/man1/calendrier.1.gz share/man/man1/calendrier-cli.1.gz \
    share/bash-completion/completions/calendrier-cli \
    share/doc/calendrier/copyright share/doc/calendrier/changelog.gz; do
    [ -f "$installed/$file" ] || fail "$file n'est pas installé"
done
for program in bin/calendrier bin/calendrier-cli libexec/calendrier/calendrier-ics; do
    [ -x "$installed/$program" ] || fail "$program n'est pas exécutable"
done

# The PNG icons at their size: a PNG's width and height are the big-endian words at
# bytes 16 and 20.
for size in 48 128 256; do
    png=$installed/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    dimensions=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null |
        awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
    [ "$dimensions" = "${size}x${size}" ] || fail "l'icône $png mesure « $dimensions »"
done

# Every file the program ships, as it is in data/.
shipped=0
for file in prenoms.txt tirvicon.dat Aide/Manuel.htm; do
    [ -e "$source_dir/data/$file" ] || continue
    shipped=$((shipped + 1))
    cmp -s "$source_dir/data/$file" "$installed/share/calendrier/$file" ||
        fail "share/calendrier/$file n'est pas la copie de data/$file"
done
echo "fichiers de données installés : $shipped"

# 2. calendrier-cli started from another folder, with an empty working folder.
cli=$installed/bin/calendrier-cli
work=$scratch/travail
mkdir -p "$work"
cd "$work" || exit 1
check "annee 2001 depuis un autre dossier" \
    sh -c "'$cli' annee 2001 | grep -q '^Pâques : Dimanche 15 Avril 2001\$'"

# ics runs in calendrier-ics, found from the installed calendrier-cli; libical is loaded
# by that program alone.
check "ics trouve calendrier-ics installé" \
    sh -c "'$cli' ics 2001 --quoi saisons | grep -q '^SUMMARY:Printemps'"
grep -q "libical" <<<"$(ldd "$cli")" && fail "calendrier-cli charge libical"

has_command()
{
    "$cli" --help | grep -q "^  $1 "
}

data=$installed/share/calendrier
if has_command prenoms && [ -f "$data/prenoms.txt" ]; then
    check "prenoms trouve le fichier installé" \
        sh -c "'$cli' prenoms 'jean*' --annee 2001 | grep -q '^Jean	'"
    # A name only the installed copy holds is found: the installed file was read ...
    printf 'Installine,F,3,5\r\n' >>"$data/prenoms.txt"
    check "prenoms lit share/calendrier/prenoms.txt" \
        sh -c "'$cli' prenoms 'installine' | grep -q '^Installine	F	'"
    # ... and a names file in the working folder wins over it.
    printf 'Travailline,F,4,5\r\n' >prenoms.txt
    check "le prenoms.txt du dossier de travail l'emporte" \
        sh -c "'$cli' prenoms 'travailline' | grep -q '^Travailline	F	'"
    [ -z "$("$cli" prenoms installine)" ] || fail "prenoms.txt installé lu malgré celui du dossier de travail"
    rm prenoms.txt
    # Missing everywhere: a French message naming the path tried, exit 2.
    mv "$data/prenoms.txt" "$scratch/prenoms.txt"
    "$cli" prenoms 'jean*' >/dev/null 2>"$scratch/erreur.txt"
    status=$?
    [ $status -eq 2 ] || fail "prenoms sans fichier rend $status au lieu de 2"
    grep -q "prenoms.txt" "$scratch/erreur.txt" || fail "le message de prenoms sans fichier ne nomme pas le chemin"
    mv "$scratch/prenoms.txt" "$data/prenoms.txt"
else
    echo "non vérifié : la commande prenoms ou data/prenoms.txt manque encore"
fi

if has_command icones && [ -f "$data/tirvicon.dat" ]; then
    "$cli" icones >"$scratch/icones.txt" 2>&1
    status=$?
    [ $status -eq 0 ] && [ -s "$scratch/icones.txt" ] ||
        fail "icones ne liste pas la réserve installée (code $status)"
    # A store in the working folder wins: here a store cut short, which reads as damaged.
    head -c 40 "$data/tirvicon.dat" >tirvicon.dat
    "$cli" icones >/dev/null 2>&1
    [ $? -eq 2 ] || fail "icones n'a pas lu le tirvicon.dat (abîmé) du dossier de travail"
    rm tirvicon.dat
else
    echo "non vérifié : la commande icones ou data/tirvicon.dat manque encore"
fi

# The desktop program finds its libraries.
if ldd "$installed/bin/calendrier" | grep -q "not found"; then
    fail "calendrier : bibliothèque introuvable"
fi

# 3. The desktop entry, what software centres list (its desktop entry and icon found in
# the installed tree), and the manual pages rendered as man shows them.
validation=$(desktop-file-validate "$installed/share/applications/$app_id.desktop" 2>&1)
[ -z "$validation" ] || fail "desktop-file-validate : $validation"
appstreamcli validate-tree --no-net "$root$prefix" >"$scratch/appstream.txt" 2>&1 ||
    { cat "$scratch/appstream.txt"; fail "appstreamcli validate-tree"; }
for page in calendrier calendrier-cli; do
    warnings=$(MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$installed/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page : $warnings"
done

# 4. The Debian package.
if [ "$with_deb" = "--deb" ]; then
    (cd "$build" && cpack -G DEB >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    deb=$build/calendrier_${version}_amd64.deb
    if [ -f "$deb" ]; then
        depends=$(dpkg-deb -f "$deb" Depends)
        echo "Depends: $depends"
        for needed in fonts-liberation qt6-translations-l10n libc6 libqt6widgets6; do
            grep -q "$needed" <<<"$depends" || fail "le paquet ne dépend pas de $needed"
        done
        # The maintainer given at configure time, in the control file and the changelog.
        maintainer=$(sed -n 's/^CALENDRIER_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
        [ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
            fail "Maintainer « $(dpkg-deb -f "$deb" Maintainer) » au lieu de « $maintainer »"
        dpkg-deb -x "$deb" "$scratch/paquet"
        zcat "$scratch/paquet/usr/share/doc/calendrier/changelog.gz" | grep -qxF " -- $maintainer  $(
            zcat "$scratch/paquet/usr/share/doc/calendrier/changelog.gz" | sed -n 's/^ -- .*  //p' | head -1)" ||
            fail "le changelog du paquet n'est pas signé « $maintainer »"
        check "calendrier-cli du paquet" \
            sh -c "cd '$work' && '$scratch/paquet/usr/bin/calendrier-cli' jour 2001-04-15 | grep -q '^PÂQUES\$'"
        check "calendrier-cli ics du paquet" \
            sh -c "cd '$work' && '$scratch/paquet/usr/bin/calendrier-cli' ics 2001 | grep -q '^SUMMARY:Pâques'"
        if command -v lintian >/dev/null; then
            lintian --fail-on error --display-info --suppress-tags-from-file /dev/null "$deb" \
                >"$scratch/lintian.txt" 2>&1 || fail "lintian signale des erreurs"
            cat "$scratch/lintian.txt"
            grep -q "hardening-" "$scratch/lintian.txt" && fail "lintian signale un défaut de durcissement"
        else
            fail "lintian est absent (apt-get install lintian)"
        fi
    else
        fail "$deb n'a pas été fait"
    fi
fi

[ $failures -eq 0 ] && echo "installation vérifiée"
exit $((failures > 0))
