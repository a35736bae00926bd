#!/bin/sh
# The front on the sample accounting data root: the customers' list holds the three customers
# and no supplier, a look-up by key prints the account's fields, a missing key answers 1, a
# company without archives answers 3 with the archive failure, a company code that is no code
# and a root that does not exist are refused.
set -u
esempio=$1 fronte=$2 radice=$3
rm -rf "$radice" "$radice.assente"
"$esempio" --radice "$radice" > /dev/null || { echo "campione non scritto"; exit 1; }
elenco=$("$fronte" --radice "$radice" elenca clienti) || { echo "elenco fallito"; exit 1; }
test "$(printf '%s\n' "$elenco" | wc -l)" -eq 3 || { echo "clienti attesi 3: $elenco"; exit 1; }
printf '%s\n' "$elenco" | grep -q '^K|C|4|10|2  BIANCHI  LAURA' || { echo "manca BIANCHI"; exit 1; }
printf '%s\n' "$elenco" | grep -q '^K|F' && { echo "un fornitore tra i clienti"; exit 1; }
scheda=$("$fronte" --radice "$radice" cerca fornitori F 8 20 2) || { echo "ricerca fallita"; exit 1; }
printf '%s\n' "$scheda" | grep -q '^CFCOFIS = VRDGPP75C15L219H$' || { echo "scheda: $scheda"; exit 1; }
"$fronte" --radice "$radice" cerca clienti C 4 10 9 > /dev/null; test $? -eq 1 || { echo "chiave assente"; exit 1; }
errori=$("$fronte" --radice "$radice" --azienda 3 elenca clienti 2>&1 >/dev/null); esito=$?
test $esito -eq 3 || { echo "azienda senza archivi: $esito"; exit 1; }
printf '%s\n' "$errori" | grep -q 'cUniBusCliFor.OpenArchivio() <OpenTable> errore 2' || { echo "$errori"; exit 1; }
distinte=$("$fronte" --radice "$radice" --azienda 12 elenca distinte) || { echo "distinte fallite"; exit 1; }
test "$(printf '%s\n' "$distinte" | wc -l)" -eq 3 || { echo "distinte attese 3: $distinte"; exit 1; }
causale=$("$fronte" --radice "$radice" cerca causali 11) || { echo "causale fallita"; exit 1; }
printf '%s\n' "$causale" | grep -q '^CADESC = FATTURA DI ACQUISTO$' || { echo "causale: $causale"; exit 1; }
# A company code that is no code is refused as wrong use, before any archive is opened.
for azienda in -1 0 12x 100000 ""; do
  uscita=$("$fronte" --radice "$radice" --azienda "$azienda" elenca clienti 2>&1); esito=$?
  test $esito -eq 2 || { echo "azienda \"$azienda\": $esito $uscita"; exit 1; }
  printf '%s\n' "$uscita" | grep -q '^uso:' || { echo "azienda \"$azienda\": $uscita"; exit 1; }
done
# A root that does not exist is named as such, and nothing is made there.
uscita=$("$fronte" --radice "$radice.assente" elenca clienti 2>&1); esito=$?
test $esito -eq 2 || { echo "radice assente: $esito $uscita"; exit 1; }
printf '%s\n' "$uscita" | grep -q "$radice.assente non esiste" || { echo "radice assente: $uscita"; exit 1; }
test ! -e "$radice.assente" || { echo "creata la radice assente"; exit 1; }
echo ok
