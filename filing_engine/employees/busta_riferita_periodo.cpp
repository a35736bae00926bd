#include "filing_engine/employees/busta_riferita_periodo.hpp"

#include <cstring>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"

namespace kal::filing {

namespace {
constexpr int BU_ANNO_RIFERIMENTO = 1119, BU_MESE_RIFERIMENTO = 1121;
constexpr int BU_PERIODI = 1148, BU_PASSO_PERIODO = 31, BU_NUMERO_PERIODI = 5;
constexpr int PE_ANNO = 3, PE_MESE = 5;
}  // namespace

int fnBustaRiferitaAlPeriodo(const char* busta, const char* parametri) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    if (campi::intero(busta, BU_ANNO_RIFERIMENTO) == anno &&
        campi::intero(busta, BU_MESE_RIFERIMENTO) == mese)
        return 1;
    for (int i = 0; i < BU_NUMERO_PERIODI; ++i) {
        const char* p = busta + BU_PERIODI + BU_PASSO_PERIODO * i;
        const int annoPeriodo = campi::intero(p, PE_ANNO), mesePeriodo = campi::intero(p, PE_MESE);
        if (p[0] == '\0' || std::memcmp(p, "   ", 3) == 0 || annoPeriodo == 0 || mesePeriodo == 0)
            break;
        if (annoPeriodo == anno && mesePeriodo == mese) return 1;
    }
    return 0;
}

}  // namespace kal::filing
