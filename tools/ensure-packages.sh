#!/bin/sh
# Installs the Debian packages the build and the tests need, only when one
# of them is missing, so that a second run costs nothing.
set -eu

PACKAGES="cmake g++ ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev \
xvfb xauth fonts-dejavu-core clang-format clang libclang-rt-dev"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
