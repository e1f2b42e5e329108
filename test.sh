#!/bin/bash
# Installs what is missing, builds, and runs every test without a display.
# MINDLOFT_JOBS sets how many jobs build and test at once (all cores by default).
# With --sanitize it does so in build-sanitize/, under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

case "${1:-}" in
  "") preset=default folder=build ;;
  --sanitize) preset=sanitize folder=build-sanitize ;;
  *) echo "usage: $0 [--sanitize]" >&2 && exit 2 ;;
esac

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
install_art
build $preset

failed=()
ctest --preset $preset --parallel "$JOBS" || failed+=("the unit tests")
for command in "solve --jobs $JOBS" "road" "monkey --seconds 10 --jobs $JOBS"; do
  echo "mindloft-playtest $command"
  $folder/mindloft-playtest $command || failed+=("${command%% *}")
done

if ((${#failed[@]})); then
  printf 'Failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "All tests and playtests passed."
