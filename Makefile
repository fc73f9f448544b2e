# The two commands a newcomer needs: `make run` and `make test`. Each preset
# builds in out/PRESET; build/ is left to a plain `cmake -S . -B build`.
.PHONY: deps build run run-ho serve test bench fuzz package clean

# Debian's packages that the build and every test need (tools/install-deps).
deps:
	tools/install-deps test

# The programs alone, without the tests, in out/run.
build:
	tools/install-deps run
	cmake --preset run
	cmake --build --preset run

run: build
	./out/run/hahmot-ag

run-ho: build
	./out/run/hahmot-ho

# The table's web server on loopback, its table in the user's data folder;
# ARGS are its options: make serve ARGS='--listen 0.0.0.0:8420'.
serve: build
	./out/run/hahmot-web $(ARGS)

# Every test, in the release build with g++ (with the plain default-generator
# build and the Debian package among them) and under the sanitizers with
# clang++; then the benchmarks are built and run once, briefly, to check that
# they work, and each fuzz target runs for a short while.
test:
	tools/install-deps test
	cmake --workflow --preset release
	cmake --workflow --preset sanitize
	cmake --workflow --preset bench
	cmake --workflow --preset fuzz

# Sheets a second in process, 65,536 sheets into a pipe, and start-up.
bench:
	tools/install-deps test
	cmake --preset bench
	cmake --build --preset bench
	./out/bench/bench/hahmot_benchmarks
	bench/count.sh out/bench
	bench/startup.sh out/bench
	bench/web.sh out/bench

# Fuzz every target at once for FUZZ_SECONDS each, in FUZZ_JOBS processes each.
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 1
fuzz:
	tools/install-deps test
	cmake --preset fuzz
	cmake --build --preset fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) ctest --preset fuzz -R '^Fuzzing\.' --timeout $$(($(FUZZ_SECONDS) + 300))

# The Debian package, out/package/hahmot_VERSION_ARCH.deb.
package:
	tools/install-deps package
	cmake --workflow --preset package

clean:
	rm -rf out
