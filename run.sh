#!/usr/bin/env bash
# Installs what is missing, builds, and starts the main program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
if [[ -x "$here/build/bin/quorvat" ]]; then
  exec "$here/build/bin/quorvat" "$@"
fi
echo "The main program is not built yet." >&2
exit 1
