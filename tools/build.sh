#!/bin/sh
# build.sh JOB FOLDER [CMAKE OPTION ...]: installs the packages that the job (run, test or ci) lacks,
# then builds into the folder.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
job=$1
folder=$2
shift 2

packages=$(awk -v job="$job" '!/^#/ { for (i = 2; i <= NF; ++i) printf "%s ", $i; if ($1 == job) exit }' \
    "$root/tools/packages.txt")

if command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; then
    missing=
    for package in $packages; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
    done
    if [ -n "$missing" ]; then
        echo "Installing$missing"
        as_root=
        [ "$(id -u)" = 0 ] || as_root=sudo
        $as_root apt-get update -qq </dev/null
        # shellcheck disable=SC2086
        $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing </dev/null
    fi
else
    echo "This is not Debian or Ubuntu. Please see to it that the likes of these are installed: $packages"
fi

cmake -S "$root" -B "$folder" --log-level=WARNING "$@" </dev/null
cmake --build "$folder" --parallel "$(getconf _NPROCESSORS_ONLN)" </dev/null
