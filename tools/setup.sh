# Sourced by run.sh and test.sh, in the checkout's top folder: installs what is missing, and builds.

GAME_PACKAGES=(
  g++ cmake ninja-build pkgconf ccache mold nodejs npm python3-numpy ffmpeg
  libsdl2-dev libsdl2-image-dev libgles-dev libegl1 libgl1-mesa-dri libglm-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev fonts-noto-core fonts-wqy-microhei
  libbox2d-dev libbullet-dev libfmt-dev libyaml-cpp-dev nlohmann-json3-dev libpugixml-dev libcli11-dev
  libwebp-dev libssl-dev libcurl4-openssl-dev libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
  libgtest-dev libgmock-dev xdg-utils ca-certificates
)
# The tests of the real window bring their own display.
TEST_PACKAGES=(xvfb xdotool)
# How many jobs the build and the tests run at once.
JOBS=${MINDLOFT_JOBS:-$(nproc)}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is no Debian system; the build needs what Debian calls: $*" >&2
    return
  fi
  local installed package missing=() as_root=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  for package in "$@"; do
    # Node may come from elsewhere, and Debian's packages would then clash with it.
    if [[ $package == nodejs || $package == npm ]] && command -v npm >/dev/null; then continue; fi
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# The pictures and the font, again whenever the lock file changes.
install_art() {
  cmp -s package-lock.json node_modules/.installed-lock.json && return
  npm ci --ignore-scripts --no-audit --no-fund
  cp package-lock.json node_modules/.installed-lock.json
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --parallel "$JOBS" ${1:+--target "$@"}
}
