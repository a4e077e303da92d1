# The README's commands. `make run` installs, builds and starts the game;
# `make check` installs, builds and runs every test.
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS = -G Ninja -DZANDREL_WERROR=$(or $(ZANDREL_WERROR),OFF)

.PHONY: all deps build run check test asan fuzz lint format format-check bench e2e screenshots levels-plot clean FORCE

all: build

deps:
	@scripts/install-deps

# A build directory remembers the flags it was configured with, and is configured again when they
# change (a build/ made without ZANDREL_WERROR would otherwise go on ignoring it).
$(BUILD)/configure-flags: FORCE
	@mkdir -p $(BUILD)
	@echo '$(CMAKE_FLAGS)' | cmp -s - $@ || echo '$(CMAKE_FLAGS)' > $@

$(BUILD)/build.ninja: $(BUILD)/configure-flags
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	ZANDREL_BIN=$(abspath $(BUILD))/zandrel ZANDREL_DATA=$(abspath $(BUILD))/data scripts/zandrel

check: deps format-check lint build test asan fuzz

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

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

# clang-tidy (the checks of .clang-tidy) over src/ and tools/, and pyflakes over the Python.
PYTHON_SOURCES = tests/e2e tests/tools tools/levels bench/measure-cpu bench/measure-startup scripts/screenshots
lint: $(BUILD)/build.ninja
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet '^$(CURDIR)/(src|tools)/' >$(BUILD)/lint.log 2>&1 \
	  || { sed 's/\x1b\[[0-9;]*m//g' $(BUILD)/lint.log | grep -A3 -E 'warning:|error:'; exit 1; }
	pyflakes3 $(PYTHON_SOURCES)
	@echo "lint: clean"

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	@clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h') && echo "format-check: clean"

bench: build
	scripts/run-benchmarks $(BUILD)

e2e: build
	ctest --test-dir $(BUILD) --output-on-failure -L e2e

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
