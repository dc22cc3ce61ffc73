# The two commands: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run test test-sanitize build bench deps assets clean package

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

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(PKG_BUILD)

# The Debian package, from a build of its own without any test framework.
PKG_BUILD ?= build-package
package: deps
	cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUMLAUFUHR_TESTS=OFF -DUMLAUFUHR_BENCHMARKS=OFF $(CMAKE_ARGS)
	cmake --build $(PKG_BUILD) -j $(JOBS)
	cd $(PKG_BUILD) && cpack -G DEB
	@ls $(PKG_BUILD)/*.deb
