#!/bin/sh
# The monthly computation of the sample company on an installation whose folders cannot take its
# files: a read-only data root, a data root or a company folder that is missing, a disk that
# fills up at the run's first write. Each run exits non-zero with a message that names the folder
# (or the archive) and what is wrong, and leaves the archives as they were, or, for the full
# disk, with the run marker that keeps the month from being sent.
#
#     cartelle_inadatte.sh <kal_dati_esempio> <kal_calcolo_mensile> <kal_verifica_archivi> <cartella> [guasti]
# ("guasti": the build has the record manager's test switch, and the full disk is tried.)
set -u
dati_esempio=$1
calcolo=$2
verifica=$3
lavoro=$4
guasti=${5:-}

fallito() {
  echo "$1"
  exit 1
}
calcola() {
  "$calcolo" --radice "$1" --anno 2024 --mese 3 1 > "$1.txt" 2>&1
}
# The run's output holds every one of the texts.
dice() {
  radice=$1
  shift
  for testo in "$@"; do
    grep -F -q -- "$testo" "$radice.txt" || fallito "$caso: manca \"$testo\" in: $(cat "$radice.txt")"
  done
}

rm -rf "$lavoro"
mkdir -p "$lavoro"
"$dati_esempio" --radice "$lavoro/pristina" > /dev/null 2>&1 ||
  fallito "installazione di esempio non creata"
"$verifica" --record "$lavoro/pristina/dati" > "$lavoro/pristina.rec" ||
  fallito "archivi dell'installazione di esempio non integri"

# A data root missing, and a company folder missing: nothing is written.
caso="radice dei dati mancante"
radice="$lavoro/senza_dati"
cp -a "$lavoro/pristina" "$radice"
rm -rf "$radice/dati"
calcola "$radice" && fallito "$caso: il calcolo esce con 0: $(cat "$radice.txt")"
dice "$radice" "$radice/dati/lav/0001 non esiste" "calcolo non eseguito"

caso="cartella dell'azienda mancante"
radice="$lavoro/senza_azienda"
cp -a "$lavoro/pristina" "$radice"
rm -rf "$radice/dati/lav/0001"
calcola "$radice" && fallito "$caso: il calcolo esce con 0: $(cat "$radice.txt")"
dice "$radice" "azienda 0001" "$radice/dati/lav/0001 non esiste" "calcolo non eseguito"

# A read-only data root: a file system mounted read-only where the test may mount one (as the
# superuser, who writes whatever the permissions say), else the folders without write permission.
caso="radice dei dati in sola lettura"
radice="$lavoro/sola_lettura"
cp -a "$lavoro/pristina" "$radice"
if [ "$(id -u)" -eq 0 ]; then
  if unshare -m sh -c "mount --bind '$radice/dati' '$radice/dati' &&
      mount -o remount,ro,bind '$radice/dati'" 2> /dev/null; then
    unshare -m sh -c "mount --bind '$radice/dati' '$radice/dati' &&
      mount -o remount,ro,bind '$radice/dati' &&
      exec '$calcolo' --radice '$radice' --anno 2024 --mese 3 1" > "$radice.txt" 2>&1
    esito=$?
    [ $esito -ne 0 ] || fallito "$caso: il calcolo esce con 0: $(cat "$radice.txt")"
    dice "$radice" "$radice/dati" "sola lettura" "calcolo non eseguito"
  else
    echo "$caso: nessun montaggio in sola lettura possibile qui, caso saltato"
  fi
else
  chmod -R a-w "$radice/dati"
  calcola "$radice" && fallito "$caso: il calcolo esce con 0: $(cat "$radice.txt")"
  chmod -R u+w "$radice/dati"
  dice "$radice" "$radice/dati" "non \303\250 scrivibile" "calcolo non eseguito"
fi
"$verifica" --record "$radice/dati" > "$radice.rec" || fallito "$caso: archivi non integri"
cmp -s "$radice.rec" "$lavoro/pristina.rec" || fallito "$caso: archivi cambiati"

# A disk that is full from the run's first write on (the record manager's test switch): the run
# names the full disk, the archives stay whole and the month keeps its run marker or is as before.
[ "$guasti" = guasti ] || exit 0
caso="disco pieno"
radice="$lavoro/disco_pieno"
cp -a "$lavoro/pristina" "$radice"
KAL_PROVA_GUASTO_A=1 KAL_PROVA_GUASTO_ERRORE=pieno KAL_PROVA_GUASTO_PERSISTENTE=1 calcola "$radice" &&
  fallito "$caso: il calcolo esce con 0: $(cat "$radice.txt")"
dice "$radice" "<164>" "Spazio su disco esaurito"
"$verifica" "$radice/dati" > "$radice.verifica" ||
  fallito "$caso: archivi non integri: $(cat "$radice.verifica")"
if [ ! -e "$radice/dati/lav/0001/calcolo.incompleto" ]; then
  "$verifica" --record "$radice/dati" > "$radice.rec"
  cmp -s "$radice.rec" "$lavoro/pristina.rec" ||
    fallito "$caso: archivi cambiati senza il segnale di calcolo incompleto"
fi
exit 0
