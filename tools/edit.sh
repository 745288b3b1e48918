#!/usr/bin/env bash
# Set-up, build, and start the editor (its wizard opens or makes a project).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh
exec build/bin/zelvorn
