#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""The bash completion of calendrier-cli in a real interactive bash on a pseudo-terminal:
each command line is typed, completed with one Tab and run; calendrier-cli is replaced by
a function that prints its arguments, so the test sees the words the command would get.

Usage: completion_in_bash.py PATH/TO/COMPLETION-SCRIPT   (exit 1 on a fault)"""
import os, pty, select, signal, sys, tempfile, time

SCRIPT = sys.argv[1]

# What is typed, each "\t" a Tab (one is added at the end), then the arguments
# calendrier-cli receives once the completed line runs.
CASES = [
    # "Jours de week-end" and "Jours de repos": the first Tab stops where they part.
    (r"calendrier-cli liste Jours\ d", ["liste", "Jours de "]),
    (r"calendrier-cli liste Jours\ d" + "\tw", ["liste", "Jours de week-end"]),
    (r"calendrier-cli liste Jours\ f", ["liste", "Jours fériés (non w-e)"]),
    (r"calendrier-cli liste 'Vendredi", ["liste", "Vendredi 13"]),
    (r'calendrier-cli liste "Nombre', ["liste", "Nombre d'Or"]),
    (r"calendrier-cli liste Ponts 2001 --tri Mois\ t", ["liste", "Ponts", "2001", "--tri", "Mois trié"]),
    (r"calendrier-cli liste Ponts 2001 --tri=Mois\ t", ["liste", "Ponts", "2001", "--tri=Mois trié"]),
    ("calendrier-cli mois 2026-04 --region=alsace", ["mois", "2026-04", "--region=alsace-moselle"]),
    ("calendrier-cli mois --couleur=tou", ["mois", "--couleur=toujours"]),
    ("calendrier-cli mois --couleur jam", ["mois", "--couleur", "jamais"]),
    ("calendrier-cli ics 2001 --quoi=feries,po", ["ics", "2001", "--quoi=feries,ponts"]),
    ("calendrier-cli --region alsace-moselle an", ["--region", "alsace-moselle", "annee"]),
    ("calendrier-cli --aujourdhui=2026-04-01 mois --reg", ["--aujourdhui=2026-04-01", "mois", "--region"]),
    ("calendrier-cli ecart aujourdhui auj", ["ecart", "aujourdhui", "aujourdhui"]),
]

def read_until(fd, marker, timeout=10.0):
    """What the terminal shows until marker appears (a hung shell fails the test)."""
    data = b""
    deadline = time.monotonic() + timeout
    while marker not in data:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise TimeoutError(data.decode("utf-8", "replace"))
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
    return data

def main():
    with tempfile.TemporaryDirectory(prefix="completion-bash-") as home:
        return complete_in(home)

def complete_in(home):
    env = {"HOME": home, "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "dumb",
           "LC_ALL": "C.UTF-8", "INPUTRC": "/dev/null", "PS1": "$ ", "PS2": "> "}
    pid, fd = pty.fork()
    if pid == 0:
        os.execve("/bin/bash", ["bash", "--norc", "--noprofile", "-i"], env)
    faults = []
    try:
        os.write(fd, b"source '%s'; calendrier-cli() { printf '<%%s>\\n' \"$@\"; }; echo PRET\n"
                 % SCRIPT.encode())
        read_until(fd, b"\r\nPRET\r\n")
        for n, (typed, expected) in enumerate(CASES):
            end = b"FIN-%d" % n
            # Readline completes at each Tab before it reads what follows.
            os.write(fd, typed.encode() + b"\t\n")
            os.write(fd, b"echo " + end + b"\n")
            try:
                shown = read_until(fd, b"\r\n" + end + b"\r\n").decode("utf-8", "replace")
            except TimeoutError:
                # A quote left open: the shell waits for the rest of the line.
                faults.append(f"« {typed} » ⇥ laisse la ligne inachevée".replace("\t", "⇥"))
                os.write(fd, b"\x03")
                read_until(fd, b"$ ")
                os.write(fd, b"echo REPRISE-%d\n" % n)
                read_until(fd, b"\r\nREPRISE-%d\r\n" % n)
                continue
            args = [line[1:-1] for line in shown.replace("\r", "").split("\n")
                    if line.startswith("<") and line.endswith(">")]
            if args != expected:
                faults.append(f"« {typed} » ⇥ donne {args} au lieu de {expected}".replace("\t", "⇥"))
    finally:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    for fault in faults:
        print("ÉCHEC :", fault)
    if not faults:
        print(f"{len(CASES)} lignes complétées dans bash")
    return 1 if faults else 0

sys.exit(main())
