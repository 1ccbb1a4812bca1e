#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Coverage-guided fuzzing of calendrier-cli's commands (tests/fuzz/cli_fuzzer.cpp) with
# clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/fuzz-cli-libfuzzer.sh [seconds]   (default 120; needs clang and its
# libclang-rt). A crash leaves its input as crash-* in build-fuzz/.
set -eu
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-120}
. scripts/fuzz-build.sh
build_fuzzer cli_fuzzer calendar_cli \
    build-fuzz/src/cli/libcalendar_cli.a build-fuzz/src/libcalendar_core.a
mkdir -p build-fuzz/corpus build-fuzz/scratch
# Seeds: one well-formed call of each command (first byte: the command's index).
printf '\000\062\060\060\061\000--tsv' > build-fuzz/corpus/annee
printf '\0012001-04-15' > build-fuzz/corpus/jour
printf '\0022001-02\000--tsv' > build-fuzz/corpus/stats
printf '\003Ponts\0002001\000--tri\000Mois\000--export\000semaines' > build-fuzz/corpus/liste
printf '\00415/04/2001\0002001-12-31' > build-fuzz/corpus/ecart
printf '\0052001-04-15\000- 3s 2j\000--mode\000semaines' > build-fuzz/corpus/decale
printf '\0062001-04-15\0001970-01-01' > build-fuzz/corpus/bio
cd build-fuzz/scratch  # liste --export writes here
../cli_fuzzer -max_total_time="$SECONDS_TO_RUN" -timeout=20 -max_len=512 \
    -artifact_prefix=../ ../corpus
