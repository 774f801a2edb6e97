# Tintora: the two commands of the README, and a few helpers.
#   make run    build the program alone (no tests or benchmarks) and start it
#   make test   build and run every test
#   make bench  build and run the benchmarks (with MinGW-w64 and Wine, also the
#                start-up of tintora.exe under Wine, built in build-windows)
#   make install / make uninstall   for the present user, under ~/.local
#   make package    the Debian package build/tintora_<version>_<arch>.deb
# install and package build only what they ship (the target "shipped").
#   make screenshot docs/screenshot*.png drawn again by the program
#   make translations   translations/*.ts brought up to date with the code
#   make format  the code laid out by clang-format (.clang-format)
#   make windows-test   the Windows program tintora.exe, the Qt-free libraries and
#                their tests built for Windows (MinGW-w64, in build-windows), the
#                tests run under Wine
#   make windows  the Windows downloads: build-windows/tintora-<version>-windows-x64.zip
#                and build-windows/tintora-<version>-windows-x64-setup.exe
#   make tidy    clang-tidy's checks (.clang-tidy) over src/
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=
CTEST_FLAGS ?=
PREFIX  ?= $(HOME)/.local

.PHONY: all deps configure build shipped test bench windows-bench-programs run clean install uninstall package screenshot translations format windows-test windows windows-configure tidy

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

shipped: configure
	@cmake --build $(BUILD) -j $(JOBS) --target shipped

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_FLAGS)

bench: build windows-bench-programs
	@scripts/run-benchmarks $(BUILD)

# What bench/windows-startup.sh measures under Wine: tintora.exe and the bare
# window, in the Windows build folder; nothing without MinGW-w64 and Wine.
windows-bench-programs:
	@if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null; then \
	  $(MAKE) --no-print-directory windows-configure BUILD=build-windows CMAKE_FLAGS= && \
	  cmake --build build-windows -j $(JOBS) --target tintora_win32 bench_bare_window; \
	else \
	  echo "bench: MinGW-w64 or Wine is missing: the start-up under Wine is not measured"; \
	fi

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tintora
	@scripts/run-tintora $(BUILD)

install: shipped
	@cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

uninstall:
	@cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P packaging/Uninstall.cmake

package: shipped
	@cd $(BUILD) && cpack --config CPackConfig.cmake

screenshot: shipped
	@scripts/take-screenshot $(BUILD)/tintora docs/screenshot.png
	@scripts/take-screenshot $(BUILD)/tintora docs/screenshot-menu.png C.UTF-8 menu
	@scripts/take-screenshot $(BUILD)/tintora docs/screenshot-picker.png C.UTF-8 picker
	@scripts/take-screenshot $(BUILD)/tintora docs/screenshot-en.png en_US.UTF-8 2
	@scripts/take-screenshot $(BUILD)/tintora docs/screenshot-de.png de_DE.UTF-8 2

translations: configure
	@scripts/update-translations $(BUILD)

format: deps
	@scripts/format

# A build folder of its own (BUILD=... on the command line still chooses).
windows-test windows windows-configure: BUILD = build-windows
windows-configure: deps
	@cmake -S . -B $(BUILD) --toolchain cmake/x86_64-w64-mingw32.cmake -DTINTORA_WITH_QT=OFF \
	  -DTINTORA_BENCH=OFF $(CMAKE_FLAGS) >/dev/null

# The program and the two downloads only, not the tests.
windows: windows-configure
	@cmake --build $(BUILD) -j $(JOBS) --target windows_packages
	@ls -1 $(BUILD)/tintora-*-windows-x64.zip $(BUILD)/tintora-*-windows-x64-setup.exe

windows-test: windows-configure
	@cmake --build $(BUILD) -j $(JOBS)
	@scripts/with-wine $(BUILD) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) $(CTEST_FLAGS)

tidy: configure
	@JOBS=$(JOBS) scripts/tidy $(BUILD)

clean:
	rm -rf $(BUILD) build-*
