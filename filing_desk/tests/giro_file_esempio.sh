#!/bin/sh
# The sample installation's month as `make run` does it: the sample data root, the monthly
# declaration job unattended for March 2024, then the job's file run. The run must write its
# UniEmens file and leave its error report empty: every element of the map finds its field and
# every archive it reads is there.
#
#     giro_file_esempio.sh <kal_dati_esempio> <kal_desk> <working folder>
#         [<clerks> <part-timers> <full-time equivalent>]
#
# With the last three the company is a generated one of that many clerks in place of the sample
# company, and the file is checked for what holds for any company of the kind: its totals square
# with its workers and every worker carries his data.
set -eu
dati_esempio=$1
desk=$2
radice=$3
generati=${4:-}
part_time=${5:-}
forza=${6:-}

rm -rf "$radice"
if [ -n "$generati" ]; then
  "$dati_esempio" --radice "$radice" --lavoratori "$generati" "$part_time" > /dev/null
else
  "$dati_esempio" --radice "$radice" > /dev/null
fi
printf '1\n' > "$radice/home/ditte_esempio.lst"
QT_QPA_PLATFORM=offscreen "$desk" --radice "$radice" \
  --opk KalFilingDesk.cLavMenTe --ditte "$radice/home/ditte_esempio.lst" \
  --campo TMPSESS=C --campo TMPTIPCE=D --campo TMPANNO=2024 --campo TMPMESE=3 \
  --campo TMPALMES=3 > /dev/null
QT_QPA_PLATFORM=offscreen "$dati_esempio" --radice "$radice" --uniemens 2024 3 \
  > "$radice/home/uniemens_esempio.txt"

file=$(sed -n 's/^File UniEmens: //p' "$radice/home/uniemens_esempio.txt")
if [ ! -s "$file" ]; then
  echo "nessun file UniEmens scritto"
  cat "$radice/home/uniemens_esempio.txt"
  exit 1
fi
report="$radice/home/uniemens_err_rep.log"
if [ ! -f "$report" ]; then
  echo "report degli errori non scritto: $report"
  exit 1
fi
if [ -s "$report" ]; then
  echo "righe nel report degli errori del file UniEmens:"
  cat "$report"
  exit 1
fi

# The file is valid against INPS's schema and carries what the month computed: the position's
# figures square with its workers, and every worker has his contribution type, unit, contract,
# contract hours, monthly pays and theoretical pay, the part-timer his percentage.
schema=$(dirname "$0")/../../schemas/uniemens/UniEMENSind.xsd
if ! xmllint --noout --nonet --schema "$schema" "$file" 2> "$radice/home/validazione.txt"; then
  echo "file UniEmens non valido:"
  cat "$radice/home/validazione.txt"
  exit 1
fi

. "$(dirname "$0")/../../testing/verifica_xml.sh"
# The sum of the amounts at an XPath (decimal comma), rounded to whole euros as the file rounds
# its totals.
somma_euro() {
  xmllint --xpath "$1" "$file" 2> /dev/null | sed 's/<[^>]*>/ /g' | tr ' ' '\n' |
    awk 'NF { gsub(",", "."); s += $1 } END { printf "%.0f\n", s + (s >= 0 ? 1e-9 : -1e-9) }'
}

posizione=//PosContributiva
lavoratori=$(valore "count($posizione/DenunciaIndividuale)")
atteso "denunce individuali" "$lavoratori" "${generati:-4}"
atteso NumLavoratori "$(valore "$posizione/DenunciaAziendale/NumLavoratori")" "$lavoratori"
atteso NumDenIndiv "$(valore "$posizione//DatiQuadraturaRetrContr/NumDenIndiv")" "$lavoratori"
# The sample: two full-time clerks, one at 50 % and the full-time manager, 350 % of full time.
atteso ForzaAziendale "$(valore "$posizione/DenunciaAziendale/ForzaAziendale")" "${forza:-3}"
atteso "part-time" "$(valore "count($posizione/DenunciaIndividuale[Qualifica2='P'])")" \
  "${part_time:-1}"
if [ -z "$generati" ]; then
  # The manager, declared as one (qualification 3) on his 8,200.00.
  atteso "dirigenti" "$(valore "count($posizione/DenunciaIndividuale[Qualifica1='3'])")" 1
  dirigente="$posizione/DenunciaIndividuale[Qualifica1='3']/DatiRetributivi"
  atteso "imponibile del dirigente" "$(valore "$dirigente/Imponibile")" 8200
  atteso "imponibile dell'1 % del dirigente" "$(valore "$dirigente//ImponibileCtrAgg")" 3616
  atteso "contributo dell'1 % del dirigente" "$(valore "$dirigente//ContribAggCorrente")" 36,16
fi
debito=$(somma_euro "$posizione/DenunciaIndividuale/DatiRetributivi/Contributo/text() |
  $posizione/DenunciaIndividuale/DatiRetributivi//ContribAggCorrente/text() |
  $posizione/DenunciaAziendale/AltrePartiteADebito/SommaADebito/text()")
atteso TotaleADebito "$(valore "$posizione//DatiQuadraturaRetrContr/TotaleADebito")" "$debito"
if [ -z "$generati" ]; then
  # 2,150.00, 1,025.00 and the leaver's 2,320.00 (with his holidays and leave not taken) at
  # 37.43 % (804.75, 383.66 and 868.38), and the manager's 8,200.00 at 35.73 % (2,929.86) with
  # his further 1 % on the 3,616.00 above the month's band of 4,584.00 (36.16); the company's
  # 10 % solidarity on its 328.00 to his pension fund and 545.00 to his health fund (32.80 and
  # 54.50): 5,110.11.
  atteso "contributi dei lavoratori" "$debito" 5110
  while read -r causale base importo; do
    partita="$posizione/DenunciaAziendale/AltrePartiteADebito[CausaleADebito='$causale']"
    atteso "$causale base" "$(valore "$partita/Retribuzione")" "$base"
    atteso "$causale importo" "$(valore "$partita/SommaADebito")" "$importo"
  done << 'FINE'
M940 328 32,80
M990 545 54,50
FINE
fi
# The credit: the position's credit items and the workers' reductions of their IVS share,
# which each worker's declaration carries with its base and month.
riduzioni="CodiceCausale='L024' or CodiceCausale='L025' or CodiceCausale='L026' or
  CodiceCausale='L094' or CodiceCausale='L095' or CodiceCausale='L096' or CodiceCausale='L097' or
  CodiceCausale='L098' or CodiceCausale='L099' or CodiceCausale='L100'"
credito=$(somma_euro "$posizione/DenunciaAziendale/AltrePartiteACredito/SommaACredito/text() |
  $posizione/DenunciaIndividuale//InfoAggCausaliContrib[$riduzioni]/ImportoAnnoMeseRif/text()")
atteso TotaleACredito "$(valore "$posizione//DatiQuadraturaRetrContr/TotaleACredito")" "$credito"
if [ -z "$generati" ]; then
  # The clerk's 6 % of 2,150.00, the part-timer's 7 % of 1,025.00 and the leaver's 7 % of his
  # 1,807.00 (his 2,320.00 less the 13th month's 513.00): 129.00 + 71.75 + 126.49.
  atteso "riduzioni IVS dei lavoratori" "$credito" 327
fi

i=1
while [ "$i" -le "$lavoratori" ]; do
  d="($posizione/DenunciaIndividuale)[$i]"
  chi=$(valore "$d/Cognome")
  atteso "$chi TipoContribuzione" "$(valore "$d/TipoContribuzione")" 00
  # The clerks' metalworking contract; the manager's, the industry managers' contract.
  if [ "$(valore "$d/Qualifica1")" = 3 ] && [ -z "$generati" ]; then
    atteso "$chi CodiceContratto" "$(valore "$d/CodiceContratto")" V012
    atteso "$chi TipoCodiceContratto" "$(valore "$d/TipoCodiceContratto")" 02
  else
    atteso "$chi CodiceContratto" "$(valore "$d/CodiceContratto")" C011
    atteso "$chi TipoCodiceContratto" "$(valore "$d/TipoCodiceContratto")" 02
  fi
  atteso "$chi OrarioContrattuale" "$(valore "$d/OrarioContrattuale")" 4000
  atteso "$chi NumMensilita" "$(valore "$d/NumMensilita")" 13000
  teorica=$(valore "$d/DatiRetributivi/RetribTeorica")
  atteso "$chi RetribTeorica presente" "$(valore "$d/DatiRetributivi/RetribTeorica > 0")" true
  atteso "$chi UnitaOperativa" "$(valore "count($d/UnitaOperativa)")" 1
  if [ "$(valore "$d/Qualifica2")" = P ] && [ -n "$generati" ]; then
    atteso "$chi PercPartTime presente" "$(valore "$d/PercPartTime > 0")" true
    atteso "$chi OreContribuite presenti" "$(valore "$d/DatiRetributivi/OreContribuite > 0")" true
  elif [ "$(valore "$d/Qualifica2")" = P ]; then
    atteso "$chi PercPartTime" "$(valore "$d/PercPartTime")" 5000
    atteso "$chi RetribTeorica" "$teorica" 1025
    # Four hours a day on the 21 days from Monday to Friday, in hundredths.
    atteso "$chi OreContribuite" "$(valore "$d/DatiRetributivi/OreContribuite")" 8400
  else
    atteso "$chi senza PercPartTime" "$(valore "count($d/PercPartTime)")" 0
    # The days paid, 26 for the whole month, 13 for the leaver.
    giorni=$(valore "$d/DatiRetributivi/GiorniRetribuiti")
    atteso "$chi GiorniContribuiti" "$(valore "$d/DatiRetributivi/GiorniContribuiti")" "$giorni"
    atteso "$chi giorni retribuiti" "$(valore "$giorni > 0")" true
  fi
  i=$((i + 1))
done
# The clerk who leaves in the month: in the sample he resigns on 15 March.
uscita="$posizione/DenunciaIndividuale[Cessazione]"
atteso "cessazioni" "$(valore "count($uscita)")" 1
if [ -z "$generati" ]; then
  atteso "GiornoCessazione" "$(valore "$uscita/Cessazione/GiornoCessazione")" 15
  atteso "TipoCessazione" "$(valore "$uscita/Cessazione/TipoCessazione")" 1B
fi
if [ "$errori" -ne 0 ]; then
  echo "$errori dati errati nel file $file"
  exit 1
fi

if [ -z "$generati" ]; then
  # The file run refuses what it cannot check: without INPS's schema in the data root the file
  # is kept under its "_NON_VALIDO" name, the reason is printed and the run fails.
  base="$radice/dati/lav/base"
  mv "$base/UniEMENSind.xsd" "$radice/home/UniEMENSind.xsd.tenuto"
  esito=0
  QT_QPA_PLATFORM=offscreen "$dati_esempio" --radice "$radice" --uniemens 2024 3 \
    > "$radice/home/uniemens_senza_schema.txt" 2>&1 || esito=$?
  mv "$radice/home/UniEMENSind.xsd.tenuto" "$base/UniEMENSind.xsd"
  non_valido=$(sed -n 's/^File UniEmens non valido: //p' "$radice/home/uniemens_senza_schema.txt")
  if [ "$esito" -eq 0 ] || [ -z "$non_valido" ] || [ ! -s "$non_valido" ] ||
    ! grep -q "non controllato, conservato come $non_valido" \
      "$radice/home/uniemens_senza_schema.txt"; then
    echo "file non controllato senza rifiuto (esito $esito):"
    cat "$radice/home/uniemens_senza_schema.txt"
    exit 1
  fi
  rm -f "$non_valido"
  # A worker excluded by a tax code that is not one refuses the run with the option named.
  esito=0
  QT_QPA_PLATFORM=offscreen "$dati_esempio" --radice "$radice" --uniemens 2024 3 \
    --escludi RSSMRA80A01H501X > "$radice/home/uniemens_escluso_errato.txt" 2>&1 || esito=$?
  if [ "$esito" -eq 0 ] || ! grep -q "Opzione TMPCFESCL" "$radice/home/uniemens_escluso_errato.txt"; then
    echo "escluso con codice fiscale errato non rifiutato (esito $esito):"
    cat "$radice/home/uniemens_escluso_errato.txt"
    exit 1
  fi
fi
