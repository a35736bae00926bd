#!/bin/sh
# The monthly computation of the sample company with a storage failure injected at one point of
# the record manager (a record written, a commit, a lock, a new archive, an .idx file written,
# the run marker), for every point the uninterrupted run passes. After each failed run:
# - the run exits non-zero and its output names a failure of the storage (its error number);
# - every archive of the data root is whole (kal_verifica_archivi finds nothing);
# - the month is not left looking computed: the company keeps the run marker, unless the
#   archives are those of an uninterrupted run (the failure came after the computation had
#   completed, in the front's own read-back) or those of before the run (nothing was written);
# - the next run without the failure completes, removes the marker and leaves the archives of an
#   uninterrupted run.
#
#     calcolo_guasti.sh prepara <kal_dati_esempio> <kal_calcolo_mensile> <kal_verifica_archivi> <cartella>
#     calcolo_guasti.sh prova <kal_calcolo_mensile> <kal_verifica_archivi> <cartella> <parte> <parti> [pieno]
#
# "prepara" writes the sample installation once (kept as it is, copied for each run), runs the
# uninterrupted computation on a copy and counts its points. "prova" runs the points of its part
# (part k of n: the points from (k-1)*punti/n+1 to k*punti/n); with "pieno" the failure is a full
# disk that stays full (ENOSPC at that point and at every point after it), at every fifth point
# of the part (a disk full from a point on fails the same steps as one failing at that point
# alone, and every later one: every point is already met by the input/output errors).
set -u

fallito() {
  echo "$1"
  exit 1
}

if [ "$1" = prepara ]; then
  dati_esempio=$2
  calcolo=$3
  verifica=$4
  lavoro=$5
  rm -rf "$lavoro"
  mkdir -p "$lavoro"
  "$dati_esempio" --radice "$lavoro/pristina" > /dev/null 2>&1 ||
    fallito "installazione di esempio non creata"
  "$verifica" --record "$lavoro/pristina/dati" > "$lavoro/pristina.rec" ||
    fallito "archivi dell'installazione di esempio non integri: $(cat "$lavoro/pristina.rec")"
  cp -a "$lavoro/pristina" "$lavoro/intera"
  KAL_PROVA_GUASTO_A=999999999 "$calcolo" --radice "$lavoro/intera" --anno 2024 --mese 3 1 \
    > "$lavoro/intera.txt" 2>&1 || fallito "calcolo senza guasti fallito: $(cat "$lavoro/intera.txt")"
  punti=$(sed -n 's/^KAL_PROVA_GUASTO_A: \([0-9]*\) punti, guasti iniettati 0$/\1/p' \
    "$lavoro/intera.txt")
  [ -n "$punti" ] && [ "$punti" -gt 10 ] ||
    fallito "punti del calcolo non contati: $(cat "$lavoro/intera.txt")"
  "$verifica" --record "$lavoro/intera/dati" > "$lavoro/intera.rec" ||
    fallito "archivi del calcolo senza guasti non integri"
  echo "$punti" > "$lavoro/punti"
  echo "calcolo di marzo 2024 dell'azienda di esempio: $punti punti di guasto"
  exit 0
fi

[ "$1" = prova ] || fallito "uso: $0 prepara|prova ..."
calcolo=$2
verifica=$3
lavoro=$4
parte=$5
parti=$6
tipo=${7:-}
[ -r "$lavoro/punti" ] || fallito "manca la preparazione in $lavoro"
punti=$(cat "$lavoro/punti")
da=$(((parte - 1) * punti / parti + 1))
a=$((parte * punti / parti))
radice="$lavoro/guasto_${tipo:-disco}_$parte"
# The output names the record manager's number of a failure of the storage (the failure
# injected, or what it left behind: a new archive that is not one, an .idx file that does not
# match).
errore='1(5[123]|58|6[34])'
# A full disk is named as such.
[ "$tipo" = pieno ] && errore=164
iniettati=0
n=$da
while [ "$n" -le "$a" ]; do
  rm -rf "$radice"
  cp -a "$lavoro/pristina" "$radice"
  if [ "$tipo" = pieno ]; then
    KAL_PROVA_GUASTO_A=$n KAL_PROVA_GUASTO_ERRORE=pieno KAL_PROVA_GUASTO_PERSISTENTE=1 \
      "$calcolo" --radice "$radice" --anno 2024 --mese 3 1 > "$radice.txt" 2>&1
  else
    KAL_PROVA_GUASTO_A=$n "$calcolo" --radice "$radice" --anno 2024 --mese 3 1 \
      > "$radice.txt" 2>&1
  fi
  esito=$?
  if [ "$tipo" = pieno ] && ! grep -q "^KAL_PROVA_GUASTO_A: guasto iniettato" "$radice.txt"; then
    # Only locks from this point on, which a full disk does not fail: an uninterrupted run.
    [ $esito -eq 0 ] || fallito "punto $n: calcolo fallito senza guasti: $(cat "$radice.txt")"
    n=$((n + 5))
    continue
  fi
  [ "$tipo" = pieno ] ||
    grep -q "^KAL_PROVA_GUASTO_A: guasto iniettato al punto $n " "$radice.txt" ||
    fallito "punto $n: nessun guasto iniettato (il calcolo passa meno punti di $punti): $(cat "$radice.txt")"
  iniettati=$((iniettati + 1))
  [ $esito -ne 0 ] || fallito "punto $n: il calcolo fallito esce con 0: $(cat "$radice.txt")"
  grep -v '^KAL_PROVA_GUASTO_A' "$radice.txt" | grep -q -E "<$errore>|errore $errore" ||
    fallito "punto $n: il calcolo non dice quale guasto degli archivi: $(cat "$radice.txt")"
  "$verifica" --record "$radice/dati" > "$radice.rec" ||
    fallito "punto $n: archivi non integri: $(grep -v '^[0-9A-F]*$' "$radice.rec" | grep -v '^== ' | head -n 10)"
  if [ ! -e "$radice/dati/lav/0001/calcolo.incompleto" ] &&
    ! cmp -s "$radice.rec" "$lavoro/intera.rec" && ! cmp -s "$radice.rec" "$lavoro/pristina.rec"; then
    fallito "punto $n: archivi cambiati in parte e mese senza il segnale di calcolo incompleto: $(cat "$radice.txt")"
  fi
  "$calcolo" --radice "$radice" --anno 2024 --mese 3 1 > "$radice.ripreso.txt" 2>&1 ||
    fallito "punto $n: calcolo di ripresa fallito: $(cat "$radice.ripreso.txt")"
  [ ! -e "$radice/dati/lav/0001/calcolo.incompleto" ] ||
    fallito "punto $n: segnale di calcolo incompleto rimasto dopo la ripresa"
  "$verifica" --record "$radice/dati" > "$radice.rec" ||
    fallito "punto $n: archivi non integri dopo la ripresa"
  cmp -s "$radice.rec" "$lavoro/intera.rec" ||
    fallito "punto $n: i record dopo la ripresa differiscono da quelli del calcolo senza guasti: $(diff "$radice.rec" "$lavoro/intera.rec" | head -n 10)"
  if [ "$tipo" = pieno ]; then n=$((n + 5)); else n=$((n + 1)); fi
done
rm -rf "$radice" "$radice.txt" "$radice.ripreso.txt" "$radice.rec"
echo "punti da $da a $a di $punti: $iniettati guasti iniettati${tipo:+ ($tipo)}, archivi integri, mese ripreso"
exit 0
