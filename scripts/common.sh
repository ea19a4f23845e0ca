# Shared by the scripts beside it: finds the project, installs missing packages, builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages play|test|tidy
install_packages() {
  local last='$' package missing=() sudo=()
  case $1 in
    play) last='/^\[test\]/' ;;
    test) last='/^\[tidy\]/' ;;
  esac
  for package in $(sed -n "1,${last}p" "$root/scripts/packages.txt" | grep '^[a-z]'); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build release|debug [target...]
build() {
  local preset=$1
  shift
  [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" >&2
  ninja -C "$root/build/$preset" "$@" >&2
}
