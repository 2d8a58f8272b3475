# What ./run and ./test share: packages, build and bake. Sourced, with $root set to the project.

fail() {
  echo "tarnwick: $*" >&2
  exit 1
}

listed_packages() {
  (cd "$root" && grep -hv '^#' "$@")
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

# set_up PACKAGE_LIST...
set_up() {
  local packages
  mapfile -t packages < <(listed_packages "$@")
  install_packages "${packages[@]}"
  [ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release >/dev/null
}

set_up_voices() {
  command -v npm >/dev/null || install_packages npm
  "$root/tools/install-voices"
}

# build TARGET...
build() {
  ninja -C "$root/build" "$@" >&2
}
