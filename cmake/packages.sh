# The Debian packages the build needs, installed when missing (as root;
# otherwise named, and the caller stops). Sourced by test.sh and run.sh.
rix_packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
              qt6-base-dev libgl-dev libfontconfig-dev python3-ezdxf fonts-dejavu-core)

rix_install_packages() {
  local missing=() p
  for p in "${rix_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Missing packages (install them as root): ${missing[*]}" >&2
    return 1
  fi
}
