# What ./run and ./test share: packages, build and bake. Sourced, with $root set to the project.

fail() {
  echo "tarnwick: $*" >&2
  exit 1
}

# listed_packages [voices]: the packages above the line "[voices]" of packages.txt, and with
# "voices" those below it too. npm may come with a Node.js from elsewhere, and then any npm on PATH
# serves.
listed_packages() {
  local npm_on_path=false
  command -v npm >/dev/null && npm_on_path=true
  awk -v voices="${1:-}" -v npm_on_path=$npm_on_path '
    /^\[voices\]$/ { in_voices = 1; next }
    /^#/ || (in_voices && voices != "voices") || ($0 == "npm" && npm_on_path == "true") { next }
    { print }' "$root/packages.txt"
}

# install_packages PACKAGE...: those that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    # A build that has been configured has found its libraries.
    [ -f "$root/build/build.ninja" ] && return
    fail "this system has no apt. Install what these Debian packages hold," \
      "run 'cmake --preset release', and start again:" "$@"
  fi
  local installed missing as_root=()
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
    sed -n 's/^installed //p') || true
  mapfile -t missing < <(printf '%s\n' "$@" | grep -vxF -e "${installed:-none}")
  [ ${#missing[@]} -eq 0 ] && return

  echo "Installing: ${missing[*]}" >&2
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# set_up [voices]
set_up() {
  local packages
  mapfile -t packages < <(listed_packages "$@")
  install_packages "${packages[@]}"
  [ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release >/dev/null
}

# build TARGET...
build() {
  ninja -C "$root/build" "$@" >&2
}
