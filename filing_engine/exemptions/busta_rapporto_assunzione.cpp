/*
 * Decides whether one worker's month has a payslip starting on or after the hiring date. The
 * payslip walk calls the visitor for the payslips, and a small struct passed as its data pointer
 * carries the date in and the answer out.
 */
#include "filing_engine/exemptions/busta_rapporto_assunzione.hpp"

#include <cstdint>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

struct Ricerca {
    int32_t assunzione = 0;
    bool trovata = false;
};

int visita(char* busta, void* dati) {
    auto* r = static_cast<Ricerca*>(dati);
    // A payslip starting on the hiring date itself counts. The flag is never reset, so one match
    // settles the answer.
    if (pds::data(busta, pds::buste::BU_PERIODO_INIZIO) >= r->assunzione) {
        r->trovata = true;
        return 2;
    }
    return 1;
}

}  // namespace

int fnBustaRapportoDopoAssunzione(const char* /*parametri*/, const char* dipendente,
                                  const char* datiSupplementari, const char* recordLavoratore) {
    if (dipendente == nullptr || datiSupplementari == nullptr || recordLavoratore == nullptr)
        return 0;
    Ricerca r;
    r.assunzione = pds::data(datiSupplementari, pds::dipa::DA_DATA_ASSUNZIONE);
    // Without this test a zero date would let any payslip with a non-negative start date match.
    if (r.assunzione <= 0) return 0;
    const int anno = pds::intero(recordLavoratore, pds::mtele::MT_ANNO);
    const int mese = pds::intero(recordLavoratore, pds::mtele::MT_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, pds::intero(dipendente, pds::dip::DIP_NUMERO), nullptr, 0, mese, ' ', 0, 0,
        visita, &r);
    return r.trovata ? 1 : 0;
}

}  // namespace kal::filing
