# The README's commands. `make run` installs, builds and starts the game;
# `make check` installs, builds and runs every test.
# `make install` installs the game under PREFIX (default /usr/local), or DESTDIR too;
# `make package` builds the Debian packages into $(BUILD)/packages/.
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
FUZZ_SECONDS ?= 60
CMAKE_FLAGS = -G Ninja -DZANDREL_WERROR=$(or $(ZANDREL_WERROR),OFF)

.PHONY: all deps deps-game build run check test slow asan fuzz lint format format-check bench e2e \
        screenshots levels-plot install package clean

all: build

deps:
	@scripts/install-deps

deps-game:
	@scripts/install-deps --game

# The full build, tests and benchmarks included, whatever `make run` configured before.
build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DZANDREL_TESTS=ON -DZANDREL_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)

# The game alone: a first build is configured without the tests and benchmarks.
run: deps-game
	@[ -f $(BUILD)/build.ninja ] || \
	  cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DZANDREL_TESTS=OFF -DZANDREL_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target game
	ZANDREL_BIN=$(abspath $(BUILD))/zandrel ZANDREL_DATA=$(abspath $(BUILD))/data dist/zandrel

# The prefix is configured, so that the man pages name the installed data where it is.
install:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  $$([ -f $(BUILD)/build.ninja ] || echo -DZANDREL_TESTS=OFF -DZANDREL_BENCH=OFF)
	cmake --build $(BUILD) -j $(JOBS)
	cmake --install $(BUILD)

package:
	scripts/build-packages $(BUILD)/packages $(JOBS)

check: deps format-check lint build test asan fuzz

# Tests labelled slow (long stress loops) have short versions in the suite; `make slow` runs them.
test: build
	ZANDREL_JOBS=$(JOBS) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE slow

slow: build
	ctest --test-dir $(BUILD) --output-on-failure -L slow

# The engine indexes fixed tables everywhere: run the suite once more under the sanitizers.
asan:
	cmake -S . -B $(BUILD_ASAN) $(CMAKE_FLAGS) -DZANDREL_SANITIZE=ON -DZANDREL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS) -LE 'e2e|slow'

# Every file reader gets a bounded libFuzzer run when clang is present.
fuzz:
	@if command -v clang++ >/dev/null; then \
	  cmake -S . -B $(BUILD_FUZZ) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ -DZANDREL_FUZZ=ON -DZANDREL_BENCH=OFF && \
	  cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzzers && \
	  scripts/run-fuzzers $(BUILD_FUZZ) $(FUZZ_SECONDS); \
	else echo "fuzz: clang++ not found, skipped"; fi

# clang-tidy (the checks of .clang-tidy) over src/ and tools/, the rooms' include rule, and
# pyflakes over the Python.
PYTHON_SOURCES = scripts/check-includes tests/e2e tests/tools tests/lint tests/launcher tests/packs tests/packaging tools/levels bench/measure-cpu bench/measure-startup bench/measure-audio bench/outside_run.py scripts/screenshots
lint: build
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet '^$(CURDIR)/(src|tools)/' >$(BUILD)/lint.log 2>&1 \
	  || { sed 's/\x1b\[[0-9;]*m//g' $(BUILD)/lint.log | grep -A3 -E 'warning:|error:'; exit 1; }
	scripts/check-includes
	pyflakes3 $(PYTHON_SOURCES)
	@echo "lint: clean"

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	@clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h') && echo "format-check: clean"

bench: build
	scripts/run-benchmarks $(BUILD)

e2e: build
	ZANDREL_JOBS=$(JOBS) ctest --test-dir $(BUILD) --output-on-failure -L e2e

# The autoplayer's results for all fifty levels (a perfect player and a human-like one with a
# 300 ms reaction), drawn as docs/levels.svg. The plot is drawn even
# when a level falls short, so the `;` is deliberate.
levels-plot: build
	$(BUILD)/zandrel-levels play data/levels --seeds 5 --csv $(BUILD)/levels.csv; \
	$(BUILD)/zandrel-levels play data/levels --seeds 20 --human --csv $(BUILD)/levels-human.csv; \
	python3 tools/levels/plot_levels.py $(BUILD)/levels.csv $(BUILD)/levels-human.csv docs/levels.svg

# docs/screenshot-idle.png and docs/screenshot-play.png, taken from the real window under Xvfb.
screenshots: build
	scripts/screenshots $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ)
