# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts/fuzz-*-libfuzzer.sh, which source it from the top of the tree.
# build_fuzzer HARNESS TARGET ARCHIVE...: builds the CMake target in build-fuzz/ with clang
# and the fuzzer's coverage, AddressSanitizer and UndefinedBehaviorSanitizer, then links
# tests/fuzz/HARNESS.cpp with the archives into build-fuzz/HARNESS.
build_fuzzer()
{
    harness=$1
    target=$2
    shift 2
    sanitizers=address,undefined
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALENDRIER_GUI=OFF \
        -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,$sanitizers -fno-sanitize-recover=all" >/dev/null
    cmake --build build-fuzz --target "$target" -j 2
    clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,$sanitizers -fno-sanitize-recover=all -Isrc \
        "tests/fuzz/$harness.cpp" "$@" -o "build-fuzz/$harness"
}
