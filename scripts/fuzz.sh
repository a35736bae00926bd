#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a while over a copy of its
# seed corpus and its kept regressions, several at a time. Prints, for each target, how long it ran,
# how many inputs it tried and what it found; exits non-zero when a target crashed, hung or was
# stopped by a sanitizer (the input that did it is kept under <build>/trovati/<target>/, to be
# added to fuzz/regressioni/<target>/ once the reader is mended).
#
#     scripts/fuzz.sh [build folder] [seconds per target] [targets at once]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
secondi=${2:-30}
insieme=${3:-$(nproc)}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAL_FUZZ=ON >/dev/null || exit 1
cmake --build "$build" --target kal_fuzz || exit 1

esegui() {
  local programma=$1 build=$2 secondi=$3
  local nome=${programma#fuzz_}
  local lavoro=$build/lavoro/$nome trovati=$build/trovati/$nome registro=$build/registri/$nome.log
  rm -rf "$trovati"
  mkdir -p "$lavoro" "$trovati" "$(dirname "$registro")"
  local cartelle=("$lavoro")
  [ -d "fuzz/corpus/$nome" ] && cartelle+=("fuzz/corpus/$nome")
  [ -d "fuzz/regressioni/$nome" ] && cartelle+=("fuzz/regressioni/$nome")
  local inizio fine esito
  inizio=$(date +%s)
  timeout $((secondi + 120)) "$build/bin/$programma" -max_total_time="$secondi" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$trovati/" "${cartelle[@]}" >"$registro" 2>&1
  esito=$?
  fine=$(date +%s)
  local prove trovato
  prove=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -1)
  trovato=$(find "$trovati" -type f | wc -l)
  if [ "$esito" -eq 0 ] && [ "$trovato" -eq 0 ]; then
    printf '%-28s %4ss %10s prove  nulla trovato\n' "$nome" $((fine - inizio)) "${prove:-?}"
  else
    printf '%-28s %4ss %10s prove  TROVATO (uscita %s): %s\n' "$nome" $((fine - inizio)) \
      "${prove:-?}" "$esito" "$(find "$trovati" -type f -printf '%f ' )"
    grep -m 3 -E 'ERROR|SUMMARY|runtime error' "$registro" | sed 's/^/    /'
    return 1
  fi
}
export -f esegui

programmi=$(find "$build/bin" -maxdepth 1 -name 'fuzz_*' -type f -printf '%f\n' | sort)
[ -n "$programmi" ] || { echo "nessun bersaglio di fuzz"; exit 1; }
echo "Fuzz: $(echo "$programmi" | wc -l) bersagli, ${secondi}s ciascuno, $insieme alla volta"
echo "$programmi" | xargs -P "$insieme" -I{} bash -c 'esegui "$1" "$2" "$3"' _ {} "$build" "$secondi"
