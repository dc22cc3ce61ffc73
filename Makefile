# The two commands: `make run` and `make test`. Both install what is missing first: `make run`
# what the program needs, `make test` the test tools as well.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
JOBS       ?= $(shell nproc)
# The end-to-end tests spend most of their time waiting for X servers, compositors and screen
# readers, so CTest runs twice as many tests at once as there are cores.
TEST_JOBS  ?= $(shell echo $$(( $(JOBS) * 2 )))
CMAKE_ARGS ?=
CLANG_CXX  ?= clang++-14
# The sanitizer build keeps assertions on and optimises a little, as the sanitizers' authors
# advise (at -O0 the sanitized asset generator and fuzz runs take minutes), with the line tables
# its reports need.
SAN_FLAGS  := "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1"

.PHONY: run test test-sanitize build bench deps test-deps assets clean package check-long fuzz check-style translations

deps:
	@bash tools/install-deps

test-deps:
	@bash tools/install-deps --tests

# A build made by `make run` alone has no tests; `make test` turns them on in the same folder.
run: deps
	@test -f $(BUILD)/CMakeCache.txt || \
		cmake -S . -B $(BUILD) -DUMLAUFUHR_TESTS=OFF -DUMLAUFUHR_BENCHMARKS=OFF -DUMLAUFUHR_LONG_CHECK=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS) --target umlaufuhr
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "umlaufuhr is built ($(BUILD)/app/umlaufuhr) but needs a graphical session to show its window: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2; \
		exit 1; \
	fi
	./$(BUILD)/app/umlaufuhr

build: test-deps
	cmake -S . -B $(BUILD) -DUMLAUFUHR_TESTS=ON -DUMLAUFUHR_BENCHMARKS=ON -DUMLAUFUHR_LONG_CHECK=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

# Every test of the plain build: `ctest -L unit` (or widget, e2e, package) runs one kind.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)

# Clang with AddressSanitizer and UndefinedBehaviorSanitizer (leak checking on): the unit and
# widget tests, the fuzz targets over their corpus and a short run each, and the end-to-end
# tests that drive the program hardest. No benchmarks, no long checks, no package.
test-sanitize: test-deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_CXX_COMPILER=$(CLANG_CXX) -DCMAKE_BUILD_TYPE=Debug $(SAN_FLAGS) \
		-DUMLAUFUHR_SANITIZE=ON -DUMLAUFUHR_BENCHMARKS=OFF -DUMLAUFUHR_LONG_CHECK=OFF $(CMAKE_ARGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(TEST_JOBS)

bench: build
	./$(BUILD)/bench/planets_bench
	python3 bench/report.py $(BUILD)

# Regenerates the committed pictures; the result must equal what is committed.
assets: build
	./$(BUILD)/tools/make_assets assets

# Brings every translations/*.ts file up to date with the texts in the sources (lupdate): new
# texts come in unfinished for a translator, removed ones are marked vanished.
translations: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(CMAKE_ARGS)
	cmake --build $(BUILD) --target update_translations

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(PKG_BUILD)

# The Debian package, from a build of its own without any test framework.
PKG_BUILD ?= build-package
package: test-deps
	cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUMLAUFUHR_TESTS=OFF \
		-DUMLAUFUHR_BENCHMARKS=OFF -DUMLAUFUHR_LONG_CHECK=OFF $(CMAKE_ARGS)
	cmake --build $(PKG_BUILD) -j $(JOBS)
	cd $(PKG_BUILD) && cpack -G DEB
	@ls $(PKG_BUILD)/*.deb

# The long checks (tens of minutes, not part of `make test`): calendar, every day difference,
# every birth date against five targets and two million random pairs against an exact model.
check-long: build
	./$(BUILD)/check/long_check --threads $(JOBS)

# Each fuzz target for FUZZ_SECONDS from its committed corpus, in the sanitizer build; what it
# finds is written to $(SAN_BUILD)/fuzz/, new inputs to its scratch folder there.
FUZZ_SECONDS ?= 60
FUZZERS      := number_text date_text strftime_format
fuzz: test-deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_CXX_COMPILER=$(CLANG_CXX) -DCMAKE_BUILD_TYPE=Debug $(SAN_FLAGS) \
		-DUMLAUFUHR_SANITIZE=ON -DUMLAUFUHR_BENCHMARKS=OFF -DUMLAUFUHR_LONG_CHECK=OFF $(CMAKE_ARGS)
	cmake --build $(SAN_BUILD) -j $(JOBS) --target $(addsuffix _fuzzer,$(FUZZERS))
	@set -e; for t in $(FUZZERS); do \
		mkdir -p $(SAN_BUILD)/fuzz/scratch/$$t; \
		echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
		./$(SAN_BUILD)/fuzz/$${t}_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(SAN_BUILD)/fuzz/ $(SAN_BUILD)/fuzz/scratch/$$t fuzz/corpus/$$t; \
	done

# clang-format and clang-tidy over the tree; fails on any finding.
check-style: build
	JOBS=$(JOBS) bash tools/check-style $(BUILD)
