#!/usr/bin/env bash
# Builds the project and starts the desktop host on the built-in simulated data card.
# Extra arguments go to the host (e.g. --screenshot shot.png). JOBS limits the parallel
# build jobs (default: every core).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ADDRBOOK_BUILD_DIR:-"$top/build"}
jobs=${JOBS:-$(nproc)}
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target addrbook-host AddrBookUIPlugin AddrBookUIPluginData
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting the host off-screen; use --screenshot FILE to see its window."
  export QT_QPA_PLATFORM=offscreen
fi
exec "$build/app/addrbook-host" "$@"
