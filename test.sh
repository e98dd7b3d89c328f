#!/bin/sh
# Installs what is missing, builds the suite and runs all tests. Arguments go to CMake.
set -eu
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh" test "$root/build" -DBUILD_TESTING=ON "$@"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(getconf _NPROCESSORS_ONLN)"
