# Sourced by ./play and ./test: installs the packages that are missing, and builds.

GAME_PACKAGES="g++ cmake ninja-build ccache mold pkg-config python3 librsvg2-bin fonts-roboto-unhinted libsdl2-dev
  libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libsqlite3-dev rapidjson-dev libcurl4-openssl-dev libssl-dev
  libcli11-dev libpng-dev libgl1-mesa-dri libegl1 xdg-utils"
TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev tzdata"

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. If the build fails, install what matches these packages:" "$@" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q ' installed$' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION…]
build() {
  cmake -S "$ROOT" -B "$ROOT/$1" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release "${@:3}" >/dev/null
  cmake --build "$ROOT/$1" --target "$2"
}
