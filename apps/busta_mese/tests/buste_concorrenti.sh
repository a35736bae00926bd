#!/bin/sh
# One change of a company's payslips at a time, across processes, on the sample installation: a
# save stopped half-way holds the company, and while it does a second save of the same payslip,
# the month's batch and the monthly computation of the company are refused at once and say so;
# continued, the first save ends as a save alone does. A save while the company's monthly
# computation runs is refused the same way. Never both report success with one of them lost.
#
#     buste_concorrenti.sh <kal_dati_esempio> <kal_busta_mese> <kal_calcolo_mensile> <working folder>
set -u
dati_esempio=$1
busta=$2
calcolo=$3
lavoro=$4

. "$(dirname "$0")/../../../platform/isam/tests/archivi_prova.sh"
installa() {
  rm -rf "$1"
  "$dati_esempio" --radice "$1" > /dev/null 2>&1 || fallito "installazione di esempio non creata"
}
# The new payslip of April of employee 1, saved.
salva() {
  "$busta" --radice "$1" --ditta 1 --dipendente 1 --anno 2024 --mese 4 --azione SALVA
}
# Waits until the process $1 is stopped (SIGSTOP at the point its setting names).
fermo() {
  for i in $(seq 1 600); do
    stato=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2> /dev/null)
    [ "$stato" = "T" ] && return 0
    sleep 0.1
  done
  kill -9 "$1" 2> /dev/null
  return 1
}
# A command that must fail at once and say that the company is taken.
rifiutato() {
  "$@" > "$lavoro/rifiutato.txt" 2>&1 && {
    kill -9 $pid 2> /dev/null
    fallito "accettato mentre la ditta era occupata ($*): $(cat "$lavoro/rifiutato.txt")"
  }
  grep -q "in elaborazione\|in corso un altro calcolo" "$lavoro/rifiutato.txt" || {
    kill -9 $pid 2> /dev/null
    fallito "rifiuto non detto ($*): $(cat "$lavoro/rifiutato.txt")"
  }
}

rm -rf "$lavoro"
mkdir -p "$lavoro"

# The save alone, counting its writes.
installa "$lavoro/solo"
KAL_PROVA_UCCIDI_A=999999999 salva "$lavoro/solo" > "$lavoro/solo.txt" 2>&1 ||
  fallito "salvataggio da solo fallito: $(cat "$lavoro/solo.txt")"
punti=$(sed -n 's/^KAL_PROVA_UCCIDI_A: \([0-9]*\) .*/\1/p' "$lavoro/solo.txt" | tail -n 1)
[ -n "$punti" ] && [ "$punti" -gt 3 ] || fallito "scritture non contate: $(cat "$lavoro/solo.txt")"
record_non_vuoti "$lavoro/solo" > "$lavoro/solo.rec"

# A save stopped half-way: the second save, the batch and the computation are refused.
radice="$lavoro/due"
installa "$radice"
KAL_PROVA_FERMA_A=$((punti / 2)) "$busta" --radice "$radice" --ditta 1 --dipendente 1 --anno 2024 \
  --mese 4 --azione SALVA > "$radice.primo.txt" 2>&1 &
pid=$!
fermo $pid || fallito "salvataggio mai fermato a meta': $(cat "$radice.primo.txt")"
rifiutato salva "$radice"
rifiutato "$busta" --radice "$radice" --ditta 1 --anno 2024 --mese 3 --lotto 2
rifiutato "$busta" --radice "$radice" --ditta 1 --anno 2024 --mese 3 --operazione BIM
rifiutato "$busta" --radice "$radice" --ditta 1 --dipendente 2 --anno 2024 --mese 3 --azione CANCELLA
rifiutato "$calcolo" --radice "$radice" --anno 2024 --mese 3 1
kill -CONT $pid
wait $pid || fallito "salvataggio ripreso fallito: $(cat "$radice.primo.txt")"
record_non_vuoti "$radice" > "$radice.rec"
cmp -s "$radice.rec" "$lavoro/solo.rec" ||
  fallito "i record dopo i due salvataggi differiscono da quelli di uno solo: $(diff "$radice.rec" "$lavoro/solo.rec" | grep '^[<>] ==' | head -n 10)"

# The company's monthly computation stopped at its fifth write: a save is refused; after the
# computation it is done.
radice="$lavoro/calcolo"
installa "$radice"
KAL_PROVA_FERMA_A=5 "$calcolo" --radice "$radice" --anno 2024 --mese 3 1 > "$radice.calcolo.txt" 2>&1 &
pid=$!
fermo $pid || fallito "calcolo mai fermato: $(cat "$radice.calcolo.txt")"
rifiutato salva "$radice"
rifiutato "$busta" --radice "$radice" --ditta 1 --anno 2024 --mese 3 --lotto 2
kill -CONT $pid
wait $pid || fallito "calcolo ripreso fallito: $(cat "$radice.calcolo.txt")"
salva "$radice" > "$radice.salva.txt" 2>&1 ||
  fallito "salvataggio dopo il calcolo fallito: $(cat "$radice.salva.txt")"
grep -q "busta registrata" "$radice.salva.txt" ||
  fallito "busta non registrata dopo il calcolo: $(cat "$radice.salva.txt")"
exit 0
