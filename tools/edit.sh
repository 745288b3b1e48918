#!/usr/bin/env bash
# Set-up, build the editor and the game its distribution builds ship, and
# start the editor (its wizard opens or makes a project).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh zelvorn trevix
exec build/bin/zelvorn
