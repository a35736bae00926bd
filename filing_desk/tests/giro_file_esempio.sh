#!/bin/sh
# The sample installation's month as `make run` does it: the sample data root, the monthly
# declaration job unattended for March 2024, then the job's file run. The run must write its
# UniEmens file and leave its error report empty: every element of the map finds its field and
# every archive it reads is there.
#
#     giro_file_esempio.sh <kal_dati_esempio> <kal_desk> <working folder>
set -eu
dati_esempio=$1
desk=$2
radice=$3

rm -rf "$radice"
"$dati_esempio" --radice "$radice" > /dev/null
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
