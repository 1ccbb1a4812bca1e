#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Coverage-guided fuzzing of the names file reader and the first-name search
# (tests/fuzz/names_file_fuzzer.cpp) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer.
# Usage: scripts/fuzz-names-libfuzzer.sh [seconds]   (default 120; needs clang and its
# libclang-rt). A crash leaves its input as crash-* in build-fuzz/.
set -eu
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-120}
. scripts/fuzz-build.sh
build_fuzzer names_file_fuzzer calendar_core build-fuzz/src/libcalendar_core.a
mkdir -p build-fuzz/names-corpus
# Seeds: a pattern, a NUL, then a small names file.
printf 'JEAN*\000Jean,M,24,6\r\n"Marie, dite Mimi",F,15,8\r\nH\351l\350ne,F,18,8\n' \
    > build-fuzz/names-corpus/plain
printf '*\000 Olivier , ,12 , 7\rNo\353l,M,25,12' > build-fuzz/names-corpus/blanks
printf '?A*E\000A,F,1,2\nB,M,neuf,7\n' > build-fuzz/names-corpus/bad
build-fuzz/names_file_fuzzer -max_total_time="$SECONDS_TO_RUN" -timeout=20 -max_len=4096 \
    -artifact_prefix=build-fuzz/ build-fuzz/names-corpus
