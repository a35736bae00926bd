#include "filing_engine/archives/periodo_nell_intervallo.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

namespace {

constexpr int ANNO_INIZIO = 177, MESE_INIZIO = 179, ANNO_FINE = 181, MESE_FINE = 183;

}  // namespace

int fnPeriodoDenunciaNelIntervallo(const char* parametri, const char* record) {
    const int annoInizio = isam::ldint(record + ANNO_INIZIO);
    const int meseInizio = isam::ldint(record + MESE_INIZIO);
    const int annoFine = isam::ldint(record + ANNO_FINE);
    const int meseFine = isam::ldint(record + MESE_FINE);
    if (annoInizio == 0 || meseInizio == 0 || annoFine == 0 || meseFine == 0) return 0;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    if (annoInizio == anno && annoFine == anno) return meseInizio <= mese && mese <= meseFine;
    if (annoInizio == anno) return mese >= meseInizio;
    if (annoFine != anno) return annoInizio < anno && anno < annoFine;
    return mese <= meseFine;
}

}  // namespace kal::filing
