# Shell helpers of the tests that run the fronts over a sample installation and compare its
# archives: sourced by those tests' scripts.

fallito() {
  echo "$1"
  exit 1
}

# Every record of every archive below the folders (under the data root of the installation $1;
# the whole data root when none is named), in key order: a line "== <archive>" and a line per
# record.
record() {
  radice_record=$1
  shift
  [ $# -gt 0 ] || set -- ""
  for cartella_record in "$@"; do
    find "$radice_record/dati${cartella_record:+/$cartella_record}" -name '*.dat' | sort | while read -r f; do
      echo "== ${f#"$radice_record"}"
      sqlite3 "$f" "SELECT hex(dati) FROM rec ORDER BY k0, id" || echo "illeggibile"
    done
  done
}

# The same, leaving out the archives without records (an archive the engine creates empty, at
# once, when it is about to use it, counts as none).
record_non_vuoti() {
  find "$1/dati" -name '*.dat' | sort | while read -r f; do
    righe=$(sqlite3 "$f" "SELECT hex(dati) FROM rec ORDER BY k0, id") || righe="illeggibile"
    [ -z "$righe" ] || printf '== %s\n%s\n' "${f#"$1"}" "$righe"
  done
}

# The archives of the installation $1 that fail SQLite's integrity check, with its answer.
integri() {
  find "$1/dati" -name '*.dat' | sort | while read -r f; do
    esito=$(sqlite3 "$f" "PRAGMA integrity_check" 2>&1)
    [ "$esito" = "ok" ] || echo "${f#"$1"}: $esito"
  done
}
