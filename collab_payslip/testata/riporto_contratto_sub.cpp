#include "collab_payslip/testata/riporto_contratto_sub.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace co = pds::contratt;

// Year and month of a stored date as yyyymm, 0 for no date.
int annoMese(int32_t giorno) {
    if (giorno <= 0) return 0;
    char t[8];
    core::testoDaNumeroGiorno(giorno, t);
    int v = 0;
    for (int k = 0; k < 6; ++k) v = v * 10 + (t[k] - '0');
    return v;
}

}  // namespace

int fnRiportaDatiContrattoSub(char* busta) {
    isam::ArchivioAperto contratti("contratt", 'r', 'm');
    if (!contratti) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: contratt", contratti.errore()));
        return 0;
    }
    const std::size_t n = std::max<std::size_t>(
        static_cast<std::size_t>(contratti.lunghezzaRecord()), co::tracciato.lunghezza);
    std::vector<char> r(n, '\0'), copiato(n, '\0');
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    const int mese = anno * 100 + pds::intero(busta, sb::SB_MESE);
    pds::setLettera(r.data(), co::CO_TIPO, 'A');
    pds::setIntero(r.data(), co::CO_ANNO, anno);
    pds::setIntero(r.data(), co::CO_COLLABORATORE, collaboratore);
    pds::setIntero(r.data(), co::CO_NUMERO, 0);
    int trovato = 0;
    const std::span<char> letto(r.data(), static_cast<std::size_t>(contratti.lunghezzaRecord()));
    for (int rc = contratti.leggiDaChiave(letto); rc == 0; rc = contratti.leggiSuccessivo(letto)) {
        if (pds::lettera(r.data(), co::CO_TIPO) != 'A' ||
            pds::intero(r.data(), co::CO_ANNO) != anno ||
            pds::intero(r.data(), co::CO_COLLABORATORE) != collaboratore)
            break;
        if (pds::lettera(r.data(), co::CO_CHIUSO) == 'S') continue;
        copiato = r;
        trovato = 1;
        const int inizio = annoMese(pds::data(r.data(), co::CO_DATA_INIZIO));
        const int fine = annoMese(pds::data(r.data(), co::CO_DATA_FINE));
        // A collaboration without an end date runs on.
        if (inizio <= mese && (fine == 0 || fine >= mese)) break;
    }
    if (trovato == 1) {
        pds::setIntero(busta, sb::SB_CODICE_INAIL, pds::intero(copiato.data(), co::CO_CODICE_INAIL));
        pds::setIntero(busta, sb::SB_NUMERO_POSIZIONE,
                       pds::intero(copiato.data(), co::CO_NUMERO_POSIZIONE));
    }
    return trovato;
}

}  // namespace kal::collab
