/*
 * Answers whether a payslip belongs to the declaration period by comparing year and month pairs,
 * the payslip's own reference first and its list of further periods after it.
 */
#include "filing_engine/employees/busta_riferita_periodo.hpp"

#include <cstring>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {
namespace bu = pds::buste;
}  // namespace

int fnBustaRiferitaAlPeriodo(const char* busta, const char* parametri) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    if (pds::intero(busta, bu::BU_ANNO_AUTORIZZAZIONE_CIG) == anno &&
        pds::intero(busta, bu::BU_MESE_AUTORIZZAZIONE_CIG) == mese)
        return 1;
    // The list counts as filled from the front, so the first incomplete entry ends it. For a run
    // of 3/2011, entries 2/2011 and 3/2011 give 1, while 2/2011, an empty entry and 3/2011 give 0.
    for (int i = 0; i < bu::BU_CODICE_AUTORIZZAZIONI_CIG.ripetizioni; ++i) {
        const char* codice = pds::posto(busta, bu::BU_CODICE_AUTORIZZAZIONI_CIG, i);
        const int annoPeriodo = pds::intero(busta, bu::BU_ANNO_AUTORIZZAZIONI_CIG, i);
        const int mesePeriodo = pds::intero(busta, bu::BU_MESE_AUTORIZZAZIONI_CIG, i);
        if (codice[0] == '\0' || pds::inizia(busta, bu::BU_CODICE_AUTORIZZAZIONI_CIG, "   ", i) ||
            annoPeriodo == 0 || mesePeriodo == 0)
            break;
        if (annoPeriodo == anno && mesePeriodo == mese) return 1;
    }
    return 0;
}

}  // namespace kal::filing
