#!/usr/bin/env bash
# Set-up, build the game, and start it on the bundled demo project. The tests
# and benchmarks are the test command's to build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh trevix
exec build/bin/trevix
