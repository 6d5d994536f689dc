#!/usr/bin/env bash
# Builds the test programs with ThreadSanitizer (CMake option MS_TSAN) in build-tsan/ and runs
# the tests of everything that shares data with another thread: the save writer, and the ad
# plug-in's callbacks handed to the main thread. CI runs this as its own
# step; any data race reported by TSan fails it.
#   scripts/tsan-tests.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build-tsan}"
cmake -S . -B "$BUILD" -G Ninja -DMS_TSAN=ON -DMS_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
cmake --build "$BUILD" --target tsan_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The crash test forks a child of a multi-threaded process, which TSan does not support; it
# runs in the normal and the ASan builds.
"$BUILD/tests/tsan_tests" --gtest_filter='XUserDataThreadTest.*:XDataManagerTest.*:XMainUDTest.*:XRoomUDTest.*:XTaskDataMgrTest.*:XRandomDataMgrTest.*:XSaveCliTest.*:XUserDataJsonTest.*:XHashSetJsonTest.*:AdsUtilsTest.*:VLADSPluginDesktopTest.*:XPluginSDKUtilTest.*:VLSaveDataTest.*:VLEncryptTest.*:VLDataFolderLockTest.*:VLAdsManagerTest.*:VLPluginSDKMgrTest.*'
