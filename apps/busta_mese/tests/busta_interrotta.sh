#!/bin/sh
# A save and a deletion of a payslip of the sample killed (SIGKILL) at several moments: at its
# first write, half-way through its writes, at and between the commits of its
# archives. After each kill every archive passes SQLite's integrity check and, once the next
# change of the company has run, the archives hold the payslips of before the change or those of
# an uninterrupted change, whole: never a part of each. A save and a deletion that fail half way
# (any one of the archives they write cannot be opened) say so, exit non-zero and leave the
# archives as they were; so do a save and a deletion whose storage fails at one of their last
# points, their commits among them (in a build that injects faults).
#
#     busta_interrotta.sh <kal_dati_esempio> <kal_busta_mese> <working folder>
set -u
dati_esempio=$1
busta=$2
lavoro=$3

. "$(dirname "$0")/../../../platform/isam/tests/archivi_prova.sh"
# The archives (their path under the data root's installation) whose records differ between two
# lists of records.
scritti() {
  etichetta() { awk '/^== /{a=$2; next} {print a, $0}' "$1" | sort; }
  etichetta "$1" > "$1.etichette"
  etichetta "$2" > "$2.etichette"
  diff "$1.etichette" "$2.etichette" | sed -n 's/^[<>] \([^ ]*\) .*/\1/p' | sort -u
}
installa() {
  rm -rf "$1"
  "$dati_esempio" --radice "$1" > /dev/null 2>&1 || fallito "installazione di esempio non creata"
}

rm -rf "$lavoro"
mkdir -p "$lavoro"
installa "$lavoro/prima"
record_non_vuoti "$lavoro/prima" > "$lavoro/prima.rec"

# The change run whole on a new installation, its points counted by the variable given (a count
# no run reaches): `punti` is what the run said at its end, empty when it said nothing.
#     ininterrotto <variable> <data root> <name> <front's arguments>
ininterrotto() {
  variabile=$1
  radice_intera=$2
  nome_intero=$3
  shift 3
  installa "$radice_intera"
  env "$variabile=999999999" "$busta" --radice "$radice_intera" "$@" > "$radice_intera.txt" 2>&1 ||
    fallito "$nome_intero ininterrotto fallito: $(cat "$radice_intera.txt")"
  punti=$(sed -n "s/^$variabile: \([0-9]*\) .*/\1/p" "$radice_intera.txt" | tail -n 1)
}

# Each change: its name and the front's arguments after the data root.
prova() {
  nome=$1
  shift
  intero="$lavoro/$nome.intero"
  ininterrotto KAL_PROVA_UCCIDI_A "$intero" "$nome" "$@"
  [ -n "$punti" ] && [ "$punti" -gt 3 ] ||
    fallito "scritture di $nome non contate: $(cat "$intero.txt")"
  record_non_vuoti "$intero" > "$intero.rec"
  cmp -s "$intero.rec" "$lavoro/prima.rec" && fallito "$nome non ha cambiato nulla"
  for n in 1 $((punti / 2)) $((punti - 2)) $((punti - 1)) $punti; do
    radice="$lavoro/$nome.ucciso_$n"
    installa "$radice"
    KAL_PROVA_UCCIDI_A=$n "$busta" --radice "$radice" "$@" > "$radice.txt" 2>&1
    esito=$?
    [ $esito -eq 137 ] || fallito "$nome non ucciso al punto $n (esito $esito): $(cat "$radice.txt")"
    find "$radice/dati" -name consegna.diario > "$radice.diari"
    danni=$(integri "$radice")
    [ -z "$danni" ] || fallito "archivi danneggiati dopo $nome ucciso al punto $n: $danni"
    # The next change of the company: a deletion of a payslip that is not there changes nothing
    # but puts back what the killed one left.
    "$busta" --radice "$radice" --ditta 1 --dipendente 9999 --anno 2024 --mese 3 \
      --azione CANCELLA > "$radice.dopo.txt" 2>&1
    [ -z "$(find "$radice/dati" -name consegna.diario)" ] ||
      fallito "diario di $nome ucciso al punto $n rimasto dopo la modifica seguente: $(cat "$radice.dopo.txt")"
    record_non_vuoti "$radice" > "$radice.rec"
    cmp -s "$radice.rec" "$lavoro/prima.rec" || cmp -s "$radice.rec" "$intero.rec" ||
      fallito "$nome ucciso al punto $n di $punti lascia un misto di prima e dopo: $(diff "$radice.rec" "$lavoro/prima.rec" | grep '^[<>] ==' | head -n 10)"
  done
  # Killed at its last commit, the change had committed its archives and not yet let its diary
  # go: the next change found the set cut short and undid it (the payslips of before).
  [ -s "$lavoro/$nome.ucciso_$punti.diari" ] ||
    fallito "$nome ucciso all'ultima consegna senza diario dell'insieme"
  cmp -s "$lavoro/$nome.ucciso_$punti.rec" "$lavoro/prima.rec" ||
    fallito "$nome ucciso all'ultima consegna non rimesso come prima: $(cat "$lavoro/$nome.ucciso_$punti.dopo.txt")"
}

# A new payslip of April saved, the stored payslip of March deleted, the stored payslip of March
# processed again from the archive and saved (the engine takes it out of the archive meanwhile).
prova salva --ditta 1 --dipendente 1 --anno 2024 --mese 4 --azione SALVA
prova cancella --ditta 1 --dipendente 1 --anno 2024 --mese 3 --azione CANCELLA
prova immissione --ditta 1 --dipendente 2 --anno 2024 --mese 3 --operazione BIM

# A save and a deletion that fail half way: each archive the uninterrupted change writes, in turn,
# cannot be opened (a folder where its log goes). The change says it is not done, exits non-zero
# and leaves every archive as it was.
guasti() {
  nome=$1
  shift
  archivi=$(scritti "$lavoro/prima.rec" "$lavoro/$nome.intero.rec")
  [ -n "$archivi" ] || fallito "$nome non scrive archivi"
  for archivio in $archivi; do
    radice="$lavoro/$nome.guasto_$(basename "$archivio" .dat)"
    rm -rf "$radice"
    cp -a "$lavoro/prima" "$radice"
    mkdir "$radice$archivio-wal" || fallito "guasto di $archivio non preparato"
    "$busta" --radice "$radice" "$@" > "$radice.txt" 2>&1 &&
      fallito "$nome riuscito senza $archivio: $(cat "$radice.txt")"
    grep -q "non calcolata\|non registrata\|non cancellata\|operazione non riuscita" "$radice.txt" ||
      fallito "$nome fallito senza $archivio non detto: $(cat "$radice.txt")"
    rmdir "$radice$archivio-wal"
    record_non_vuoti "$radice" > "$radice.rec"
    cmp -s "$radice.rec" "$lavoro/prima.rec" ||
      fallito "$nome fallito senza $archivio ha lasciato scritture: $(diff "$radice.rec" "$lavoro/prima.rec" | grep '^[<>] ==' | head -n 10)"
  done
}
guasti salva --ditta 1 --dipendente 1 --anno 2024 --mese 4 --azione SALVA
guasti cancella --ditta 1 --dipendente 1 --anno 2024 --mese 3 --azione CANCELLA

# A change whose storage fails at one of its last points (the commits of its set among them), in
# a build that injects faults: once the next change of the company has run, the archives hold
# the payslips of before, and the change said it failed, or those of the uninterrupted change,
# whole; never a part of each, never a failure answered as done.
guasti_consegna() {
  nome=$1
  shift
  ininterrotto KAL_PROVA_GUASTO_A "$lavoro/$nome.punti" "$nome" "$@"
  # A build without injected faults counts no points.
  [ -n "$punti" ] || return 0
  n=$((punti - 13))
  [ "$n" -ge 1 ] || n=1
  while [ "$n" -le "$punti" ]; do
    radice="$lavoro/$nome.guasto_punto_$n"
    installa "$radice"
    KAL_PROVA_GUASTO_A=$n "$busta" --radice "$radice" "$@" > "$radice.txt" 2>&1
    esito=$?
    danni=$(integri "$radice")
    [ -z "$danni" ] || fallito "archivi danneggiati dopo $nome con un guasto al punto $n: $danni"
    "$busta" --radice "$radice" --ditta 1 --dipendente 9999 --anno 2024 --mese 3 \
      --azione CANCELLA > "$radice.dopo.txt" 2>&1
    [ -z "$(find "$radice/dati" -name consegna.diario)" ] ||
      fallito "diario di $nome con un guasto al punto $n rimasto dopo la modifica seguente"
    record_non_vuoti "$radice" > "$radice.rec"
    if cmp -s "$radice.rec" "$lavoro/prima.rec"; then
      [ "$esito" -ne 0 ] ||
        fallito "$nome con un guasto al punto $n non eseguito ma detto riuscito: $(cat "$radice.txt")"
    elif ! cmp -s "$radice.rec" "$lavoro/$nome.intero.rec"; then
      fallito "$nome con un guasto al punto $n di $punti lascia un misto di prima e dopo: $(diff "$radice.rec" "$lavoro/prima.rec" | grep '^[<>] ==' | head -n 10)"
    fi
    n=$((n + 1))
  done
}
guasti_consegna salva --ditta 1 --dipendente 1 --anno 2024 --mese 4 --azione SALVA
guasti_consegna cancella --ditta 1 --dipendente 1 --anno 2024 --mese 3 --azione CANCELLA
exit 0
