#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up cost of calendrier-cli beside Debian's gcal, measured side by side.

Scripts start calendrier-cli once per request, so what counts is the whole process: the
dynamic loading, the built-in tables, one year computed and printed. The reference is
gcal (Debian package gcal, installed only for this measurement) asked for about the same
year listing. The two run in turn, A B A B ..., so that a machine whose speed drifts
slows both alike; each run's process time (user + system, from wait4) is read, and the
figures are the medians of each and of the ratio A/B pair by pair.

    bench/startup_vs_gcal.py build/src/cli/calendrier-cli [--runs 400] [--other CLI2]

--other adds a second build of calendrier-cli (say, linked another way) to the turn.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys

YEAR = "2030"
GCAL_ARGS = ["-n", "--cc-holidays=FR", "--christian-holidays", "--astronomical-holidays",
             "-u", YEAR]


def process_seconds(command):
    """Runs command with its output thrown away; returns its user + system seconds."""
    with open(os.devnull, "wb") as sink:
        child = subprocess.Popen(command, stdout=sink, stderr=sink)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{command[0]} a échoué (code {child.returncode})")
    return usage.ru_utime + usage.ru_stime


def describe(name, values):
    ms = sorted(v * 1000 for v in values)
    return (f"{name:<34} médiane {statistics.median(ms):7.3f} ms"
            f"   min {ms[0]:7.3f}   max {ms[-1]:7.3f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", help="le calendrier-cli à mesurer")
    parser.add_argument("--other", help="un second calendrier-cli, mesuré dans le même tour")
    parser.add_argument("--runs", type=int, default=400, help="exécutions de chaque commande")
    parser.add_argument("--warmup", type=int, default=10, help="exécutions de chacune, non comptées, d'abord")
    args = parser.parse_args()

    gcal = shutil.which("gcal")
    if gcal is None:
        sys.exit("gcal est absent : sudo apt-get install gcal (pour cette mesure seulement)")
    commands = {"A  calendrier-cli annee " + YEAR: [args.cli, "annee", YEAR],
                "B  gcal ... -u " + YEAR: [gcal] + GCAL_ARGS}
    if args.other:
        commands["C  " + os.path.basename(args.other) + " annee " + YEAR] = [args.other, "annee", YEAR]

    times = {name: [] for name in commands}
    for turn in range(args.warmup + args.runs):
        for name, command in commands.items():
            seconds = process_seconds(command)
            if turn >= args.warmup:
                times[name].append(seconds)

    print(f"{args.runs} exécutions de chacun, à tour de rôle ; temps de processus = utilisateur + système")
    for name, values in times.items():
        print(describe(name, values))
    names = list(commands)
    gcal_times = times[names[1]]
    for name in [names[0]] + names[2:]:
        ratios = [a / b for a, b in zip(times[name], gcal_times) if b > 0]
        print(f"{name[:1]}/B paire par paire : médiane {statistics.median(ratios):.3f}"
              f"   (rapport des médianes {statistics.median(times[name]) / statistics.median(gcal_times):.3f})")


if __name__ == "__main__":
    main()
