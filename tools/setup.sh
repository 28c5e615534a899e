#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the game.
# Idempotent: installs only what is missing. Needs root (apt-get); otherwise
# prints the exact command to run and stops.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  libbox2d-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev
  libsqlite3-dev
  libcurl4-openssl-dev
  libcpp-httplib-dev
  libspdlog-dev
  libgtest-dev libgmock-dev
  libbenchmark-dev
  libmimalloc-dev
  fonts-dejavu-core
  xvfb xauth libxtst-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq || true
apt-get install -y -qq --no-install-recommends "${missing[@]}"
