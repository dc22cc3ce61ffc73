# The two commands: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run test test-sanitize build bench deps assets clean package check-long fuzz test-clang test-clang-sanitize check-style translations

deps:
	@bash tools/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "umlaufuhr is built ($(BUILD)/app/umlaufuhr) but needs a graphical session to show its window: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2; \
		exit 1; \
	fi
	./$(BUILD)/app/umlaufuhr

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DUMLAUFUHR_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/planets_bench
	python3 bench/report.py $(BUILD)

# Regenerates the committed pictures; the result must equal what is committed.
assets: build
	./$(BUILD)/tools/make_assets assets

# Brings every translations/*.ts file up to date with the texts in the sources (lupdate): new
# texts come in unfinished for a translator, removed ones are marked vanished.
translations: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target update_translations

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(PKG_BUILD) $(CLANG_BUILD) $(CLANG_SAN_BUILD)

# The Debian package, from a build of its own without any test framework.
PKG_BUILD ?= build-package
package: deps
	cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUMLAUFUHR_TESTS=OFF -DUMLAUFUHR_BENCHMARKS=OFF $(CMAKE_ARGS)
	cmake --build $(PKG_BUILD) -j $(JOBS)
	cd $(PKG_BUILD) && cpack -G DEB
	@ls $(PKG_BUILD)/*.deb

# The long checks (tens of minutes, not part of `make test`): calendar, every day difference,
# every birth date against five targets and two million random pairs against an exact model.
check-long: build
	./$(BUILD)/check/long_check --threads $(JOBS)

# The same suite built with Clang, which also builds the fuzz targets and runs each over its
# corpus and for a few seconds more.
CLANG_BUILD  ?= build-clang
CLANG_CXX    ?= clang++-14
FUZZ_SECONDS ?= 60
FUZZERS      := number_text date_text strftime_format

$(CLANG_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_CXX_COMPILER=$(CLANG_CXX) $(CMAKE_ARGS)

test-clang: deps $(CLANG_BUILD)/CMakeCache.txt
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	cd $(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS from its committed corpus; what it finds is written to
# $(CLANG_BUILD)/fuzz/, new inputs to its scratch folder there.
fuzz: deps $(CLANG_BUILD)/CMakeCache.txt
	cmake --build $(CLANG_BUILD) -j $(JOBS) --target $(addsuffix _fuzzer,$(FUZZERS))
	@set -e; for t in $(FUZZERS); do \
		mkdir -p $(CLANG_BUILD)/fuzz/scratch/$$t; \
		echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
		./$(CLANG_BUILD)/fuzz/$${t}_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(CLANG_BUILD)/fuzz/ $(CLANG_BUILD)/fuzz/scratch/$$t fuzz/corpus/$$t; \
	done

# The sanitizer build with Clang (not in .ci/run, which keeps to three builds for time).
CLANG_SAN_BUILD ?= build-clang-sanitize
test-clang-sanitize: deps
	cmake -S . -B $(CLANG_SAN_BUILD) -DCMAKE_CXX_COMPILER=$(CLANG_CXX) -DCMAKE_BUILD_TYPE=Debug -DUMLAUFUHR_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(CLANG_SAN_BUILD) -j $(JOBS)
	cd $(CLANG_SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# clang-format and clang-tidy over the tree; fails on any finding.
check-style: build
	JOBS=$(JOBS) bash tools/check-style $(BUILD)
