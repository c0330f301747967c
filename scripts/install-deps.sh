#!/usr/bin/env bash
# Installs everything the panel needs to build, run and test on Debian 12.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential cmake pkg-config \
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools qttranslations5-l10n \
  libqt5serialport5-dev libqt5svg5-dev \
  libserialport-dev libqcustomplot-dev libssl-dev \
  fonts-wine
