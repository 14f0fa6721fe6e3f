#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest; returns CTest's status.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
QUORVAT_NEED_TEST_LOCALE=1 "$here/scripts/setup.sh"
cd "$here/build"
ctest --output-on-failure -j "$(nproc)" "$@"
