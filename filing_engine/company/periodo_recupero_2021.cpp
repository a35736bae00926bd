/*
 * Answers 1 or 0 on whether a declaration month falls in a period; two tests read the company's
 * month at 443 and one uses a fixed date. A null argument gives 0.
 */
#include "filing_engine/company/periodo_recupero_2021.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {
constexpr int AZ_OPZIONE_RECUPERO = 445;
constexpr int AZ_MESE_RECUPERO = 443;
}  // namespace

int fnPeriodoRecupero2021DaMeseAzienda(int mese, int anno, const char* recordAzienda) {
    if (recordAzienda == nullptr || recordAzienda[AZ_OPZIONE_RECUPERO] != 'S' || anno != 2021)
        return 0;
    return mese >= core::caricaInt16(recordAzienda + AZ_MESE_RECUPERO) ? 1 : 0;
}

int fnPeriodoDopoMeseAzienda(int mese, int anno, const char* recordAzienda) {
    if (recordAzienda == nullptr) return 0;
    const int meseAzienda = core::caricaInt16(recordAzienda + AZ_MESE_RECUPERO);
    // A company month of 0 sets no lower limit and gives 1 for any period. With month 5, 4/2021
    // gives 0, while 5/2021 and 1/2022 give 1.
    return meseAzienda == 0 || anno > 2021 || (anno == 2021 && mese >= meseAzienda) ? 1 : 0;
}

int fnPeriodoDopoGiugno2022(const char* parametri) {
    if (parametri == nullptr) return 0;
    const int anno = annoParametri(parametri);
    return anno > 2022 || (anno == 2022 && meseParametri(parametri) >= 7) ? 1 : 0;
}

}  // namespace kal::filing
