/*
 * Decides from the hiring date whether an exemption cycle restarts in the run's month, and from
 * tele_rv whether the exemption code has been absent since November 2021. The two anniversary
 * tests shift the hiring date by whole years and pass the result to the same month check, so both
 * treat month ends alike. A missing hiring date reads as 0 and ends either test with 0.
 */
#include "filing_engine/company/anniversari_esonero.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/monthly/esoneri_arretrati_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {

constexpr int SUP_DATA_ASSUNZIONE = pds::dipa::DA_DATA_ASSUNZIONE.offset;
constexpr int SUP_CODICE_ESONERO = pds::dipa::DA_CODICE_ESONERO.offset;

// The hiring date moved forward by `anni` years (29 February becomes 28 February).
int32_t dopoAnni(int32_t data, int anni) {
    const core::DataCivile d = core::dataDaNumero(data);
    const int anno = d.anno + anni;
    return core::numeroGiorno(anno, d.mese, std::min(d.giorno, fnGiorniMese(d.mese, anno)));
}

// The date closes the month before the run's month, or falls in the run's month before its end.
bool chiudeIlCiclo(const char* parametri, int32_t data) {
    const int anno = core::caricaInt16(parametri + PAR_ANNO);
    const int mese = core::caricaInt16(parametri + PAR_MESE);
    int mp = 0, ap = 0;
    sbMeseAnnoPrecedente(mese, anno, &mp, &ap);
    const core::DataCivile d = core::dataDaNumero(data);
    // The last day of the previous month counts for this run. The last day of the run's own month
    // is left out below, since the next run picks it up here and would otherwise restart the cycle
    // twice.
    if (d.anno == ap && d.mese == mp && d.giorno == fnGiorniMese(mp, ap)) return true;
    return d.anno == anno && d.mese == mese && d.giorno < fnGiorniMese(mese, anno);
}

int32_t assunzione(const char* datiSupplementari) {
    return datiSupplementari != nullptr ? core::caricaInt32(datiSupplementari + SUP_DATA_ASSUNZIONE)
                                        : 0;
}

}  // namespace

int fnAnniversarioEsoneroNelMese(const char* parametri, const char* datiSupplementari,
                                 int /*tipo*/) {
    const int32_t data = assunzione(datiSupplementari);
    if (parametri == nullptr || data <= 0) return 0;
    // Hired on 1 March 2022, the year closes on 28 February 2023 and the March 2023 run answers 1.
    // Hired on 15 March 2022, it closes on 14 March 2023, again in the March run.
    return chiudeIlCiclo(parametri, dopoAnni(data, 1) - 1) ? 1 : 0;
}

int fnRicorrenzaEsoneroNelMese(const char* parametri, const char* datiSupplementari, int tipo) {
    int anniversari = 0;
    if (tipo == 31 || tipo == 40) anniversari = 3;
    if (tipo == 32 || tipo == 41) anniversari = 4;
    const int32_t data = assunzione(datiSupplementari);
    if (parametri == nullptr || anniversari == 0 || data <= 0) return 0;
    for (int k = 1; k <= anniversari; ++k) {
        // Only the first anniversary loses a day. Hired on 1 April 2021, the dates tested are 31
        // March 2022, then 1 April 2023 and 1 April 2024.
        const int32_t ricorrenza = dopoAnni(data, k) - (k == 1 ? 1 : 0);
        if (chiudeIlCiclo(parametri, ricorrenza)) return 1;
    }
    return 0;
}

int fnCodiceEsoneroAssenteDa2021(const char* parametri, const char* lavoratore,
                                 const char* datiSupplementari, int tipo) {
    if (!(tipo == 29 || tipo == 30 || tipo == 38 || tipo == 39) || parametri == nullptr ||
        datiSupplementari == nullptr)
        return 0;
    const std::string codice(datiSupplementari + SUP_CODICE_ESONERO, 4);
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    int anno = 2021, mese = 11;
    const int annoFine = core::caricaInt16(parametri + PAR_ANNO);
    const int meseFine = core::caricaInt16(parametri + PAR_MESE);
    // Year times 12 plus month gives one rising number across years: December 2021 is 24264,
    // January 2022 is 24265.
    while (anno * 12 + mese <= annoFine * 12 + meseFine) {
        const int esito = fnLeggiVociEsoneroTeleRV(azienda, anno, mese, nullptr, lavoratore, -1, -1,
                                                   codice.c_str(), nullptr, nullptr, nullptr);
        // A negative result also ends here with 0, so a failed read is not taken for an absent
        // code.
        if (esito != 0) return 0;
        sbMeseSuccessivo(mese, anno, &mese, &anno);
    }
    return 1;
}

}  // namespace kal::filing
