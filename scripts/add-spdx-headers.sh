#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the copyright and licence lines at the head of each source file of the repository
# (tracked, or new and not ignored) that has none yet, in the file's own comment form:
# after a "#!" line, and after the coding line of a manual page. Files that cannot carry
# them (data, pictures, the tests' expected outputs) are described in .reuse/dep5.
# Running it again changes nothing.
#
#     scripts/add-spdx-headers.sh
set -eu
cd "$(dirname "$0")/.."

# REUSE-IgnoreStart
copyright_line="SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel"
licence_tag="SPDX-License-Identifier:"
licence_line="$licence_tag GPL-3.0-or-later"
# REUSE-IgnoreEnd

# The comment that opens a line in FILE, or nothing when the file takes no header.
comment_for()
{
    case $1 in
    *.cpp | *.h | *.inc | *.h.in) echo "//" ;;
    *.py | *.sh | *.cmake | *.supp | */CMakeLists.txt | CMakeLists.txt | Makefile | .gitignore | \
        .ci/run | packaging/bash-completion/*) echo "#" ;;
    *.1) echo '.\"' ;;
    esac
}

# The number of lines that must stay before the header: a "#!" line, or the coding line
# ('\" -*- coding: ... -*-) that must open a manual page.
kept_lines()
{
    case $(head -n 1 "$1") in
    '#!'* | "'\\\""*) echo 1 ;;
    *) echo 0 ;;
    esac
}

# One compound command, read whole before it runs: the files it rewrites may include
# scripts being run.
{
git ls-files --cached --others --exclude-standard | while IFS= read -r file; do
    [ -f "$file" ] || continue
    comment=$(comment_for "$file")
    [ -n "$comment" ] || continue
    head -n 5 "$file" | grep -q "$licence_tag" && continue
    kept=$(kept_lines "$file")
    scratch=$(mktemp)
    {
        head -n "$kept" "$file"
        printf '%s %s\n%s %s\n' "$comment" "$copyright_line" "$comment" "$licence_line"
        # A blank line between the header and a file that opens with its own comment.
        [ "$kept" -eq 0 ] && printf '\n'
        tail -n +"$((kept + 1))" "$file"
    } >"$scratch"
    # Written through the file itself, so that its mode (executable or not) stays.
    cat "$scratch" >"$file"
    rm -f "$scratch"
    echo "$file"
done
exit 0
}
