#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Throws random and edge-case argument vectors at calendrier-cli (build it with
-fsanitize=address,undefined: `make test-core`) and checks that it never crashes:
exit status 0, 1 or 2, no sanitizer report, and on status 2 an empty standard output
and a "calendrier-cli : " message on standard error.

Usage: scripts/fuzz-cli.py [path/to/calendrier-cli] [count] [seed]
Runs in a temporary folder so that --export files land there."""
import os, random, subprocess, sys, tempfile

CLI = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-core/src/cli/calendrier-cli")
COUNT = int(sys.argv[2]) if len(sys.argv) > 2 else 400
rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)

COMMANDS = ["annee", "jour", "soleil", "ecart", "decale", "bio", "stats", "liste"]
OPTIONS = ["--tsv", "--aujourdhui", "--tri", "--desc", "--export", "--", "-", "--help", "-h",
           "--aujourdhui=", "--tsv=1", "--export=mois", "--tri=Mois", "--inconnue", "-x",
           "--lieu", "--lieu=", "--lieu=90,180", "--lieu=-90,-180", "--lieu=nan,0"]
WORDS = [
    "", " ", "2001", "1582", "1583", "5000", "5001", "1581", "5002", "0", "-1", "+5", "-0",
    "99999999999999999999999999", "-99999999999999999999", "9223372036854775807",
    "9223372036854775808", "2147483648", "-2147483649", "2001-04-15", "15/04/2001",
    "1583-01-01", "5000-12-31", "1582-12-31", "5001-01-01", "2001-02-29", "2000-02-29",
    "2001-13-01", "2001-00-10", "2001-04-00", "2001-4-5", "1/1/2001", "31/12/5000",
    "2001-04", "2001-13", "2001-00", "2001-", "-04-15", "2001--15", "2001-04-15-", "//", "--",
    "2001/04/15", "15-04-2001", "٢٠٠١", "２００１", "2001\u00a0", "Ponts", "Vendredi 13", "PL",
    "Jours", "Épacte", "17", "18", "-3", "Mois", "Sem", "N°", "Fête", "jours", "semaines",
    "mois", "3s 2j", "- 3s 2j", "-12", "+12", "1a", "2a 3m 4s 5j", "1000000000s",
    "-1000000000a", "0j", "1e9", "0x10", "nan", "inf", "1.5", "1,5", "\t", "\n",
    "paris", "cayenne", "48.86,2.35", "89.99,0", "-66.56,140", "48,86", "1e308,0",
    "a" * 5000, "9" * 5000, "é" * 3000, "2001-04-15" * 50,
]

def random_bytes():
    n = rng.choice([1, 2, 5, 20, 300])
    return bytes(rng.randrange(1, 256) for _ in range(n))

def word():
    r = rng.random()
    if r < 0.55:
        return rng.choice(WORDS).encode()
    if r < 0.7:
        return rng.choice(OPTIONS).encode()
    if r < 0.85:
        return random_bytes()
    # a valid word spoiled by one byte
    w = bytearray(rng.choice(WORDS).encode() or b"x")
    w[rng.randrange(len(w))] = rng.choice([0x80, 0xC0, 0xFF, 0xE2, 0x2D, 0x2F, 0x30])
    return bytes(w)

def vector():
    if rng.random() < 0.05:
        return [random_bytes() for _ in range(rng.randrange(0, 4))]
    args = [rng.choice(COMMANDS).encode()]
    args += [word() for _ in range(rng.randrange(0, 6))]
    return args

def run(args, folder):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    p = subprocess.run([CLI.encode()] + args, capture_output=True, cwd=folder, env=env, timeout=120)
    problems = []
    if p.returncode not in (0, 1, 2):
        problems.append(f"exit status {p.returncode}")
    if b"Sanitizer" in p.stderr or b"runtime error" in p.stderr:
        problems.append("sanitizer report")
    if p.returncode == 2:
        if p.stdout:
            problems.append("output on stdout with status 2")
        if not p.stderr.startswith(b"calendrier-cli : "):
            problems.append("no message on stderr")
    return p, problems

def main():
    failures = 0
    statuses = {}
    with tempfile.TemporaryDirectory() as folder:
        fixed = [[], [b""], [b"\xff"], [b"annee"], [b"annee", b"\xff"], [b"jour", b""],
                 [b"stats", b"1583", b"--tsv"], [b"liste", b"Jours", b"1583", b"1600"],
                 [b"annee", b"1582", b"5001", b"--tsv"]]
        vectors = fixed + [vector() for _ in range(COUNT)]
        for args in vectors:
            p, problems = run(args, folder)
            statuses[p.returncode] = statuses.get(p.returncode, 0) + 1
            if problems:
                failures += 1
                print("FAIL", problems, [a[:80] for a in args])
                print(p.stderr.decode(errors="replace")[:2000])
    print(f"{len(vectors)} vectors, statuses {dict(sorted(statuses.items()))}, {failures} failures")
    return 1 if failures else 0

if __name__ == "__main__":
    sys.exit(main())
