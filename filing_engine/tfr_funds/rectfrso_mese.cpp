#include "filing_engine/tfr_funds/rectfrso_mese.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/rectfrso.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace rs = pds::rectfrso;

// The index by year, month and employee.
constexpr int CHIAVE_PERIODO = 2;

}  // namespace

bool fnScorriRectfrsoMese(const char* parametri, const char* dipendente, int numeroPosizione,
                          const std::function<void(const char* record)>& visita) {
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/rectfrso", aziendaParametri(parametri));
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a || a.selezionaChiave(CHIAVE_PERIODO) != 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return false;
    }
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int numeroDipendente = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    pds::setIntero(r.data(), rs::RS_ANNO, anno);
    pds::setIntero(r.data(), rs::RS_MESE, mese);
    pds::setIntero(r.data(), rs::RS_DIPENDENTE, numeroDipendente);
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), rs::RS_ANNO) != anno ||
            pds::intero(r.data(), rs::RS_MESE) != mese ||
            pds::intero(r.data(), rs::RS_DIPENDENTE) != numeroDipendente)
            break;
        if (pds::lettera(r, rs::RS_TIPO) != 'A') continue;
        if (numeroPosizione >= 0 && pds::intero(r.data(), rs::RS_POSIZIONE) != numeroPosizione)
            continue;
        visita(r.data());
    }
    return true;
}

}  // namespace kal::filing
