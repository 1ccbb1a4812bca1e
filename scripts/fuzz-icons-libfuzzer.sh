#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Coverage-guided fuzzing of the icon store's reader and unpacking
# (tests/fuzz/icon_store_fuzzer.cpp) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer. Usage: scripts/fuzz-icons-libfuzzer.sh [seconds]
# (default 120; needs clang and its libclang-rt). A crash leaves its input as crash-* in
# build-fuzz/.
set -eu
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-120}
. scripts/fuzz-build.sh
build_fuzzer icon_store_fuzzer calendar_core build-fuzz/src/libcalendar_core.a
mkdir -p build-fuzz/icon-corpus build-fuzz/icon-scratch
# Seeds: the shipped store, and the smallest stores of one and two records.
cp data/tirvicon.dat build-fuzz/icon-corpus/shipped
printf '\003\000\001\000a\002\000hi\000\000GIF\000\000\000\000\000\000' > build-fuzz/icon-corpus/one
printf '\002\000\001\000a\000\000\000\000AB\001\000\001\000b\000\000\000\000Z\000\000\000\000\000\000' \
    > build-fuzz/icon-corpus/two
cd build-fuzz/icon-scratch  # the harness writes its store and temporary folder here
../icon_store_fuzzer -max_total_time="$SECONDS_TO_RUN" -timeout=20 -max_len=4096 \
    -artifact_prefix=../ ../icon-corpus
