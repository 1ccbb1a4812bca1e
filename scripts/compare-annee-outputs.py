#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that two builds of calendrier-cli write the same years, byte for byte: each
year from 1582 to 5001 asked for alone (`annee Y --tsv`, and its summary `annee Y`), for
the mainland and for Guadeloupe, then the whole range in one run (where the years follow
each other through the same process). For a change that must not change a result.

Usage: scripts/compare-annee-outputs.py OLD_CLI NEW_CLI [FIRST LAST]   (exit 1 on a difference)"""
import subprocess
import sys

TODAY = ["--aujourdhui", "2001-04-15"]  # the same today for both, whenever they run
REGIONS = [[], ["--region", "guadeloupe"]]


def output(cli, arguments):
    return subprocess.run([cli] + arguments, check=True, stdout=subprocess.PIPE).stdout


def main():
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__.splitlines()[-1])
    old, new = sys.argv[1:3]
    first, last = (int(y) for y in sys.argv[3:5]) if len(sys.argv) == 5 else (1582, 5001)
    requests = [["annee", str(first), str(last), "--tsv"] + region + TODAY for region in REGIONS]
    requests += [["annee", str(year)] + form + region + TODAY
                 for year in range(first, last + 1) for region in REGIONS for form in (["--tsv"], [])]
    differences = 0
    for arguments in requests:
        if output(old, arguments) != output(new, arguments):
            differences += 1
            print("différent :", " ".join(arguments))
    print(f"{len(requests)} demandes, {differences} différentes")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
