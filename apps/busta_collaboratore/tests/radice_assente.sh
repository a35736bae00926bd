#!/bin/sh
# The collaborator front on a root that does not exist, and on an existing folder that holds no
# installation: refused with the folder named, exit 1, and no installation made there.
#
#     radice_assente.sh <kal_busta_collaboratore> <working folder>
set -u
fronte=$1
lavoro=$2
rm -rf "$lavoro"
mkdir -p "$lavoro/vuota"
for caso in "assente:non esiste" "vuota:non contiene un'installazione"; do
  cartella="$lavoro/${caso%%:*}"
  testo="${caso#*:}"
  "$fronte" --radice "$cartella" --ditta 1 --collaboratore 1 --anno 2024 --mese 3 \
    --compenso 1000 > "$lavoro/uscita.txt" 2>&1
  esito=$?
  [ $esito -eq 1 ] || { echo "$cartella: esito $esito: $(cat "$lavoro/uscita.txt")"; exit 1; }
  grep -q "$cartella $testo" "$lavoro/uscita.txt" ||
    { echo "$cartella: manca \"$testo\": $(cat "$lavoro/uscita.txt")"; exit 1; }
done
[ ! -e "$lavoro/assente" ] || { echo "creata la radice che non esiste"; exit 1; }
[ -z "$(ls -A "$lavoro/vuota")" ] || { echo "creata un'installazione nella cartella vuota"; exit 1; }
echo ok
