# The two commands a newcomer needs: `make run` and `make test`. Each preset
# builds in out/PRESET; build/ is left to a plain `cmake -S . -B build`.
.PHONY: deps build run run-ho serve test test-release test-sanitize bench fuzz package clean

# Debian's packages that the build and every test need (tools/install-deps).
deps:
	tools/install-deps test

# The console programs alone, without the tests, in out/run.
build:
	tools/install-deps run
	cmake --preset run
	cmake --build --preset run

run: build
	./out/run/hahmot-ag

run-ho: build
	./out/run/hahmot-ho

# The table's web server on loopback, its table in the user's data folder;
# built in out/run beside the console programs, but only by this target;
# ARGS are its options: make serve ARGS='--listen 0.0.0.0:8420'.
serve:
	tools/install-deps run
	cmake --preset run
	cmake --build --preset serve
	./out/run/hahmot-web $(ARGS)

# Every test, in the release build with g++ (with the plain default-generator
# build, the Debian package and a brief run of each benchmark among them) and
# under the sanitizers with clang++ (with each fuzz target's inputs replayed
# and a short while of fuzzing among them). The two trees are built and
# tested side by side, so that neither's slowest file or test leaves the
# cores idle; each one's output is shown whole once it is done. The
# sanitizers' build is the longer by far, so the release build yields it the
# cores (nice) and takes those it leaves idle.
test:
	tools/install-deps test
	$(MAKE) --no-print-directory --output-sync=target -j2 test-release test-sanitize

test-release:
	cmake --preset release
	nice -n 10 cmake --build --preset release
	ctest --preset release

test-sanitize:
	cmake --workflow --preset sanitize

# Sheets a second in process, 65,536 sheets into a pipe, and start-up: the
# benchmarks are built in the release tree, with the programs' own flags.
bench:
	tools/install-deps test
	cmake --preset release
	cmake --build --preset bench
	./out/release/bench/hahmot_benchmarks
	bench/count.sh out/release
	bench/startup.sh out/release
	bench/web.sh out/release

# Fuzz every target at once for FUZZ_SECONDS each, in FUZZ_JOBS processes
# each; the targets are built in the sanitize tree, beside its tests.
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 1
fuzz:
	tools/install-deps test
	cmake --preset sanitize
	cmake --build --preset sanitize
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) ctest --preset fuzz -R '^Fuzzing\.' --timeout $$(($(FUZZ_SECONDS) + 300))

# The Debian package, out/package/hahmot_VERSION_ARCH.deb.
package:
	tools/install-deps package
	cmake --workflow --preset package

clean:
	rm -rf out
