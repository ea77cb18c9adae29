# Shared by the scripts of this folder. Sourcing it leaves the working directory as it is.
set -euo pipefail

root=$(CDPATH='' cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the given Debian packages that are missing. NAME:ARCH is a foreign one.
need() {
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  for package in "${missing[@]}"; do
    [[ $package != *:* ]] || quietly "${sudo[@]}" dpkg --add-architecture "${package#*:}"
  done
  quietly "${sudo[@]}" apt-get update
  quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Runs a command, and shows its output only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || {
    echo "$output" >&2
    return 1
  }
}

# Builds a CMake preset into build/<preset>: all of it, or the target named after it.
build() {
  need cmake ninja-build g++ libsqlite3-dev
  [[ -d $root/build/$1 ]] || echo "Building into build/$1" >&2
  quietly cmake -S "$root" --preset "$1"
  quietly cmake --build "$root/build/$1" --target "${2-all}"
}

fail() {
  echo "$0: $*" >&2
  exit 1
}

# Fails, showing the difference, unless standard input lists just the functions that a public header
# declares.
expect_functions_of() {
  diff <(grep -oP '^\w+ \K(ZOLK|zolk_)\w+(?=\()' "$root/include/zolk/$1" | sort) <(sort) ||
    fail "$2 are not the functions of $1"
}
