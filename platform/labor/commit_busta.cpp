#include "platform/labor/commit_busta.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscommit.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::labor::svc5 {

namespace {

namespace bc = pds::buscommit;
namespace bu = pds::buste;

bool aziendaValida(int azienda) {
    return azienda >= 1 && azienda <= 9999;
}

std::string percorso(int azienda) {
    char p[40];
    std::snprintf(p, sizeof p, "/usr/pag/%04d/buscommit", azienda);
    return p;
}

}  // namespace

int fnScriviRecord_BusCommitW32(const char* busta, const char* record, const char* ditta) {
    if (busta == nullptr || record == nullptr || ditta == nullptr) return -1;
    const int azienda = pds::intero(ditta, pds::ditte::DT_DITTA);
    if (!aziendaValida(azienda)) return -1;
    std::vector<char> r(record, record + bc::tracciato.lunghezza);
    pds::setLettera(r, bc::BC_TIPO, 'C');
    pds::setIntero(r, bc::BC_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r, bc::BC_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r, bc::BC_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(r, bc::BC_GENERE, pds::lettera(busta, bu::BU_GENERE));
    pds::setIntero(r, bc::BC_NUMERO, pds::intero(busta, bu::BU_NUMERO));
    isam::ArchivioAperto archivio(percorso(azienda), 'u', 'm');
    if (!archivio) return archivio.errore();
    // The payslip computed again finds its record stored: it is rewritten where it stands,
    // without the add that would fail on its key; otherwise it is added, and rewritten when its
    // key turns out to be taken.
    if (const int noto = archivio.riscriviSeRegistrato(r, true); noto != 1) return noto;
    int rc = archivio.aggiungi(r);
    if (rc == isam::EDUPL) rc = archivio.riscrivi(r);
    return rc;
}

int fnCancellaRecord_BusCommitW32(int anno, int mese, int dipendente, int azienda, int) {
    if (!aziendaValida(azienda)) return -1;
    isam::ArchivioAperto archivio(percorso(azienda), 'u', 'm');
    if (!archivio) return archivio.errore();
    std::vector<char> r(bc::tracciato.lunghezza, 0);
    pds::setLettera(r, bc::BC_TIPO, 'C');
    pds::setIntero(r, bc::BC_ANNO, anno);
    pds::setIntero(r, bc::BC_DIPENDENTE, dipendente);
    pds::setIntero(r, bc::BC_MESE, mese);
    // The first record of the month (kind and number are the lowest the key allows), then the
    // month's records one by one.
    pds::setLettera(r, bc::BC_GENERE, '\0');
    pds::setIntero(r, bc::BC_NUMERO, -32768);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiDaChiave(r)) {
        if (pds::lettera(r, bc::BC_TIPO) != 'C' || pds::intero(r, bc::BC_ANNO) != anno ||
            pds::intero(r, bc::BC_DIPENDENTE) != dipendente || pds::intero(r, bc::BC_MESE) != mese)
            return 0;
        if (const int e = archivio.cancella(r); e != 0) return e;
    }
    return 0;
}

}  // namespace kal::labor::svc5
