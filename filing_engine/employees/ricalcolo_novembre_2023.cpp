/*
 * Compares the contribution rates of one payslip with those of the same employee's payslips of
 * months 7 to 10 and posts an item where the first rate has risen. The entry routine loads the
 * reference rates into a state record, and the archive reader hands payslips to the visitor
 * together with that record, where the visitor counts the items written. The year comes from the
 * payslip passed in and is not tested, so the caller must choose the November 2023 one.
 */
#include "filing_engine/employees/ricalcolo_novembre_2023.hpp"

#include <array>

#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/employees/imponibile_esonero.hpp"
#include "filing_engine/posting/esoneri_voci_lavoratore.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/labor/aliquota_inps_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
// The months of 2023 whose contributions November recalculates.
constexpr int DA_MESE = 7;
constexpr int A_MESE = 10;

struct Aliquote {
    Dec prima;
    Dec seconda;
};

Aliquote aliquoteBusta(const char* dipendente, const char* busta) {
    char prima[LUNGHEZZA_DECIMALE], seconda[LUNGHEZZA_DECIMALE];
    labor::svc5::GetPercInps_Dip_TotW32(dipendente, busta, prima, seconda);
    return {Dec::carica(prima, LUNGHEZZA_DECIMALE), Dec::carica(seconda, LUNGHEZZA_DECIMALE)};
}

Dec percentuale(Dec base, Dec aliquota) {
    // With base 1,000 and a rate difference of 0.5 this gives 5.
    return arrotondatoValuta(Dec::dividi(base * aliquota, Dec::daIntero(100)), 0);
}

struct RicalcoloNovembre {
    const char* parametri;
    const char* dipendente;
    const char* teleR;
    Aliquote novembre;
    int scritte = 0;
};

}  // namespace

int fnVisitaBustaNovembre2023(char* busta, void* dati) {
    auto& s = *static_cast<RicalcoloNovembre*>(dati);
    const Aliquote precedente = aliquoteBusta(s.dipendente, busta);
    // The first rate alone decides; returning 1 lets the walk go on to the next payslip.
    if (!(s.novembre.prima > precedente.prima)) return 1;
    char imponibile[LUNGHEZZA_DECIMALE];
    sbImponibileEsonero(busta, imponibile);
    const Dec base = Dec::carica(imponibile, LUNGHEZZA_DECIMALE);
    const Dec importo = percentuale(base, s.novembre.prima - precedente.prima);
    // One byte more than the field, zeroed, so the code stays terminated when passed on as text.
    std::array<char, pds::dipf::DF_CODICE.lunghezza + 1> codice{};
    if (importo.zero() || fnCodiceDatiSupplementariF(s.dipendente, codice.data()) == 0) return 1;
    // The second difference is not tested, so it may be zero or negative and is still posted.
    const Dec secondo = percentuale(base, s.novembre.seconda - precedente.seconda);
    char primoImporto[LUNGHEZZA_DECIMALE], importoVoce[LUNGHEZZA_DECIMALE],
        secondoImporto[LUNGHEZZA_DECIMALE];
    base.salva(primoImporto, LUNGHEZZA_DECIMALE);
    importo.salva(importoVoce, LUNGHEZZA_DECIMALE);
    secondo.salva(secondoImporto, LUNGHEZZA_DECIMALE);
    if (fnScriviVoceTeleRVLavoratore(
            s.parametri, s.teleR, codice.data(), "N", pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_MESE), primoImporto, importoVoce, secondoImporto, 1) > 0)
        ++s.scritte;
    return 1;
}

int fnRicalcoloNovembre2023(const char* parametri, const char* dipendente, const char* busta,
                            const char* teleR) {
    RicalcoloNovembre s{parametri, dipendente, teleR, aliquoteBusta(dipendente, busta)};
    // The visitor works on `s` through its address, so the count is complete only once the walk
    // has returned.
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), DA_MESE, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0,
        A_MESE, ' ', 0, 0, fnVisitaBustaNovembre2023, &s);
    return s.scritte;
}

}  // namespace kal::filing
