#!/usr/bin/env bash
# Builds the project as a packager does, `cmake -S . -B build
# -DBUILD_TESTING=OFF && cmake --build build`, with the default generator, no
# build type and GoogleTest out of reach, on every core; installs it into a
# scratch root and runs and reads what it installed. The tests are the
# release tree's, where each runs with only its own labels' programs on PATH.
# Usage: plain_build_test.sh SOURCE_DIR WORK_DIR BUILT_HAHMOT_AG BUILT_HAHMOT_HO
set -euo pipefail

source_dir=$1 work=$2
declare -A built=([hahmot-ag]=$3 [hahmot-ho]=$4)
build=$work/build root=$work/root

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== $*"; }

for tool in cmake make cmp; do
    command -v "$tool" >/dev/null || fail "$tool is not installed: run tools/install-deps test"
done

# A fresh tree each run: the first configure and build are what broke before.
# The caller's choice of generator or build type would hide the defaults.
unset CMAKE_GENERATOR CMAKE_BUILD_TYPE CMAKE_CONFIGURATION_TYPES
rm -rf "$work"
mkdir -p "$work"
step "cmake -S $source_dir -B $build -DBUILD_TESTING=OFF, without GoogleTest"
cmake -S "$source_dir" -B "$build" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configuring (does a build without tests look for GoogleTest?)"; }
grep -qx 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' "$build/CMakeCache.txt" || fail "the default generator is not Unix Makefiles"
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" || fail "a build without a build type is not Release"
step "cmake --build $build --parallel $(nproc)"
# At a lower priority, as the package's build (package_test.sh).
nice -n 10 cmake --build "$build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; fail "building"; }
step "cmake --install $build --prefix $root"
cmake --install "$build" --prefix "$root" >"$work/install.log" || { cat "$work/install.log"; fail "installing"; }

step "contents"
expected='bin/hahmot-ag
bin/hahmot-ho
bin/hahmot-web
share/bash-completion/completions/hahmot-ag
share/bash-completion/completions/hahmot-ho
share/bash-completion/completions/hahmot-web
share/man/man6/hahmot-ag.6
share/man/man6/hahmot-ho.6
share/man/man6/hahmot-web.6'
contents=$(cd "$root" && find . -not -type d -printf '%P\n' | LC_ALL=C sort)
[ "$contents" = "$expected" ] || fail "the install holds:
$contents
instead of:
$expected"
[ "$(readlink "$root/share/bash-completion/completions/hahmot-ho")" = hahmot-ag ] ||
    fail "hahmot-ho's completion is not a link to hahmot-ag's"

for program in hahmot-ag hahmot-ho; do
    step "installed $program"
    installed=$root/bin/$program
    diff <(LC_ALL=C.UTF-8 "$installed" --race 1 --seed 2026) <(LC_ALL=C.UTF-8 "${built[$program]}" --race 1 --seed 2026) ||
        fail "the installed $program prints another sheet than the built one"
    cmp "$root/share/man/man6/$program.6" "$build/man/$program.6" || fail "$program.6 is not installed as the build made it"
done
step "installed hahmot-web"
[ "$("$root/bin/hahmot-web" --version)" = "$("$(dirname "${built[hahmot-ag]}")/hahmot-web" --version)" ] ||
    fail "the installed hahmot-web is another version than the built one"
cmp "$root/share/man/man6/hahmot-web.6" "$build/man/hahmot-web.6" || fail "hahmot-web.6 is not installed as the build made it"

echo "the plain build without tests and its install work"
