#!/bin/sh
# Coverage-guided fuzzing of the icon store's reader and unpacking
# (tests/fuzz/icon_store_fuzzer.cpp) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer. Usage: scripts/fuzz-icons-libfuzzer.sh [seconds]
# (default 120; needs clang and its libclang-rt). A crash leaves its input as crash-* in
# build-fuzz/.
set -eu
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-120}
SANITIZERS=address,undefined
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALENDRIER_GUI=OFF \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,$SANITIZERS -fno-sanitize-recover=all" >/dev/null
cmake --build build-fuzz --target calendar_core -j 2
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,$SANITIZERS -fno-sanitize-recover=all -Isrc \
    tests/fuzz/icon_store_fuzzer.cpp build-fuzz/src/libcalendar_core.a \
    -o build-fuzz/icon_store_fuzzer
mkdir -p build-fuzz/icon-corpus build-fuzz/icon-scratch
# Seeds: the shipped store, and the smallest stores of one and two records.
cp data/tirvicon.dat build-fuzz/icon-corpus/shipped
printf '\003\000\001\000a\002\000hi\000\000GIF\000\000\000\000\000\000' > build-fuzz/icon-corpus/one
printf '\002\000\001\000a\000\000\000\000AB\001\000\001\000b\000\000\000\000Z\000\000\000\000\000\000' \
    > build-fuzz/icon-corpus/two
cd build-fuzz/icon-scratch  # the harness writes its store and temporary folder here
../icon_store_fuzzer -max_total_time="$SECONDS_TO_RUN" -timeout=20 -max_len=4096 \
    -artifact_prefix=../ ../icon-corpus
