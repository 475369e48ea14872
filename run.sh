#!/bin/bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
cd "$root"
source tools/setup.sh

install_packages game
build release hollowmere check-content
cd "$OLDPWD"
exec "$root/build/release/hollowmere" "$@"
