#!/usr/bin/env bash
# Builds the Debian package as `make package` does, has lintian check it,
# unpacks it into a scratch root and runs, reads and sources what it installed.
# Usage: package_test.sh SOURCE_DIR WORK_DIR BUILT_HAHMOT_AG BUILT_HAHMOT_HO
set -euo pipefail

source_dir=$1 work=$2
declare -A built=([hahmot-ag]=$3 [hahmot-ho]=$4)
build=$work/build out=$work/out root=$work/root

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== $*"; }

for tool in cmake cpack lintian dpkg-deb dpkg-parsechangelog dpkg-shlibdeps man bash od curl; do
    command -v "$tool" >/dev/null || fail "$tool is not installed: run tools/install-deps"
done

# The build directory stays between runs, so that a run again rebuilds only
# what changed; the package and its unpacked files are made anew.
rm -rf "$out" "$root"
mkdir -p "$work"
step "building the package preset in $build"
(cd "$source_dir" && cmake --preset package -B "$build") >"$work/configure.log" || { cat "$work/configure.log"; fail "configuring"; }
# At a lower priority, here and in the plain build, as the release build in
# make test: the longest of the tests, they take what the other tests and
# the sanitizers' tree, which make test runs beside them, leave idle.
nice -n 10 cmake --build "$build" >"$work/build.log" || { cat "$work/build.log"; fail "building"; }
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$work/cpack.log" || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb in $out: ${debs[*]}"
deb=${debs[0]}

step "lintian $deb"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"

step "control fields"
version=$(dpkg-deb --field "$deb" Version)
changelog_version=$(dpkg-parsechangelog --file "$source_dir/packaging/changelog" --show-field Version)
[ "$version" = "$changelog_version" ] || fail "packaging/changelog's latest entry is $changelog_version, the package $version"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "Section is not games"
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends == *libc6* && $depends == *libstdc++6* ]] || fail "Depends lacks what dpkg-shlibdeps finds: '$depends'"

step "contents"
expected='./usr/games/hahmot-ag
./usr/games/hahmot-ho
./usr/games/hahmot-web
./usr/share/bash-completion/completions/hahmot-ag
./usr/share/bash-completion/completions/hahmot-ho
./usr/share/bash-completion/completions/hahmot-web
./usr/share/doc/hahmot/changelog.gz
./usr/share/doc/hahmot/copyright
./usr/share/man/man6/hahmot-ag.6.gz
./usr/share/man/man6/hahmot-ho.6.gz
./usr/share/man/man6/hahmot-web.6.gz'
contents=$(dpkg-deb --fsys-tarfile "$deb" | tar --list | grep -v '/$' | sort)
[ "$contents" = "$expected" ] || fail "the package holds:
$contents
instead of:
$expected"
dpkg-deb --extract "$deb" "$root"
[ "$(readlink "$root/usr/share/bash-completion/completions/hahmot-ho")" = hahmot-ag ] ||
    fail "hahmot-ho's completion is not a link to hahmot-ag's"
for file in "$root"/usr/share/man/man6/*.gz "$root/usr/share/doc/hahmot/changelog.gz"; do
    # gzip -9n: no file name flag, time stamp 0, "maximum compression" flag.
    [ "$(od -An -tx1 -N9 "$file" | tr -d ' \n')" = 1f8b08000000000002 ] || fail "$file is not compressed with gzip -9n"
done

step "copyright"
# Debian's copyright file grants what LICENSE grants, for every file: the same
# holder and year, and LICENSE's text as the paragraph of its licence.
copyright=$root/usr/share/doc/hahmot/copyright
holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
[ -n "$holder" ] || fail "LICENSE names no copyright holder"
grep -qxF 'Files: *' "$copyright" && grep -qxF "Copyright: $holder" "$copyright" && grep -qxF 'License: Expat' "$copyright" ||
    fail "$copyright does not give every file to $holder under License: Expat"
granted=$(awk 'BEGIN { RS = "" } /^License: Expat\n/' "$copyright" | sed '1d; s/^ //; s/^\.$//')
diff <(sed '1,/^Copyright (c) /d' "$source_dir/LICENSE" | sed '/./,$!d') <(echo "$granted") ||
    fail "the licence text in $copyright is not LICENSE's"

for program in hahmot-ag hahmot-ho; do
    step "installed $program"
    installed=$root/usr/games/$program
    [ "$("$installed" --version)" = "$program $version" ] || fail "$installed --version is not '$program $version'"
    diff <(LC_ALL=C.UTF-8 "$installed" --race 1 --seed 2026) <(LC_ALL=C.UTF-8 "${built[$program]}" --race 1 --seed 2026) ||
        fail "the installed $program prints another sheet than the built one"

    page=$root/usr/share/man/man6/$program.6.gz
    [ "$(man --manpath="$root/usr/share/man" --where "$program")" = "$page" ] || fail "man -w does not find $page"
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man --warnings --local-file "$page" 2>"$work/man.err") || fail "man -l $page"
    [ ! -s "$work/man.err" ] || fail "man -l $page warns: $(cat "$work/man.err")"
    [[ $(tr -s ' \n' ' ' <<<"$shown") == *"NAME $program - roll a character"* ]] || fail "man -l $page shows no NAME: $shown"

    completion=$root/usr/share/bash-completion/completions/$program
    bash --norc --noprofile -c 'source "$1" && complete -p "$2"' bash "$completion" "$program" >/dev/null ||
        fail "sourcing $completion registers no completion of $program"
done

step "installed hahmot-web"
installed=$root/usr/games/hahmot-web
[ "$("$installed" --version)" = "hahmot-web $version" ] || fail "$installed --version is not 'hahmot-web $version'"
# It serves a sheet by its seed equal to the installed hahmot-ag's.
"$installed" --listen 127.0.0.1:0 --db :memory: >"$work/web.out" 2>/dev/null &
web_pid=$!
for _ in $(seq 100); do [ -s "$work/web.out" ] && break; sleep 0.05; done
base=$(sed -n "s/^Pelaajat: //p" "$work/web.out"); base=${base%/t/*}
served=$(curl -sf "$base/sheet/ag/1/2026.txt") || { kill "$web_pid"; fail "the installed hahmot-web serves no sheet"; }
kill -TERM "$web_pid"
wait "$web_pid" || fail "the installed hahmot-web did not stop cleanly on SIGTERM"
[ "$served" = "$(LC_ALL=C.UTF-8 "$root/usr/games/hahmot-ag" --race 1 --seed 2026)" ] ||
    fail "the installed hahmot-web serves another sheet than hahmot-ag prints"
page=$root/usr/share/man/man6/hahmot-web.6.gz
shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man --warnings --local-file "$page" 2>"$work/man.err") || fail "man -l $page"
[ ! -s "$work/man.err" ] || fail "man -l $page warns: $(cat "$work/man.err")"
[[ $(tr -s ' \n' ' ' <<<"$shown") == *"NAME hahmot-web - roll characters at the game table"* ]] || fail "man -l $page shows no NAME"
bash --norc --noprofile -c 'source "$1" && complete -p hahmot-web' bash "$root/usr/share/bash-completion/completions/hahmot-web" \
    >/dev/null || fail "sourcing hahmot-web's completion registers no completion"

echo "$deb: lintian clean, installs and runs"
