// Opening an archive whose sidecar ("<name>.idx": format stamp, record length, key descriptions,
// checksum, change counter) holds any bytes, its records intact. The open refuses with a number of
// the record manager's table and writes nothing into either file, or it opens the archive as it
// is: every record read through every key is one of the archive's own, through the record
// manager and through the engines' guard alike.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/archivio_fuzz.hpp"
#include "platform/isam/archivio_aperto.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const kal_fuzz::Modello& m = kal_fuzz::modello();
    const std::string_view indice(reinterpret_cast<const char*>(dati), dimensione);
    kal_fuzz::posa(m.dat, indice);
    for (const auto& [accesso, blocco] :
         {std::pair{'r', 'm'}, std::pair{'u', 'a'}, std::pair{'r', 'x'}}) {
        const int fd = kal::isam::isamoo(m.base.c_str(), accesso, blocco);
        if (fd < 0) {
            kal_fuzz::verificaRifiuto(fd);
            if (kal_fuzz::leggiTutto(m.base + ".dat") != m.dat)
                kal_fuzz::fallisci("a refused open changed the records' file");
            if (kal_fuzz::leggiTutto(m.base + ".idx") != indice)
                kal_fuzz::fallisci("a refused open changed the sidecar");
            continue;
        }
        if (kal::isam::GetRecSize(fd) != kal_fuzz::LUNGHEZZA_RECORD)
            kal_fuzz::fallisci("an archive opened with another record length");
        kal_fuzz::leggiOgniChiave(fd, static_cast<long>(m.record.size()),
                                  [&](const std::string& r) {
                                      if (m.record.count(r) == 0)
                                          kal_fuzz::fallisci("a record read is not the archive's");
                                  });
        kal::isam::isamcl(fd);
    }
    // The engines' guard: the same refusal, or the archive's own records.
    {
        kal::isam::ArchivioAperto archivio(m.base, 'r', 'm');
        if (!archivio) {
            if (archivio.errore() == 0 ||
                std::string_view(kal::isam::testoErrore(archivio.errore())) == "Errore sconosciuto")
                kal_fuzz::fallisci("the guard refused an archive without a known error number");
            return 0;
        }
        if (archivio.lunghezzaRecord() != kal_fuzz::LUNGHEZZA_RECORD)
            kal_fuzz::fallisci("the guard opened an archive of another record length");
        std::string r(static_cast<size_t>(kal_fuzz::LUNGHEZZA_RECORD), '\0');
        size_t letti = 0;
        for (int rc = archivio.leggiPrimo(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
            if (++letti > m.record.size())
                kal_fuzz::fallisci("a read through the guard does not end");
            if (m.record.count(r) == 0) kal_fuzz::fallisci("a record read is not the archive's");
        }
    }
    return 0;
}
