#!/bin/sh
# Installs what is missing, builds the suite and opens its menu. Without a display it replays a sample.
set -eu
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh" run "$root/build" -DBUILD_TESTING=OFF

# The menu itself knows best whether it has a display: only without one does it write to standard output.
status=0
"$root/build/bin/start" </dev/null >"$root/build/start.out" 2>"$root/build/start.err" || status=$?
if [ ! -s "$root/build/start.out" ]; then
    cat "$root/build/start.err" >&2
    exit "$status"
fi

echo
echo "There is no display, so here is a replay of start, fm and kelmint on samples/single.ip1."
mkdir -p "$root/build/demo"
cd "$root/build/demo"
cp "$root/samples/single.ip1" .
"$root/build/bin/start" <"$root/samples/start.keys" >screen.txt
echo "Fm found:         $(sed -n 's/^J(a) =  *//p' screen.txt)fringes"
echo "Molar mass found: $(sed -n 's/^Mw,app =  *\([0-9]*\) .*/\1/p' screen.txt) g/mol"
echo "True molar mass:  $(sed -n 's/^SINGLE = \[(\([0-9]*\),.*/\1/p' "$root/samples/make_samples.py") g/mol"
echo "The result files and the whole dialogue (screen.txt) are in $PWD."
