#!/bin/sh
# The March 2024 UniEmens declaration of one of the sample's entertainment companies, the concert
# company (4, 0004 ORCHESTRA SINFONICA AVENTINO SRL) or the lyric company that keeps attendance
# (6, 0006 COMPAGNIA LIRICA TRASTEVERE SRL), made as `make run` makes it: the sample without the
# engine's payslips, the payslip engine's run over the company, the monthly declaration job
# unattended, then the job's file run of that company alone. The file must be valid against
# INPS's schema and declare the orchestra player, insured with the entertainment workers' fund,
# as the month computed him.
#
#     uniemens_spettacolo_esempio.sh <kal_dati_esempio> <kal_busta_mese> <kal_desk> <folder> [4|6]
set -eu
dati_esempio=$1
busta_mese=$2
desk=$3
radice=$4
ditta=${5:-4}

rm -rf "$radice"
mkdir -p "$radice/tmp"
# The engine's work archives of the system's temporary folder stay inside the working folder.
TMPDIR=$(cd "$radice/tmp" && pwd)
export TMPDIR
"$dati_esempio" --radice "$radice" --senza-buste-calcolate > /dev/null
"$busta_mese" --radice "$radice" --ditta "$ditta" --anno 2024 --mese 3 --lotto 2 \
  > "$radice/lotto.txt" 2>&1 || { cat "$radice/lotto.txt"; exit 1; }
printf '%s\n' "$ditta" > "$radice/home/ditte_esempio.lst"
QT_QPA_PLATFORM=offscreen "$desk" --radice "$radice" \
  --opk KalFilingDesk.cLavMenTe --ditte "$radice/home/ditte_esempio.lst" \
  --campo TMPSESS=C --campo TMPTIPCE=D --campo TMPANNO=2024 --campo TMPMESE=3 \
  --campo TMPALMES=3 > "$radice/mensile.txt" 2>&1 || { cat "$radice/mensile.txt"; exit 1; }
. "$(dirname "$0")/../../testing/file_uniemens_esempio.sh"
file_uniemens_valido "$dati_esempio" "$radice" "$ditta"

. "$(dirname "$0")/../../testing/verifica_xml.sh"
if [ "$ditta" -eq 6 ]; then
  posizione="//Azienda[CFAzienda='16948271008']/PosContributiva[Matricola='7000916457']"
  galli="$posizione/DenunciaIndividuale[CFLavoratore='GLLRRT62E12H501W']"
  retribuzione="$galli/DatiRetributivi"
  # GALLI, first insured before 1996 and hired on 1 March at 2,380.00 a month: base 2,380;
  # INPS's 3.23 % without the pension 76.87, the fund's IVS 33 %, the worker's 9.19 % 218.72 and
  # the company's 23.81 % 566.68: 862.27 (862 in whole euro); the 6 % cut of his share, 142.80,
  # the credit (143). His ordinary pay of the month in the fund's rows: 1 to 31 March, the 26
  # days from Monday to Saturday of the company's attendance sheet, 2,380.
  atteso "denunce individuali" "$(valore "count($posizione/DenunciaIndividuale)")" 1
  # The contract under its CNEL code, as the CNEL kind of the code says.
  atteso "codice contratto" "$(valore "$galli/CodiceContratto")" G369
  atteso "tipo del codice contratto" "$(valore "$galli/TipoCodiceContratto")" 02
  atteso "Imponibile" "$(valore "$retribuzione/Imponibile")" 2380
  atteso "Contributo" "$(valore "$retribuzione/Contributo")" "862,27"
  atteso "regime dopo il 1995" "$(valore "$galli/RegimePost95")" N
  atteso "giorni retribuiti" "$(valore "$retribuzione/GiorniRetribuiti")" 26
  ordinaria="$retribuzione/DatiParticolari/FondiSpeciali/SportSpet/DatiMeseSportSpet/RetribuzioneOrdinaria"
  atteso "giorni lavorati" "$(valore "$ordinaria/NumGiorniLavorati")" 26
  atteso "inizio" "$(valore "$ordinaria/Periodo/DataInizio")" 2024-03-01
  atteso "fine" "$(valore "$ordinaria/Periodo/DataFine")" 2024-03-31
  atteso "retribuzione ordinaria" "$(valore "$ordinaria/ImpRetrOrdinaria")" 2380
  taglio="$retribuzione/InfoAggCausaliContrib[CodiceCausale='L094']"
  atteso "taglio del cuneo, importo" "$(valore "$taglio/ImportoAnnoMeseRif")" "142,80"
  quadratura="$posizione/DenunciaAziendale/DatiQuadraturaRetrContr"
  atteso "totale a debito" "$(valore "$quadratura/TotaleADebito")" 862
  atteso "totale a credito" "$(valore "$quadratura/TotaleACredito")" 143
else
  posizione="//Azienda[CFAzienda='15834061002']/PosContributiva[Matricola='7000815342']"
  desantis="$posizione/DenunciaIndividuale[CFLavoratore='DSNMRC94E14H501B']"
  retribuzione="$desantis/DatiRetributivi"
  # DE SANTIS, hired on 1 March at 2,150.00 a month: base 2,150; contribution the shares of the
  # month, INPS's 3.23 % without the pension, 2,150 x 3.23 % = 69.45, and the fund's IVS 33 %, the
  # worker's 2,150 x 9.19 % = 197.59 and the company's 2,150 x 23.81 % = 511.92: 778.96 (779 in
  # whole euro). The 2024 cut of his IVS share, 2,150 x 6 % = 129.00, is the credit. As an
  # entertainment worker he is declared day by day: the 31 days of March, worked and paid but the
  # five Sundays, and no weeks. The company keeps no attendance: his paid and contributed days are
  # those of his payslip's calendar, the 26 from Monday to Saturday.
  atteso "denunce individuali" "$(valore "count($posizione/DenunciaIndividuale)")" 1
  atteso "codice contratto" "$(valore "$desantis/CodiceContratto")" G369
  atteso "tipo del codice contratto" "$(valore "$desantis/TipoCodiceContratto")" 02
  atteso "Imponibile" "$(valore "$retribuzione/Imponibile")" 2150
  atteso "Contributo" "$(valore "$retribuzione/Contributo")" "778,96"
  # Born in 1994, first insured after 1995: his master's "Massimale L.335/95" option, which the
  # month's computation carries into his record, declares the post-1995 regime.
  atteso "regime dopo il 1995" "$(valore "$desantis/RegimePost95")" S
  atteso "giorni del calendario" "$(valore "count($retribuzione/Giorno)")" 31
  atteso "giorni lavorati" "$(valore "count($retribuzione/Giorno[Lavorato='S'])")" 26
  atteso "giorni retribuiti" "$(valore "count($retribuzione/Giorno[TipoCoperturaGiorn='X'])")" 26
  atteso "domenica 3 marzo" "$(valore "$retribuzione/Giorno[@GG=3]/Lavorato")" N
  atteso "settimane" "$(valore "count($retribuzione/Settimana)")" 0
  atteso "giorni retribuiti del mese" "$(valore "$retribuzione/GiorniRetribuiti")" 26
  atteso "giorni contribuiti" "$(valore "$retribuzione/GiorniContribuiti")" 26
  taglio="$retribuzione/InfoAggCausaliContrib[CodiceCausale='L094']"
  atteso "taglio del cuneo, base" "$(valore "$taglio/BaseRif")" 2150
  atteso "taglio del cuneo, importo" "$(valore "$taglio/ImportoAnnoMeseRif")" "129,00"
  quadratura="$posizione/DenunciaAziendale/DatiQuadraturaRetrContr"
  atteso "totale a debito" "$(valore "$quadratura/TotaleADebito")" 779
  atteso "totale a credito" "$(valore "$quadratura/TotaleACredito")" 129
fi
if [ "$errori" -ne 0 ]; then
  echo "$errori dati errati nel file $file"
  exit 1
fi
