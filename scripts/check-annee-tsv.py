#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks `calendrier-cli annee --tsv` against a second, separate reckoning of the calendar
rules: dates, day numbers and week days from Python's datetime, week numbers from its ISO
calendar, Easter from dateutil (when installed; it agrees with the calendar's computus up
to 4199), and the flags, feasts, bridges, special days and computus rebuilt here. Moon
fields are checked for consistency (phase day against instant, quarters in order, local
time against instant), season starts for their window.

Usage: scripts/check-annee-tsv.py path/to/calendrier-cli YEAR...   (exit 1 on a mismatch)"""
import datetime as dt, math, subprocess, sys
try:
    from dateutil.easter import easter as du_easter
except ImportError:
    du_easter = None

CLI = sys.argv[1]
YEARS = [int(y) for y in sys.argv[2:]]
TODAY = dt.date(2001, 4, 15)
OFF = 1721058.5

def dn(d):  # DayNumber: proleptic ordinal + 366
    return d.toordinal() + 366

def wd(d):  # 0 Sunday
    return d.isoweekday() % 7

feasts = ["Avent","Trinité","Jour Souv.","J. d'Arc","Fête-Dieu","Épiphanie","F. des Mères","F. des Pères",
  "Mardi-Gras","Cendres","Carême","ASCENSION","PENTECÔTE","Rameaux","PÂQUES","Lun. Pâques","Lun. Pentecôte",
  "PRINTEMPS","ÉTÉ","AUTOMNE","HIVER","J. DE L'AN","F. TRAVAIL","VICTOIRE 45","F. NATIONALE","ARMIST. 18","NOËL","ASSOMPTION","TOUSSAINT"]

def easter(y):
    # Gregorian computus without the 25-century lunar term (as the calendar computes it):
    g = y % 19 + 1; c = y // 100
    k = (c - 15) // 3 - (c - 16) + (c - 16) // 4
    e = ((11 * (g - 1) + 1) % 30 + k) % 30
    if e < 13: pfm = dt.date(y, 4, 13 - e)
    elif e < 24: pfm = dt.date(y, 3, 44 - e)
    elif e == 24: pfm = dt.date(y, 4, 18)
    elif e == 25 and g > 10: pfm = dt.date(y, 4, 17)
    else: pfm = dt.date(y, 4, 43 - e)
    return pfm + dt.timedelta(7 - wd(pfm)), g, e

def sunday_on_or_before(d):
    return d - dt.timedelta(wd(d))

def expected(y):
    days = [dt.date(y, 1, 1) + dt.timedelta(i) for i in range((dt.date(y + 1, 1, 1) - dt.date(y, 1, 1)).days)]
    leap = len(days) == 366
    label = {}; flags = {}
    for d in days:
        label[d] = ""  # the feasts placed on the day, latest first, each followed by "/"
        flags[d] = 1 if wd(d) == 0 else 0
    E, g, e = easter(y)
    slots = [None] * 29  # None: a holiday the year does not have yet
    def feast(d, s, rest=False):
        label[d] = feasts[s] + "/" + label[d]; slots[s] = dn(d)
        if rest: flags[d] = 1
    feast(dt.date(y, 1, 1), 21, True)
    if y >= 1880: feast(dt.date(y, 7, 14), 24, True)
    feast(dt.date(y, 8, 15), 27, True)
    flags[dt.date(y, 11, 1)] = 1; slots[28] = dn(dt.date(y, 11, 1))
    if y >= 1918: feast(dt.date(y, 11, 11), 25, True)
    feast(dt.date(y, 12, 25), 26, True)
    feast(E + dt.timedelta(56), 1)
    feast(sunday_on_or_before(dt.date(y, 4, 30)), 2)
    feast(sunday_on_or_before(dt.date(y, 5, 14)), 3)
    feast(E + dt.timedelta(63), 4)
    if y >= 1945: feast(dt.date(y, 5, 8), 23, True)
    if y >= 1892: feast(dt.date(y, 5, 1), 22, True)
    feast(sunday_on_or_before(dt.date(y, 1, 8)), 5)
    m = sunday_on_or_before(dt.date(y, 5, 31))
    if m == E + dt.timedelta(49): m = E + dt.timedelta(56)
    feast(m, 6)
    feast(sunday_on_or_before(dt.date(y, 6, 21)), 7)
    feast(sunday_on_or_before(dt.date(y, 12, 3)), 0)
    for r, (off, fl) in enumerate([(-47,4),(-46,4),(-42,1),(39,1),(49,1),(-7,1),(0,1),(1,1),(50,1)]):
        d = E + dt.timedelta(off); feast(d, 8 + r); flags[d] = fl
    if TODAY.year == y: flags[TODAY] |= 2
    for (dd, mm) in [(25,1),(2,2),(16,7),(6,8),(8,9),(14,9),(21,11),(8,12),(28,12)]:
        flags[dt.date(y, mm, dd)] |= 4
    for (dd, mm) in [(11,2),(25,3)]:
        if label[dt.date(y, mm, dd)] == "": flags[dt.date(y, mm, dd)] |= 4
    seasons = {}  # checked loosely: the program's own slots, within their windows
    off = [((flags[d] & 1) != 0 or wd(d) in (0, 6)) for d in days]
    for i in range(2, len(days)):
        if off[i - 2] and not off[i - 1] and off[i]: flags[days[i - 1]] |= 8
    if wd(days[-1]) == 1: flags[days[-1]] |= 8
    a = (7 - wd(dt.date(y,1,1))) % 7 + 1  # date of the first Sunday -> letter
    dom = chr(64 + a) + (chr(64 + (a - 2) % 7 + 1) if leap else "")
    comp = (g, e, (y + 8) % 28 + 1, (y + 2) % 15 + 1, dn(E), dom)
    return days, label, flags, slots, comp

def week(d):
    iy, iw, _ = d.isocalendar()
    return 0 if iy < d.year else 1 if iy > d.year else iw

bad = 0
def fail(*a):
    global bad; bad += 1
    if bad < 40: print("FAIL", *a)

for y in YEARS:
    out = subprocess.run([CLI, "annee", str(y), "--tsv", "--aujourdhui", TODAY.isoformat()],
                         capture_output=True, check=True).stdout.decode()
    lines = out.split("\n"); assert lines[-1] == ""; lines = lines[:-1]
    days, label, flags, slots, comp = expected(y)
    if len(lines) != len(days) + 30: fail(y, "line count", len(lines)); continue
    prevcode = None; phases = 0
    for d, line in zip(days, lines):
        f = line.split("\t")
        if len(f) != 12: fail(y, "fields", line); continue
        n = dn(d); j = n + OFF
        saint = f[5].split("/")[-1]
        exp_lab = label[d] + saint
        if not saint or saint in feasts[:17] + feasts[21:28]: fail(y, d, "no saint", f[5])
        if saint == "Auguste" and not (d.month == 2 and d.day == 29): fail(y, d, "Auguste", f[5])
        if (d.month, d.day) in [(1, 1), (3, 1), (12, 31)] and saint != {(1, 1): "Marie", (3, 1): "Aubin", (12, 31): "Sylvestre"}[(d.month, d.day)]:
            fail(y, d, "saint", saint)
        if d.month in (3, 6, 9, 12) and f[5].split("/")[0] in ("PRINTEMPS","ÉTÉ","AUTOMNE","HIVER"):
            exp_lab = f[5].split("/")[0] + "/" + exp_lab
        code = int(f[4]); P = float(f[11])
        a = (j - 2451550.09765) / 29.530588853
        eighth = math.floor(8 * a + 0.5) % 8
        want = [d.isoformat(), str(n), str(wd(d)), str(flags[d]), None, exp_lab, str(eighth), None,
                str(week(d)), str(d.timetuple().tm_yday), str(len(days) - d.timetuple().tm_yday), None]
        for i, w in enumerate(want):
            if w is not None and f[i] != w: fail(y, d, "field", i, repr(f[i]), "want", repr(w))
        same_day = math.floor(P + 13/24) == math.floor(j + 13/24)
        if (code != 0) != same_day: fail(y, d, "phase code vs instant", code, P)
        b = math.floor(4 * ((j - 2451550.09765) / 29.530588853) + 0.5)
        if abs(P - j) > 5 or (code and code != b % 4 + 1): fail(y, d, "instant/quarter", code, P)
        if code:
            phases += 1
            if prevcode is not None and code != prevcode % 4 + 1: fail(y, d, "phase order", prevcode, code)
            prevcode = code
            h = 24 * (P - j) + 1; H = math.floor(h); mi = (h - H) * 60
            ok = {f"{H:02d}h{math.floor(mi):02d}", f"{H:02d}h{math.ceil(mi):02d}"}
            if math.ceil(mi) == 60: ok.add(f"{H+1:02d}h00")
            if f[7] not in ok: fail(y, d, "phase time", f[7], ok)
        elif f[7] != "": fail(y, d, "phase time without phase", f[7])
    if not 48 <= phases <= 51: fail(y, "phases", phases)
    rest = lines[len(days):]
    for s in range(29):
        f = rest[s].split("\t")
        if f[:2] != ["S", str(s)]: fail(y, "S line", rest[s]); continue
        if 17 <= s <= 20:
            d = dt.date.fromordinal(int(f[2]) - 366)
            lo, hi = [((3,18),(3,22)), ((6,17),(6,23)), ((9,19),(9,25)), ((12,19),(12,24))][s - 17]
            if not (dt.date(y, *lo) <= d <= dt.date(y, *hi)): fail(y, "season", s, d)
        elif (int(f[2]) if f[2] else None) != slots[s]: fail(y, "slot", s, f[2], slots[s])
    c = rest[29].split("\t")
    if c != ["C"] + [str(x) for x in comp]: fail(y, "C", c, comp)
    # dateutil's Easter has the 25-century term: same Easter until 4199
    if du_easter and 1583 <= y < 4200 and dn(du_easter(y)) != comp[4]:
        fail(y, "Easter vs dateutil", du_easter(y))
print("years", len(YEARS), "failures", bad)
sys.exit(1 if bad else 0)
