#include "platform/labor/presenze_azienda.hpp"

#include <cstdio>
#include <vector>

#include "platform/core/testo_composto.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::svc5 {

namespace {

// True when the company's payroll folder holds the archive with at least one record: an archive
// created empty with the company's folder keeps nothing.
bool archivioConRecord(int azienda, const char* nome) {
    if (azienda <= 0 || azienda > 9999) return false;
    char percorso[64];
    core::componiTesto(percorso, sizeof percorso, FMT_COMPILE("/usr/pag/{:04d}/{}"), azienda, nome);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return false;
    std::vector<char> record(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    return archivio.leggiPrimo(record) == 0;
}

}  // namespace

int CheckModPresenze_Azi(int azienda, int) {
    return archivioConRecord(azienda, "pres") ? 1 : 0;
}

int fnIsPresenzeSenzaRiportiW32(int azienda) {
    return !archivioConRecord(azienda, "pres") && archivioConRecord(azienda, "ripres") ? 1 : 0;
}

}  // namespace kal::labor::svc5
