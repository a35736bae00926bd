#include "platform/labor/laborfiles.hpp"

#include <fmt/format.h>

#include <array>
#include <string>

#include "platform/base/date.hpp"
#include "platform/descriptors/lav/pannello.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::labor::files {

namespace {

namespace pannello = pds::pannello;

// Builds the company's panel archive the first time a date is recorded. 0 done or present.
int creaSeManca(const std::string& percorso) {
    {
        isam::ArchivioAperto prova(percorso, 'r', 'm');
        if (prova || prova.errore() != isam::ENOENT_ARCHIVIO) return 0;
    }
    const auto chiavi = pds::descrizioniChiavi(pannello::tracciato);
    return isam::ais_build(percorso.c_str(), pannello::tracciato.lunghezza, 0, chiavi.data(),
                           static_cast<int>(chiavi.size()), 0);
}

}  // namespace

int fnPannelloAzienda_ScriviDataCalcoloW32(const char* lettera, int ditta, int anno, int daMese,
                                           int aMese) {
    if (lettera == nullptr || (lettera[0] != 'A' && lettera[0] != 'B')) return 1;
    if (ditta < 1 || ditta > 9999 || daMese < 1 || aMese > 12 || daMese > aMese) return 1;
    const std::string percorso = fmt::format("/usr/lav/{:04d}/pannello", ditta);
    if (creaSeManca(percorso) != 0) return 1;
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio) return 1;
    std::array<char, pannello::tracciato.lunghezza> record{};
    for (int mese = daMese; mese <= aMese; ++mese) {
        pds::recordVuoto(pannello::tracciato, record.data());
        record[pannello::PN_SEZIONE.offset] = lettera[0];
        isam::stint(anno, record.data() + pannello::PN_ANNO.offset);
        isam::stint(mese, record.data() + pannello::PN_MESE.offset);
        base::oggi(record.data() + pannello::PN_DATA_CALCOLO.offset);
        if (archivio.aggiungi(record) == 0) continue;
        if (archivio.errore() != isam::EDUPL || archivio.riscrivi(record) != 0) return 1;
    }
    return 0;
}

}  // namespace kal::labor::files
