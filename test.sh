#!/bin/bash
# Installs what is missing, builds everything and runs the tests. They need no display, sound card or network.
#
#   ./test.sh [--sanitize] [ctest options, such as -R Packer]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_packages tests
unpack_chrony
build $preset

unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The leak checker keeps no account of the thread-local blocks that libraries loaded at run time allocate: it misreads
# the block of the software rasterizer's compiler library, and its tracer then crashes at the exit of a test that drew.
# Without that account it scans no such block, so a leak is never hidden by it: memory held only there is reported.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/support/leaks.supp}
exec ctest --test-dir build/$preset --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
