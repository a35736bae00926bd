#!/bin/sh
# A monthly computation of the sample company killed (SIGKILL) at several moments: before its first
# write, in the middle of its writes, at and between the commits of its archives. After each kill
# every archive passes SQLite's integrity check, the company carries the run marker (its month is
# incomplete and the file run refuses it), and the next computation completes the month with the
# same records as an uninterrupted one. A computation stopped half-way leaves the other processes
# the archives as they were before it: a reader gets the records of before the run, a writer is
# refused at once; continued, it ends with the records of an uninterrupted run.
#
#     calcolo_ucciso.sh <kal_dati_esempio> <kal_calcolo_mensile> <working folder>
set -u
dati_esempio=$1
calcolo=$2
lavoro=$3

. "$(dirname "$0")/archivi_prova.sh"
calcola() {
  "$calcolo" --radice "$1" --anno 2024 --mese 3 1
}
# The records of the company's own archives, which the run keeps in its transactions (the shared
# archives of the labour area, which every company's run writes, commit write by write).
record_azienda() {
  record "$1" lav/0001 pag/0001
}

# A fresh sample installation (its settings name its own root, so each case has its own).
installa() {
  rm -rf "$1"
  "$dati_esempio" --radice "$1" > /dev/null || fallito "installazione di esempio non creata"
}

rm -rf "$lavoro"
mkdir -p "$lavoro"

# The uninterrupted run, counting its writes and commits.
installa "$lavoro/intero"
KAL_PROVA_UCCIDI_A=999999999 calcola "$lavoro/intero" > "$lavoro/intero.txt" 2>&1 ||
  fallito "calcolo ininterrotto fallito: $(cat "$lavoro/intero.txt")"
punti=$(sed -n 's/^KAL_PROVA_UCCIDI_A: \([0-9]*\) .*/\1/p' "$lavoro/intero.txt" | tail -n 1)
[ -n "$punti" ] && [ "$punti" -gt 3 ] || fallito "scritture del calcolo non contate: $(cat "$lavoro/intero.txt")"
record "$lavoro/intero" > "$lavoro/intero.rec"

# First write, a quarter, half-way, the commits at the end (the last points are the commits of
# the company's archives, one by one).
for n in 1 $((punti / 4)) $((punti / 2)) $((punti - 2)) $((punti - 1)) $punti; do
  radice="$lavoro/ucciso_$n"
  installa "$radice"
  KAL_PROVA_UCCIDI_A=$n calcola "$radice" > "$radice.txt" 2>&1
  esito=$?
  [ $esito -eq 137 ] || fallito "calcolo non ucciso al punto $n (esito $esito): $(cat "$radice.txt")"
  danni=$(integri "$radice")
  [ -z "$danni" ] || fallito "archivi danneggiati dopo l'uccisione al punto $n: $danni"
  [ -e "$radice/dati/lav/0001/calcolo.incompleto" ] ||
    fallito "il calcolo ucciso al punto $n non ha lasciato il segnale di calcolo incompleto"
  calcola "$radice" > "$radice.ripreso.txt" 2>&1 ||
    fallito "calcolo di ripresa dopo il punto $n fallito: $(cat "$radice.ripreso.txt")"
  [ ! -e "$radice/dati/lav/0001/calcolo.incompleto" ] ||
    fallito "segnale rimasto dopo la ripresa del punto $n"
  record "$radice" > "$radice.rec"
  cmp -s "$radice.rec" "$lavoro/intero.rec" ||
    fallito "i record dopo la ripresa del punto $n differiscono da quelli del calcolo ininterrotto: $(diff "$radice.rec" "$lavoro/intero.rec" | head -n 20)"
done

# Stopped half-way: another process reads the company's archives as they were and cannot write
# them.
radice="$lavoro/fermato"
installa "$radice"
record_azienda "$radice" > "$radice.prima.rec"
KAL_PROVA_FERMA_A=$((punti / 2)) "$calcolo" --radice "$radice" --anno 2024 --mese 3 1 \
  > "$radice.txt" 2>&1 &
pid=$!
fermo=0
for i in $(seq 1 600); do
  stato=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$pid/status" 2> /dev/null)
  if [ "$stato" = "T" ]; then
    fermo=1
    break
  fi
  sleep 0.1
done
if [ $fermo -ne 1 ]; then
  kill -9 $pid 2> /dev/null
  fallito "calcolo mai fermato a met\303\240: $(cat "$radice.txt")"
fi
record_azienda "$radice" > "$radice.durante.rec"
if ! cmp -s "$radice.durante.rec" "$radice.prima.rec"; then
  kill -9 $pid
  fallito "durante il calcolo un altro processo legge record diversi da quelli di prima"
fi
# A writer of another process is refused at once (SQLite's own wait set to none).
tele_r="$radice/dati/lav/0001/tele_r.dat"
inizio=$(date +%s)
if sqlite3 -cmd ".timeout 0" "$tele_r" "DELETE FROM rec WHERE 0" > /dev/null 2>&1; then
  kill -9 $pid
  fallito "un altro processo ha scritto un archivio tenuto dal calcolo"
fi
[ $(($(date +%s) - inizio)) -lt 5 ] || {
  kill -9 $pid
  fallito "lo scrittore ha atteso il calcolo"
}
kill -CONT $pid
wait $pid || fallito "calcolo ripreso fallito: $(cat "$radice.txt")"
record "$radice" > "$radice.rec"
cmp -s "$radice.rec" "$lavoro/intero.rec" ||
  fallito "i record del calcolo fermato e ripreso differiscono da quelli del calcolo ininterrotto"
exit 0
