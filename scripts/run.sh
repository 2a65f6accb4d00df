#!/bin/bash
# Builds Morvella.exe and starts it under Wine on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing $PACKAGES_BUILD $PACKAGES_WINE

cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Morvella
exe=build/win64/app/Morvella.exe
status=0
WINEDEBUG=-all wine "$exe" || status=$?
echo "Morvella exited with $status"
[ -f build/win64/app/pickeddate.txt ] && echo "pickeddate.txt: $(cat build/win64/app/pickeddate.txt)"
exit $status
