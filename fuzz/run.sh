#!/bin/sh
# Builds the libFuzzer targets of the BLE input parsers and the firmware file parsers with clang and runs each for a
# bounded time. Not part of the CMake build or CI.
#
#   fuzz/run.sh [seconds-per-target]     (default 60)
#
# Corpora and crash files go to build/fuzz/.
set -eu
SECONDS_PER_TARGET=${1:-60}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/build/fuzz"
mkdir -p "$OUT"
CXX=${CXX:-clang++}
FLAGS="-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$ROOT/src"
SOURCES="$ROOT/src/link/ble/BgapiCodec.cpp $ROOT/src/link/ble/BgapiErrors.cpp $ROOT/src/link/ble/BgapiLookup.cpp
  $ROOT/src/link/ble/BgapiTable.cpp $ROOT/src/link/ble/Bgapi.cpp $ROOT/src/link/ble/BleScan.cpp
  $ROOT/src/link/ble/BleGatt.cpp $ROOT/src/link/ble/BLED112.cpp"

# Seeds: a recorded session of the simulated dongle, and the module's advertising data.
mkdir -p "$OUT/seeds/fuzz_bgapi_input" "$OUT/seeds/fuzz_advertising"
# shellcheck disable=SC2086
$CXX -std=c++17 -O1 -I"$ROOT/src" -I"$ROOT/sim/ble" -o "$OUT/make_seeds" "$ROOT/fuzz/make_seeds.cpp" \
  "$ROOT/sim/ble/BleDongleSim.cpp" $SOURCES
"$OUT/make_seeds" "$OUT/seeds/fuzz_bgapi_input" "$OUT/seeds/fuzz_advertising" >/dev/null

for target in fuzz_bgapi_input fuzz_advertising; do
  echo "== building $target"
  # shellcheck disable=SC2086
  $CXX $FLAGS -o "$OUT/$target" "$ROOT/fuzz/$target.cpp" $SOURCES
  mkdir -p "$OUT/corpus-$target"
  echo "== running $target for ${SECONDS_PER_TARGET}s"
  # stdout carries the parsers' console diagnostics; close it to keep the run fast.
  "$OUT/$target" -max_total_time="$SECONDS_PER_TARGET" -max_len=4096 -close_fd_mask=1 \
    -artifact_prefix="$OUT/$target-" "$OUT/corpus-$target" "$OUT/seeds/$target" 2>&1 | grep -E 'DONE|Done [0-9]+ runs|ERROR|SUMMARY|Test unit written' | tail -n 4
done

# The firmware file parsers work on Qt's byte arrays: they link QtCore.
QT_FLAGS=$(pkg-config --cflags --libs Qt5Core)
FIRMWARE_SOURCES="$ROOT/src/update/ControlUnitFirmwareFile.cpp $ROOT/src/update/CanFirmwareFile.cpp
  $ROOT/src/link/CanFirmwareImage.cpp"
mkdir -p "$OUT/seeds/fuzz_control_unit_firmware" "$OUT/seeds/fuzz_can_firmware"
printf '0004424D5331000632302E302E3139000400000001000' > "$OUT/seeds/fuzz_control_unit_firmware/short"
printf '0004424D5331000632302E302E31390004000000010003AABBCC' > "$OUT/seeds/fuzz_control_unit_firmware/one-record"
printf 'TYPE$0009$0015\r\n:0400000001020304F2\r\n:00000001FF\r\n' > "$OUT/seeds/fuzz_can_firmware/crlf"
printf 'TYPE$0009$0015\n:020000000102FB\n:00000001FF' > "$OUT/seeds/fuzz_can_firmware/lf"

for target in fuzz_control_unit_firmware fuzz_can_firmware; do
  echo "== building $target"
  # shellcheck disable=SC2086
  $CXX $FLAGS -fPIC -o "$OUT/$target" "$ROOT/fuzz/$target.cpp" $FIRMWARE_SOURCES $QT_FLAGS
  mkdir -p "$OUT/corpus-$target"
  echo "== running $target for ${SECONDS_PER_TARGET}s"
  "$OUT/$target" -max_total_time="$SECONDS_PER_TARGET" -max_len=4096 -close_fd_mask=1 \
    -artifact_prefix="$OUT/$target-" "$OUT/corpus-$target" "$OUT/seeds/$target" 2>&1 | grep -E 'DONE|Done [0-9]+ runs|ERROR|SUMMARY|Test unit written' | tail -n 4
done

# The configuration file check: QtCore only.
CONFIG_SOURCES="$ROOT/src/config/ConfigFileCheck.cpp $ROOT/src/config/PasswordRules.cpp"
mkdir -p "$OUT/seeds/fuzz_config_file"
printf 'BMSCFG\r\nVR1,BMS1,0000ABCD,2.0.21.0\r\nCF2,0010,0A\r\nCF2,0100,0022\r\nCF2,1600,00000001\r\nSC1,64\r\n' \
  > "$OUT/seeds/fuzz_config_file/plain"
printf 'BMSCFG\r\nVR1,BMS1,1,2\r\nPW2,abcd\r\nPWE2 1 2 600000 AAAAAAAAAAAAAAAAAAAAAA== AAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n' \
  > "$OUT/seeds/fuzz_config_file/passwords"
target=fuzz_config_file
echo "== building $target"
# shellcheck disable=SC2086
$CXX $FLAGS -fPIC -o "$OUT/$target" "$ROOT/fuzz/$target.cpp" $CONFIG_SOURCES $QT_FLAGS
mkdir -p "$OUT/corpus-$target"
echo "== running $target for ${SECONDS_PER_TARGET}s"
"$OUT/$target" -max_total_time="$SECONDS_PER_TARGET" -max_len=4096 -close_fd_mask=1 \
  -artifact_prefix="$OUT/$target-" "$OUT/corpus-$target" "$OUT/seeds/$target" 2>&1 | grep -E 'DONE|Done [0-9]+ runs|ERROR|SUMMARY|Test unit written' | tail -n 4
