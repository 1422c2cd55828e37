# What the scripts beside this file share. Sourcing it moves to the top of the project.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages GROUP...: installs what is missing of these groups of packages.txt.
install_packages() {
  local group package wanted=() missing=() as_root=()
  for group; do
    wanted+=($(sed -n "s/^$group://p" scripts/packages.txt))
  done

  if ! command -v apt-get >/dev/null; then
    echo "No apt here. Going on, but this needs the likes of Debian's: ${wanted[*]}"
    return
  fi

  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# check_preset NAME PRESET...: ends the script unless NAME is one of the presets.
check_preset() {
  [[ " ${*:2} " == *" $1 "* ]] && return
  echo "No preset \"$1\" here. Choose from: ${*:2}" >&2
  exit 2
}
