# shellcheck shell=bash
# Shared by ./play and ./check: installs what is missing and builds.

missing_packages() {
  local wanted
  wanted=$(grep -v '^#' packages.txt | grep . | sort)
  # shellcheck disable=SC2086
  comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
    sed -n 's/^installed //p' | sort)
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    [ -f build/build.ninja ] && return
    echo "This system has no apt. The build needs what these Debian packages hold, and names" >&2
    echo "whatever it cannot find: $(grep -v '^#' packages.txt | xargs)" >&2
    return
  fi
  local missing as_root=()
  missing=$(missing_packages | xargs)
  [ -z "$missing" ] && return
  echo "Installing: $missing"
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER [OPTIONS OF cmake --build]
build() {
  [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$1" "${@:3}"
}
