# Sourced by the other scripts: goes to the project's root and offers need and build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need GROUP...: installs the missing packages of these groups of packages.txt.
need() {
  local group package missing=() sudo=()
  for group in "$@"; do
    for package in $(sed -n "s/^$group  *//p" scripts/packages.txt); do
      [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
        missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "build/$preset" ${1:+--target "$@"}
}

# The C and C++ files that are written by hand.
sources() {
  find src tests fuzz bench examples -name '*.[ch]' -o -name '*.[ch]pp'
}
