#!/usr/bin/env bash
# Set-up, build and run on Debian 12, as root.
#   scripts/glacimo.sh run   install missing packages, build in Release, run the program
#   scripts/glacimo.sh test  install missing packages, build, run every test in Release,
#                            then the tests of the code that reads outside input and
#                            manages buffers again under AddressSanitizer and
#                            UndefinedBehaviorSanitizer
set -euo pipefail
mode="${1:-run}"
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libeigen3-dev libcereal-dev rapidjson-dev libfmt-dev libspdlog-dev libtomcrypt-dev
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

jobs="$(nproc)"
cmake --preset release >/dev/null

case "$mode" in
  run)
    cmake --build --preset release --parallel "$jobs" --target glacimo-solver-demo
    exec ./build/release/bin/glacimo-solver-demo
    ;;
  test)
    cmake --build --preset release --parallel "$jobs"
    ctest --preset release -j "$jobs"
    # The sanitizer pass covers the test programs of the code that parses files,
    # fluid records, automation calls and caller buffers; building all of them
    # twice would not fit the CI time budget.
    sanitized=(platform_tests selection_server_tests solver_base_tests solver_refrigerants_tests
               fluids_FluidModels_tests fluids_FileFormats_tests fluids_SharedLibrary_tests)
    cmake --preset asan >/dev/null
    cmake --build --preset asan --parallel "$jobs" --target "${sanitized[@]}"
    ctest --preset asan -j "$jobs" -L "^($(IFS='|'; echo "${sanitized[*]}"))\$"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
