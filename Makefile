# Two commands do everything on a fresh Debian 12 machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build/release
SAN_BUILD ?= build/sanitize
FUZZ_BUILD ?= build/fuzz
# The Windows build: cross-compiled into WIN_BUILD, the program and its zip put in WIN_OUT.
WIN_BUILD ?= build/windows-build
WIN_OUT ?= build/windows
ARGS ?=
# ON compiles each folder a batch of files at a time, which saves CPU time on a clean build (the
# README gives the figure) and CI uses; incremental builds while working are quicker without it.
UNITY_BUILD ?= OFF
# The sanitised run leaves to the Release run the tests of files, processes and distributions
# rather than code paths: the whole-program shell tests (SAN_SKIP_CTEST), the kill tests and the
# large statistical samples and the whole-track comparisons of the music (SAN_SKIP, a gtest
# filter), which take minutes there and find nothing more; the monkey plays the game code under
# the sanitisers instead, and the music's streaming is still tested there on small songs.
SAN_SKIP_CTEST ?= ^script\.
SAN_SKIP ?= -*KillTest.*:ExpeditionOddsTest.*:*.ChancesPerBreak*:AllTracks/TrackTest.*:TrackNames.*
# A sanitised test process is slow to start, so there each test program runs in this many parts.
SAN_PARTS ?= 8
# FUZZ_QUIET=1 leaves libFuzzer's progress out of the output: the lines of each new find ("#77 NEW
# cov: ...", "NEW_FUNC[1/2]: ..."), the pulses and the recommended dictionary, thousands of lines a
# run. What remains is the start, the DONE line, the final statistics and any crash report; the
# whole output is kept in $(FUZZ_BUILD)/<fuzzer>.log.
FUZZ_QUIET ?=
FUZZ_PROGRESS := ^\#[0-9]+[[:space:]]+(INITED|NEW|REDUCE|pulse|RELOAD)[[:space:]]|^[[:space:]]+NEW_FUNC
FUZZ_PROGRESS := $(FUZZ_PROGRESS)|^\#\#\#\#\#\# .*dictionary|^".*" \# Uses: [0-9]+$$
# cmake --build runs make again below this one; its directory lines only hide the build's output.
MAKEFLAGS += --no-print-directory
# The browser's build: emscripten's build tree and the site it writes.
WEB_BUILD ?= build/web-build
WEB_SITE ?= build/web
WEB_PORT ?= 8080
# Emscripten's optimiser needs Debian's acorn, which the node on PATH may not look for.
export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

# One fuzzer ($(1)) on its corpus folders ($(2)); its exit status is the recipe's, filtered or not.
define run_fuzzer
./$(FUZZ_BUILD)/fuzz/$(1) -max_total_time=$${FUZZ_SECONDS:-300} -print_final_stats=1 $(2)$(if $(FUZZ_QUIET), \
	>$(FUZZ_BUILD)/$(1).log 2>&1; status=$$?; grep -Ev '$(FUZZ_PROGRESS)' $(FUZZ_BUILD)/$(1).log; exit $$status)
endef

.PHONY: setup configure build build-tests run test test-sanitize bench bench-build fuzz fuzz-smoke format clean \
	web serve-web test-web windows windows-icon test-windows check-portable

setup:
	@./scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=$(UNITY_BUILD) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target gleamore

build-tests: configure
	@cmake --build $(BUILD) -j $(JOBS) --target gleamore gleamore_tests

run: build
	./$(BUILD)/app/gleamore $(ARGS)

test: build-tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: setup
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O0 -g1" \
		-DGLEAMORE_SANITIZE=ON -DGLEAMORE_TEST_SHARDS=$(SAN_PARTS) -DCMAKE_UNITY_BUILD=$(UNITY_BUILD) \
		>/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target gleamore_tests gleamore
	cd $(SAN_BUILD) && GTEST_FILTER='$(SAN_SKIP)' ctest --output-on-failure -j $(JOBS) -E '$(SAN_SKIP_CTEST)'

bench: bench-build
	./$(BUILD)/bench/gleamore_bench

bench-build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target gleamore_bench

fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLEAMORE_FUZZ=ON \
		-DCMAKE_UNITY_BUILD=$(UNITY_BUILD) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_save_loader fuzz_save_import
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/import_corpus
	$(call run_fuzzer,fuzz_save_loader,$(FUZZ_BUILD)/corpus tests/data/fixtures)
	$(call run_fuzzer,fuzz_save_import,$(FUZZ_BUILD)/import_corpus fuzz/import_seeds)

fuzz-smoke:
	@$(MAKE) fuzz FUZZ_SECONDS=20 FUZZ_QUIET=1

# The site: the game compiled to WebAssembly, its page, fonts, manifest and service worker, and
# icons drawn by a small native tool from the game's own art.
web: configure
	@cmake --build $(BUILD) -j $(JOBS) --target gleamore_web_icons
	@emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DGLEAMORE_PLATFORM=web \
		-DCMAKE_UNITY_BUILD=$(UNITY_BUILD) -DGLEAMORE_SITE_DIR=$(CURDIR)/$(WEB_SITE) >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)
	@./$(BUILD)/app/gleamore_web_icons $(WEB_SITE)

serve-web:
	@test -f $(WEB_SITE)/index.html || { echo "No site in $(WEB_SITE): run make web first" >&2; exit 1; }
	@echo "Serving $(WEB_SITE) on http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_SITE)

# Plays the site in headless Chromium (a phone's screen, touch) beside the Linux build.
test-web: web
	@cmake --build $(BUILD) -j $(JOBS) --target gleamore
	cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
	node tests/web/run.js --site $(WEB_SITE) --native $(BUILD)/app/gleamore
windows: setup
	@cmake -S . -B $(WIN_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=$(UNITY_BUILD) \
		-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DGLEAMORE_PLATFORM=win32 $(WIN_CMAKE_ARGS) >/dev/null
	@cmake --build $(WIN_BUILD) -j $(JOBS) --target gleamore
	@./scripts/package_windows.sh $(WIN_BUILD)/app/Gleamore.exe $(WIN_OUT)

# Draws the Windows executable's icon from the game's art again, after a change to that art.
windows-icon: configure
	@cmake --build $(BUILD) -j $(JOBS) --target gleamore_windows_icon
	./$(BUILD)/app/gleamore_windows_icon platform/win32/resources/gleamore.ico

# Plays the Windows build under Wine and compares its saves with the Linux build's.
test-windows: windows build
	./tests/windows/run.sh $(WIN_OUT)/Gleamore.exe ./$(BUILD)/app/gleamore $(WIN_BUILD)/wine-tests

# Every source of the game's portable layers compiled alone by em++ and MinGW-w64.
check-portable: setup
	./scripts/check_portable.sh . $(JOBS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
