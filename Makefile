# The two commands a newcomer needs: `make run` and `make test`.
.PHONY: deps run run-ho serve build test bench fuzz package clean

# Debian's packages that the build and the tests need (tools/install-deps).
deps:
	tools/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/hahmot-ag

run-ho: build
	./build/release/hahmot-ho

# The table's web server on loopback, its table in the user's data folder.
serve: build
	./build/release/hahmot-web

# Every test, in the release build with g++ and under the sanitizers with clang++;
# then the benchmarks are built and run once, briefly, to check that they work,
# and each fuzz target runs for a short while.
test: deps
	cmake --workflow --preset release
	cmake --workflow --preset sanitize
	cmake --workflow --preset bench
	cmake --workflow --preset fuzz

# Sheets a second in process, 65,536 sheets into a pipe, and start-up.
bench: deps
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/hahmot_benchmarks
	bench/count.sh build/bench
	bench/startup.sh build/bench
	bench/web.sh build/bench

# Fuzz every target at once for FUZZ_SECONDS each, in FUZZ_JOBS processes each.
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 1
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) ctest --preset fuzz -R '^Fuzzing\.' --timeout $$(($(FUZZ_SECONDS) + 300))

# The Debian package, build/package/hahmot_VERSION_ARCH.deb.
package: deps
	cmake --workflow --preset package

clean:
	rm -rf build
