#!/usr/bin/env bash
# Set-up, build, and start the game on the bundled demo project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh
exec build/bin/trevix
