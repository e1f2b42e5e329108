#!/bin/bash
# Installs what is missing, builds the game into build/ and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${GAME_PACKAGES[@]}"
install_art
build default mindloft playtest
exec build/mindloft "$@"
