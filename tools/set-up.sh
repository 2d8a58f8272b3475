# What ./run and ./test share: packages, build and bake. Sourced, with $root set to the project.

fail() {
  echo "tarnwick: $*" >&2
  exit 1
}

# npm may come with a Node.js from elsewhere, and then any npm on PATH serves.
listed_packages() {
  if command -v npm >/dev/null; then
    grep -v -e '^#' -e '^npm$' "$root/packages.txt"
  else
    grep -v '^#' "$root/packages.txt"
  fi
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

set_up() {
  local packages
  mapfile -t packages < <(listed_packages)
  install_packages "${packages[@]}"
  [ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release >/dev/null
}

# build TARGET...
build() {
  ninja -C "$root/build" "$@" >&2
}
