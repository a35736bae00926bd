#!/bin/sh
# Each front given --help: exit status 0, its help on the standard output in valid UTF-8 (the
# accented letters of its texts as UTF-8, "quantità" and "è" whole), and a line of meaning for
# every option its usage lines name.
#   aiuto_fronti.sh FRONTE...
set -u
esito=0
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
for fronte in "$@"; do
    nome=$(basename "$fronte")
    uscita="$cartella/$nome.txt"
    if ! "$fronte" --help > "$uscita" 2> "$cartella/$nome.err"; then
        echo "$nome --help: uscita non zero"; esito=1; continue
    fi
    if ! iconv -f UTF-8 -t UTF-8 "$uscita" > /dev/null 2>&1; then
        echo "$nome --help: non UTF-8 valido"; esito=1
    fi
    if [ -s "$cartella/$nome.err" ]; then
        echo "$nome --help: scrive sull'errore standard"; esito=1
    fi
    grep -q '^  --help, -h  *mostra questo aiuto$' "$uscita" || {
        echo "$nome --help: manca la riga di --help"; esito=1; }
    # Every option of the usage lines has its own line with a meaning after it.
    for opzione in $(grep '^ *\(uso: \)\?'"$nome" "$uscita" | grep -o -- '--[a-z-]*' | sort -u); do
        grep -Eq -- "^  $opzione([ ,][^ ]*)*  +[[:alpha:]]" "$uscita" || {
            echo "$nome --help: l'opzione $opzione non ha la sua riga"; esito=1; }
    done
    case "$nome" in
        kal_busta_mese)
            grep -q 'quantità della voce' "$uscita" || {
                echo "$nome --help: \"quantità\" non in UTF-8"; esito=1; } ;;
        kal_unione_uniemens)
            grep -q 'il primo è la base' "$uscita" || {
                echo "$nome --help: \"è\" non in UTF-8"; esito=1; } ;;
    esac
done
exit $esito
