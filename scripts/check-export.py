#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the export files of `calendrier-cli liste ... --export` against a second,
separate writing of the export rules: for random categories, periods, sort columns and
the three kinds, the rows the command lists are laid out here by days, weeks or months
(header, cells, empty cells, week and month lines, Windows-1252, CRLF) and compared byte
for byte with the file the command wrote.

Usage: scripts/check-export.py path/to/calendrier-cli [seed]   (run in a scratch folder:
the export files are written into the current folder; exit 1 on a difference)"""
import subprocess, random, datetime as dt, os, sys
B=sys.argv[1]
titles=["N°","Mois trié","IdxSem","Lune","JourSem","Jour","Mois","Année","Fête","Sem","JNum","JRes","Typ"]
def take(ty,i):
    if ty==3: return i not in (7,8,10)
    if ty==1: return i not in (7,8)
    return True
W={1:9,2:11,3:8}
def expected(ty,rows,start,end):
    cells_per={1:42,2:1,3:7}[ty]
    L=[]
    head=""
    if ty==3: head="Sem;Mois;Année;IdxSem;"
    if ty==1: head="Mois;Année;"
    for i in range(1,cells_per+1):
        for c in [1]+list(range(4,14)):
            if take(ty,c): head+=titles[c-1]+(str(i) if ty!=2 else "")+";"
    L.append(head)
    def cell(r): return "".join(r[c-1]+";" for c in [1]+list(range(4,14)) if take(ty,c))
    def empty(k): return ";"*(k*W[ty])
    p=lambda j:(start+j+5)%7
    if ty==2:
        for r in rows: L.append(cell(r))
    elif ty==3:
        cells=empty(p(1)); opened=None
        for j,r in enumerate(rows,1):
            if opened is None: opened=r[9]+";"+r[6]+";"+r[7]+";"+r[2]+";"
            cells+=cell(r)
            if p(j)==6: L.append(opened+cells); cells=""; opened=None
        cells+=empty((7-end)%7)
        if opened is not None: L.append(opened+cells)
    else:
        m=None; cells=""; head2=";;"; first=0; lead=0
        def close(j):
            nonlocal cells
            used=(j-first)+lead; fill=(7-p(j))%7
            cells+=empty(fill)
            if used+fill<40: cells+=empty(7)
            L.append(head2+cells)
        for j,r in enumerate(rows,1):
            if m is None or r[1]!=m:
                if m is not None: close(j)
                m=r[1]; first=j; lead=p(j); head2=r[6]+";"+r[7]+";"; cells=empty(lead)
            cells+=cell(r)
        close(len(rows)+1)
    return ("\r\n".join(L)+"\r\n").encode("cp1252")
random.seed(int(sys.argv[2]) if len(sys.argv)>2 else 5)
cats=list(range(0,18))
bad=0; n=0
for it in range(150):
    c=random.choice(cats+[0,0,5,10])
    kind=random.choice(["year","month","period"])
    y=random.randrange(1583,5001)
    if kind=="year": per=[str(y)]; a=dt.date(y,1,1); b=dt.date(y,12,31)
    elif kind=="month":
        m=random.randrange(1,13); per=[f"{y}-{m:02d}"]; a=dt.date(y,m,1); b=(dt.date(y+(m==12),m%12+1,1)-dt.timedelta(1))
    else:
        a=dt.date(y,1,1)+dt.timedelta(random.randrange(0,365)); b=a+dt.timedelta(random.choice([0,1,6,13,40,100,400]))
        if b.year>5000: b=dt.date(5000,12,31)
        per=[a.isoformat(),b.isoformat()]
    tri=random.choice([None,None]+titles); 
    args=[B,"liste",str(c)]+per+(["--tri",tri]+(["--desc"] if random.random()<.5 else []) if tri else [])
    for ty,word in ((1,"mois"),(2,"jours"),(3,"semaines")):
        p=subprocess.run(args+["--export",word],capture_output=True)
        if p.returncode!=0: print("rc",p.returncode,args,p.stderr[:200]); bad+=1; continue
        rows=[l.split("\t") for l in p.stdout.decode().split("\n")[:-1]]
        fn={1:"Export_Mois.txt",2:"Export_Jours.txt",3:"Export_Semaines.txt"}[ty]
        got=open(fn,"rb").read()
        exp=expected(ty,rows,a.isoweekday()%7,b.isoweekday()%7)
        n+=1
        if got!=exp:
            bad+=1; print("DIFF",args,word)
print("checked", n, "bad", bad)
sys.exit(1 if bad else 0)
