#!/bin/sh
# A sample installation made again over an earlier one with --sovrascrivi replaces it: the second
# run ends well and leaves the same archives, with the same records, as the first.
#
#     sovrascrivi_esempio.sh <kal_dati_esempio> <working folder>
set -eu
dati_esempio=$1
radice=$2

rm -rf "$radice"
"$dati_esempio" --radice "$radice" > /dev/null
"$dati_esempio" --radice "$radice" --riepilogo > "$radice.prima"
"$dati_esempio" --radice "$radice" --sovrascrivi > /dev/null
"$dati_esempio" --radice "$radice" --riepilogo > "$radice.dopo"
diff "$radice.prima" "$radice.dopo"
