/*
 * Decides whether the run's month opens a new cycle of a hiring exemption. Two functions move the
 * hiring date forward by whole years and test the outcome against the run's month with
 * chiudeIlCiclo. The other two search the tele_rv items of earlier declarations and answer 1 as
 * long as no arrears turn up there. Missing parameters or supplementary data give 0 throughout.
 */
#include "filing_engine/exemptions/anniversari_esonero.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/exemptions/finestre_esoneri.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {

// The hiring date moved forward by `anni` years (29 February becomes 28 February).
int32_t dopoAnni(int32_t data, int anni) {
    const core::DataCivile d = core::dataDaNumero(data);
    const int anno = d.anno + anni;
    // The day is capped at the length of the target month: 29 February 2020 gives 28 February 2021
    // after one year, but 29 February 2024 after four.
    return core::numeroGiorno(anno, d.mese, std::min(d.giorno, fnGiorniMese(d.mese, anno)));
}

// The date closes the month before the run's month, or falls in the run's month before its end.
bool chiudeIlCiclo(const char* parametri, int32_t data) {
    const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
    const int mese = pds::intero(parametri, pds::parametri::PAR_MESE);
    int mp = 0, ap = 0;
    sbMeseAnnoPrecedente(mese, anno, &mp, &ap);
    const core::DataCivile d = core::dataDaNumero(data);
    // For a run of May 2022, 30 April and 1 to 30 May 2022 match, while 31 May does not: it is
    // left to the June run, where it is the last day of the previous month. This way a date
    // matches one run month and not two.
    if (d.anno == ap && d.mese == mp && d.giorno == fnGiorniMese(mp, ap)) return true;
    return d.anno == anno && d.mese == mese && d.giorno < fnGiorniMese(mese, anno);
}

int32_t assunzione(const char* datiSupplementari) {
    return datiSupplementari != nullptr
               ? pds::data(datiSupplementari, pds::dipa::DA_DATA_ASSUNZIONE)
               : 0;
}

}  // namespace

int fnFineAnnoEsoneroNelMese(const char* parametri, const char* datiSupplementari, int /*tipo*/) {
    const int32_t data = assunzione(datiSupplementari);
    if (parametri == nullptr || data <= 0) return 0;
    // Hired on 1 April 2021, the year ends on 31 March 2022 and the April 2022 run answers 1;
    // hired on 15 April 2021, it ends on 14 April 2022 and the same run answers 1.
    return chiudeIlCiclo(parametri, dopoAnni(data, 1) - 1) ? 1 : 0;
}

int fnFineEsoneroNelMese(const char* parametri, const char* datiSupplementari, int tipo) {
    int anniversari = 0;
    if (tipo == 31 || tipo == 40) anniversari = 3;
    if (tipo == 32 || tipo == 41) anniversari = 4;
    const int32_t data = assunzione(datiSupplementari);
    if (parametri == nullptr || anniversari == 0 || data <= 0) return 0;
    for (int k = 1; k <= anniversari; ++k) {
        // Only the first anniversary loses a day. Hired on 1 April 2021, kind 31 tests 31 March
        // 2022, 1 April 2023 and 1 April 2024, which match the April runs of those three years.
        const int32_t ricorrenza = dopoAnni(data, k) - (k == 1 ? 1 : 0);
        if (chiudeIlCiclo(parametri, ricorrenza)) return 1;
    }
    return 0;
}

int fnArretratiTipo38_39NonDichiarati(const char* parametri, const char* lavoratore,
                                      const char* datiSupplementari, int tipo) {
    if (parametri == nullptr || datiSupplementari == nullptr ||
        fnIsFinestraTipi29_30(parametri, tipo) == 0)
        return 0;
    constexpr int ANNO_ARRETRATI = 2021;
    const std::string codice(pds::testo(datiSupplementari, pds::dipa::DA_CODICE_ESONERO));
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
    const int mese = pds::intero(parametri, pds::parametri::PAR_MESE);
    // An item counts as declared when its total is not zero. The reference year is fixed at 2021,
    // whichever year the declaration belongs to.
    auto dichiarato = [&](int annoDichiarato, int meseDichiarato, int riferimento) {
        return fnTotaleVociTeleRV(azienda, annoDichiarato, meseDichiarato, nullptr, lavoratore, -1,
                                  -1, codice.c_str(), riferimento, ANNO_ARRETRATI, nullptr) != 0;
    };
    // The November 2021 declaration claimed months of 2021 up to November.
    for (int riferimento = 1; riferimento <= 11; ++riferimento)
        if (dichiarato(ANNO_ARRETRATI, 11, riferimento)) return 0;
    // From 2022 the declarations of the year up to the run's month, for any month of 2021.
    if (anno > ANNO_ARRETRATI)
        for (int m = 1; m <= mese; ++m)
            for (int riferimento = 1; riferimento <= 12; ++riferimento)
                if (dichiarato(anno, m, riferimento)) return 0;
    // A run of 2021 gets here after 11 searches, a run of January 2022 after 11 + 12 = 23, all of
    // them without a match.
    return 1;
}

int fnArretratiTipo40_41NonDichiarati(const char* parametri, const char* lavoratore,
                                      const char* datiSupplementari, int tipo) {
    if (parametri == nullptr || datiSupplementari == nullptr ||
        fnIsFinestraTipi31_32(parametri, tipo) == 0)
        return 0;
    constexpr int PRIMO_MESE = 10;
    const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
    const int mese = pds::intero(parametri, pds::parametri::PAR_MESE);
    // Before November no earlier declaration can hold these arrears, so the answer is 1 without a
    // search.
    if (mese < 11) return 1;
    const std::string codice(pds::testo(datiSupplementari, pds::dipa::DA_CODICE_ESONERO));
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    // The run's own month is left out. In November only the October declaration is searched, for
    // reference months 1 to 9.
    for (int dichiarato = PRIMO_MESE; dichiarato < mese; ++dichiarato)
        for (int riferimento = 1; riferimento < dichiarato; ++riferimento)
            if (fnTotaleVociTeleRV(azienda, anno, dichiarato, nullptr, lavoratore, -1, -1,
                                   codice.c_str(), riferimento, anno, nullptr) != 0)
                return 0;
    return 1;
}

}  // namespace kal::filing
