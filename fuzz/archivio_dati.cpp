// Opening an archive whose records' file ("<name>.dat", an SQLite database) holds any bytes, its
// sidecar intact. The open refuses with a number of the record manager's table and leaves the
// files as they were, or it opens the archive: every read through every key ends, and gives
// records of the archive's length, also in a run scope.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/archivio_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const kal_fuzz::Modello& m = kal_fuzz::modello();
    const std::string_view file(reinterpret_cast<const char*>(dati), dimensione);
    kal_fuzz::posa(file, m.idx);
    // A record takes more than its own bytes in the file: the reads of an archive of this size
    // end well within this many records.
    const long massimo = static_cast<long>(dimensione / kal_fuzz::LUNGHEZZA_RECORD) + 16;
    kal_fuzz::verificaLetture(massimo, [&] {
        if (kal_fuzz::leggiTutto(m.base + ".dat") != file)
            kal_fuzz::fallisci("a refused open changed the records' file");
    });
    return 0;
}
