# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later

# The two set-up commands of the README (run, test) and a few helpers.
BUILD_DIR      ?= build
CORE_DIR       ?= build-core
BENCH_DIR      ?= build-bench
JOBS           ?= $(shell nproc)
ARGS           ?=
BUILD_OPTIONS  ?=
PREFIX         ?= /usr/local
LAUNCHER       := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache,)
CONFIGURE      := cmake -G Ninja $(LAUNCHER)
# The build folder's configuration: the program alone, or with its tests.
CONFIGURE_BUILD = $(CONFIGURE) -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCALENDRIER_WERROR=ON $(BUILD_OPTIONS)

.PHONY: all deps deps-tests program build run test test-core bench clean install deb test-install

all: build

# The packages the program needs; with deps-tests, those of the tests as well.
deps:
	@./scripts/install-deps.sh

deps-tests:
	@./scripts/install-deps.sh --tests

# The desktop program alone, from what it needs alone: no test is configured or built.
run: deps
	@$(CONFIGURE_BUILD) -DCALENDRIER_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) --target calendrier -j $(JOBS)
	./$(BUILD_DIR)/src/app/calendrier $(ARGS)

# Both programs, their files and tools, without the tests: what install and deb need.
program: deps
	@$(CONFIGURE_BUILD) -DCALENDRIER_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Everything, the tests too.
build: deps-tests
	@$(CONFIGURE_BUILD) -DCALENDRIER_TESTS=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Every test, headless: the whole build, with the benchmarks, each run once as a test;
# then the core and the terminal tool, built and tested again without Qt and under the
# sanitizers (test-core).
test: BUILD_OPTIONS += -DCALENDRIER_BENCH=ON
test: build test-core
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The core and the terminal tool alone, as on a machine without Qt (nothing of theirs may
# need it), under AddressSanitizer and UndefinedBehaviorSanitizer, with every test of
# theirs but the slow Python oracles, which the whole build runs.
test-core: deps-tests
	@$(CONFIGURE) -S . -B $(CORE_DIR) -DCMAKE_BUILD_TYPE=Debug -DCALENDRIER_WERROR=ON \
		-DCALENDRIER_GUI=OFF -DCALENDRIER_SANITIZE=ON >/dev/null
	@cmake --build $(CORE_DIR) -j $(JOBS)
	cd $(CORE_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps-tests
	@$(CONFIGURE) -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DCALENDRIER_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# The program, its data, desktop entry, icon, manual pages and completion under PREFIX
# (DESTDIR=... stages them elsewhere, as packagers do).
install: program
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The Debian package calendrier_VERSION_amd64.deb, in $(BUILD_DIR).
deb: program
	cd $(BUILD_DIR) && cpack -G DEB

# The installation into a temporary folder and the Debian package, checked.
test-install: build
	./scripts/test-install.sh $(BUILD_DIR) --deb

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(CORE_DIR)
