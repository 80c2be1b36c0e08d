#!/usr/bin/env bash
# Set-up, build and run on Debian 12, as root.
#   scripts/glacimo.sh run   install missing packages, build in Release, run the program
#   scripts/glacimo.sh test  install missing packages, build, run every test in Release,
#                            then every test again under AddressSanitizer and
#                            UndefinedBehaviorSanitizer, then check the layout of
#                            every source file (scripts/check-format.sh)
set -euo pipefail
mode="${1:-run}"
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libeigen3-dev libcereal-dev rapidjson-dev libfmt-dev libspdlog-dev libtomcrypt-dev
  qtbase5-dev libqt5svg5-dev qttools5-dev-tools libqwt-qt5-dev tango-icon-theme
  fonts-crosextra-carlito fonts-dejavu-core xvfb xauth poppler-utils qttranslations5-l10n locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# ccache keys its entries by paths relative to the clone and leaves the
# build folder out of the debug information's hash, so a fresh clone at
# another path still finds the objects an earlier build left in the cache
# (which stays in the user's home, outside the clone).
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true

jobs="$(nproc)"
# The GUI tests spend most of their time in the program's own short waits,
# which sleep: three tests per core keep the cores busy.
test_jobs=$((jobs * 3))
cmake --preset release >/dev/null

case "$mode" in
  run)
    cmake --build --preset release --parallel "$jobs" --target Glacimo
    exec ./build/release/bin/Glacimo
    ;;
  test)
    cmake --build --preset release --parallel "$jobs"
    ctest --preset release -j "$test_jobs"
    cmake --preset asan >/dev/null
    cmake --build --preset asan --parallel "$jobs"
    # The sanitizer test preset keeps every check and trims only ASan's
    # malloc fill, quarantine and recorded stack depth, which the
    # allocation-heavy GUI tests pay for on every allocation. It also turns
    # off the runtime's __tls_get_addr interception: GCC 12's runtime can
    # take a thread-local block of a loaded library for an old glibc header,
    # and the leak check's tracer then crashes at exit after a passed test
    # ("Tracer caught signal 11"). The sanitizer build is -Og: it compiles in
    # a little over half the time -O1 takes, and its tests run within a few
    # percent of -O1's time, every check of the sanitizers kept.
    ctest --preset asan -j "$test_jobs"
    # Last, so that a layout slip never hides a test result.
    scripts/check-format.sh
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
