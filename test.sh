#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest; returns CTest's status.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export QUORVAT_BUILD_DIR="${QUORVAT_BUILD_DIR:-build-test}"
QUORVAT_NEED_TEST_LOCALE=1 QUORVAT_ASSERTIONS=ON QUORVAT_LINE_TABLES_ONLY=ON "$here/scripts/setup.sh"
cd "$here/$QUORVAT_BUILD_DIR"
# Random order, so that tests coupled through files or process-wide state show up.
ctest --output-on-failure --schedule-random -j "$(nproc)" "$@"
