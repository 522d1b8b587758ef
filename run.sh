#!/usr/bin/env bash
# Builds Lumivane and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset release
cmake --build --preset release
exec build/release/lumivane
