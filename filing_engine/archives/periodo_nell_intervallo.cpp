#include "filing_engine/archives/periodo_nell_intervallo.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/inps.hpp"

namespace kal::filing {

int fnPeriodoDenunciaNelIntervallo(const char* parametri, const char* record) {
    namespace in = pds::inps;
    const int annoInizio = pds::intero(record, in::IN_ESENZIONE_ANNO_DAL);
    const int meseInizio = pds::intero(record, in::IN_ESENZIONE_MESE_DAL);
    const int annoFine = pds::intero(record, in::IN_ESENZIONE_ANNO_AL);
    const int meseFine = pds::intero(record, in::IN_ESENZIONE_MESE_AL);
    if (annoInizio == 0 || meseInizio == 0 || annoFine == 0 || meseFine == 0) return 0;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    if (annoInizio == anno && annoFine == anno) return meseInizio <= mese && mese <= meseFine;
    if (annoInizio == anno) return mese >= meseInizio;
    if (annoFine != anno) return annoInizio < anno && anno < annoFine;
    return mese <= meseFine;
}

}  // namespace kal::filing
