#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# What desktops and software centres read of the program, as it is in packaging/: the
# desktop entry passes desktop-file-validate without a remark, the AppStream metainfo
# passes appstreamcli, both are named after the application id and name each other and
# the icons, and the metainfo's newest release is the project's version.
# Usage: desktop_files_test.sh PACKAGING-FOLDER APPLICATION-ID VERSION
set -u
packaging=$1
app_id=$2
version=$3
desktop=$packaging/$app_id.desktop
metainfo=$packaging/$app_id.metainfo.xml
failures=0

fail()
{
    echo "ÉCHEC : $*"
    failures=$((failures + 1))
}

validation=$(desktop-file-validate "$desktop" 2>&1)
[ -z "$validation" ] || fail "desktop-file-validate : $validation"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"

# The desktop entry's keys that tie the windows and the start-up to it.
for line in "Icon=$app_id" "StartupNotify=true" "StartupWMClass=calendrier" "Exec=calendrier"; do
    grep -qxF "$line" "$desktop" || fail "$desktop n'a pas la ligne $line"
done
for element in "<id>$app_id</id>" \
    "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "<icon type=\"stock\">$app_id</icon>" \
    "<dbus type=\"user\">$app_id</dbus>" \
    "<binary>calendrier</binary>" "<binary>calendrier-cli</binary>"; do
    grep -qF "$element" "$metainfo" || fail "$metainfo n'a pas $element"
done
for icon in "$app_id.svg" "$app_id-symbolic.svg"; do
    [ -f "$packaging/icons/$icon" ] || fail "l'icône icons/$icon manque"
done
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "dernière version du metainfo « $newest » au lieu de « $version »"

exit $((failures > 0))
