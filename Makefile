# The two commands a newcomer needs: `make run` and `make test`.
.PHONY: run run-ho build test clean

build:
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/hahmot-ag

run-ho: build
	./build/release/hahmot-ho

# Every test, in the release build with g++ and under the sanitizers with clang++.
test:
	cmake --workflow --preset release
	cmake --workflow --preset sanitize

clean:
	rm -rf build
