# The two set-up commands of the README (run, test) and a few helpers.
BUILD_DIR      ?= build
SANITIZE_DIR   ?= build-sanitize
BENCH_DIR      ?= build-bench
JOBS           ?= $(shell nproc)
ARGS           ?=
LAUNCHER       := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache,)
CONFIGURE      := cmake -G Ninja $(LAUNCHER)

.PHONY: all deps build run test test-core test-sanitize bench clean

all: build

deps:
	@./scripts/install-deps.sh

build: deps
	@$(CONFIGURE) -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALENDRIER_WERROR=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/src/app/calendrier $(ARGS)

# Every test, headless: the whole build, then the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
test: build test-sanitize
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	@$(CONFIGURE) -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DCALENDRIER_WERROR=ON \
		-DCALENDRIER_SANITIZE=ON -DCALENDRIER_GUI=OFF >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@$(CONFIGURE) -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DCALENDRIER_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(BENCH_DIR)
