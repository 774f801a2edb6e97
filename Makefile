# Tintora: the two commands of the README, and a few helpers.
#   make run    build the program alone (no tests or benchmarks) and start it
#   make test   build and run every test
#   make bench  build and run the benchmarks
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test bench run clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/run-benchmarks $(BUILD)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tintora
	@scripts/run-tintora $(BUILD)

clean:
	rm -rf $(BUILD) build-*
