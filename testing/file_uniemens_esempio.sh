# The sample's file run of March 2024 for one company, sourced by the end-to-end scripts of
# tools/tests: `file_uniemens_valido KAL_DATI_ESEMPIO ROOT COMPANY` runs the job's file run of the
# company alone, sets `file` to the file written and stops the script (exit 1, saying why) when
# the run wrote none or the file fails INPS's schema. The file then goes through INPS's content
# controls (their command lies beside the sample tool): a finding, printed on its line, stops the
# script as an invalid file does.
file_uniemens_valido() {
  esito=0
  QT_QPA_PLATFORM=offscreen "$1" --radice "$2" --uniemens 2024 3 --ditta "$3" \
    > "$2/home/uniemens_esempio.txt" 2>&1 || esito=$?
  file=$(sed -n 's/^File UniEmens: //p' "$2/home/uniemens_esempio.txt")
  if [ "$esito" -ne 0 ] || [ ! -s "$file" ]; then
    echo "file UniEmens della ditta $3 non scritto (esito $esito):"
    cat "$2/home/uniemens_esempio.txt"
    exit 1
  fi
  schema=$(dirname "$0")/../../schemas/uniemens/UniEMENSind.xsd
  if ! xmllint --noout --nonet --schema "$schema" "$file" 2> "$2/home/validazione.txt"; then
    echo "file UniEmens non valido:"
    cat "$2/home/validazione.txt"
    exit 1
  fi
  esito=0
  "$(dirname "$1")/kal_controlli_uniemens" "$file" > "$2/home/controlli_inps.txt" 2>&1 || esito=$?
  if [ "$esito" -ne 0 ]; then
    echo "file UniEmens con rilievi dei controlli INPS (esito $esito):"
    cat "$2/home/controlli_inps.txt"
    exit 1
  fi
}
