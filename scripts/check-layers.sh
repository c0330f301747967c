#!/bin/sh
# Checks that every folder under src/ includes only itself and the folders below it:
#   link/ble -> link -> link/bind -> pages (status, config, statistics, update, external) -> app
#   widgets sits beside the link and below link/bind.
# The configuration page may use the update page's CAN engine. Prints each offending include
# and fails when there is one.
#
#   scripts/check-layers.sh [source root]     (default: the repository's src/)
set -u
SRC=${1:-$(cd "$(dirname "$0")/../src" && pwd)}

allowed() {
    case $1 in
    link/ble) echo "link/ble" ;;
    link) echo "link link/ble" ;;
    widgets) echo "widgets" ;;
    link/bind) echo "link/bind link link/ble widgets" ;;
    config/catalogue) echo "config/catalogue" ;;
    config | config/tabs) echo "config config/tabs config/catalogue update link/bind link link/ble widgets" ;;
    status | statistics | update | external) echo "$1 link/bind link link/ble widgets" ;;
    app) echo "*" ;;
    *) echo "" ;;
    esac
}

status=0
for file in $(cd "$SRC" && find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##' | sort); do
    folder=$(dirname "$file")
    ok=$(allowed "$folder")
    [ "$ok" = "*" ] && continue
    for inc in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$SRC/$file"); do
        target=$(dirname "$inc")
        [ -d "$SRC/$target" ] || continue
        case " $ok " in
        *" $target "*) ;;
        *)
            echo "$file includes $inc: $folder may include only: $ok"
            status=1
            ;;
        esac
    done
done
exit $status
