#!/usr/bin/env bash
# Installs the Debian packages that are missing (one list: scripts/packages.txt), then configures
# and builds. Used by run.sh and test.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < scripts/packages.txt

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The number tests also run under a locale whose decimal separator is ",".
if [[ "${QUORVAT_NEED_TEST_LOCALE:-0}" == 1 ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: could not generate de_DE.UTF-8"
fi

# run.sh builds the optimised program into build/; test.sh builds into build-test/ with
# assertions on (QUORVAT_ASSERTIONS=ON), so that every assert in the code runs under the tests.
build_dir="${QUORVAT_BUILD_DIR:-build}"
assertions="${QUORVAT_ASSERTIONS:-OFF}"
jobs="${QUORVAT_BUILD_JOBS:-$(nproc)}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVAT_ASSERTIONS="$assertions" -DQUORVAT_LINE_TABLES_ONLY="${QUORVAT_LINE_TABLES_ONLY:-OFF}" \
  ${QUORVAT_CMAKE_ARGS:-}
cmake --build "$build_dir" -j "$jobs"
