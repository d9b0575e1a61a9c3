# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake. `make run` and `make test` install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps deps-run configure configure-run build build-run run test package screenshot \
	bench asan fuzz memcheck clean

all: build

# Everything building, running and testing need; `make run` installs only what the program needs.
deps:
	@scripts/install-deps test

deps-run:
	@scripts/install-deps run

configure: deps
	@cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_FLAGS) >/dev/null

# Without the tests, which need packages that running does not.
configure-run: deps-run
	@cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

build-run: configure-run
	@cmake --build $(BUILD) -j $(JOBS) --target krivella

run: build-run
	@scripts/run-app $(BUILD)/krivella

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The Debian package, built by dpkg-buildpackage from a clean copy of the tree with the tests that
# need no display, as $(BUILD)/krivella_VERSION_ARCH.deb.
package: deps
	@JOBS=$(JOBS) scripts/build-package $(BUILD)

# The window with a few curves drawn through its own buttons, on a private Xvfb.
screenshot: build
	@scripts/screenshot $(BUILD)/krivella docs/screenshot.png

# The Qt-free libraries and their tests, built with AddressSanitizer and UBSan.
asan: deps
	@cmake -S . -B build-asan -DKRIVELLA_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKRIVELLA_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do echo "== $$b"; $$b || exit 1; done
	@echo "== the window's steps at a device pixel ratio of 1"
	@QT_SCALE_FACTOR=1 build-bench/bench/bench_pictures --benchmark_filter='SliderStep|TraceStep'
	@echo "== start-up against the floor window"
	@scripts/measure-startup build-bench build-bench/krivella

# Core and window tests under valgrind's memcheck: no error, no definite leak.
memcheck: build
	@scripts/memcheck $(BUILD)

# Each fuzz target for FUZZ_SECONDS (default 60) with ASan and UBSan; any finding fails.
FUZZ_SECONDS ?= 60
# The algebra worker's target sends its trees to the worker of the ordinary build.
fuzz: configure
	@cmake --build $(BUILD) -j $(JOBS) --target krivella-cas
	@CXX=clang++ cmake -S . -B build-fuzz -DKRIVELLA_CORE_ONLY=ON -DKRIVELLA_FUZZ=ON -DBUILD_TESTING=OFF \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRIVELLA_CAS_WORKER=$(abspath $(BUILD))/krivella-cas \
		-DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@scripts/run-fuzzers build-fuzz/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-asan build-bench build-fuzz
