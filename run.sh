#!/bin/bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_packages game
build release hollowmere assets
cd "$OLDPWD"
exec "$OLDPWD/build/release/hollowmere" "$@"
