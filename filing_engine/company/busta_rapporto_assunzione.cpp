/*
 * Tells whether a worker has a payslip whose period starts on or after the hiring date. The search
 * data travels through the standard payslip reader as an opaque pointer, and the callback records
 * the match in it.
 */
#include "filing_engine/company/busta_rapporto_assunzione.hpp"

#include <cstdint>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

constexpr int LAV_MESE = 2;
constexpr int LAV_ANNO = 4;

struct Ricerca {
    int32_t assunzione = 0;
    bool trovata = false;
};

int visita(char* busta, void* dati) {
    auto* r = static_cast<Ricerca*>(dati);
    // A period that starts on the hiring day itself counts. One match settles the question, so the
    // callback then answers 2 instead of 1.
    if (core::caricaInt32(busta + pds::buste::BU_PERIODO_INIZIO.offset) >= r->assunzione) {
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
    r.assunzione = core::caricaInt32(datiSupplementari + pds::dipa::DA_DATA_ASSUNZIONE.offset);
    // With a hiring date of 0 the comparison in the callback would accept any payslip with a valid
    // start date.
    if (r.assunzione <= 0) return 0;
    const int anno = core::caricaInt16(recordLavoratore + LAV_ANNO);
    const int mese = core::caricaInt16(recordLavoratore + LAV_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, core::caricaInt16(dipendente + pds::dip::DIP_NUMERO.offset), nullptr, 0, mese,
        ' ', 0, 0, visita, &r);
    return r.trovata ? 1 : 0;
}

}  // namespace kal::filing
