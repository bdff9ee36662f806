#!/usr/bin/env bash
# Installs what is missing, builds, and starts Yarwick with the given arguments.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$ROOT/scripts/setup.sh"
exec "$ROOT/build/yarwick" "$@"
