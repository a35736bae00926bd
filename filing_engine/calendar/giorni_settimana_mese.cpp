#include "filing_engine/calendar/giorni_settimana_mese.hpp"

#include <algorithm>

#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/pres.hpp"

namespace kal::filing {

void sbGiorniSettimanaMese(int settimana, int anno, int mese, int32_t* dal, int32_t* al) {
    char d1[4], d2[4];
    sbDateSettimana(settimana, anno, d1, d2);
    *dal = core::caricaInt32(d1);
    *al = core::caricaInt32(d2);
    if (mese < 1 || mese > 12) {
        *al = *dal - 1;
        return;
    }
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = primo + core::giorniNelMese(anno, mese) - 1;
    if (*dal < primo && !(core::dataDaNumero(*dal).mese == 12 && mese == 1)) *dal = primo;
    *al = std::min(*al, ultimo);
}

bool fnLeggiPresenzaGiorno(isam::ArchivioAperto& presenze, std::vector<char>& record,
                           int dipendente, int32_t giorno) {
    namespace pr = pds::pres;
    std::fill(record.begin(), record.end(), 0);
    const core::DataCivile d = core::dataDaNumero(giorno);
    pds::setLettera(record, pr::PR_TIPO, 'A');
    pds::setIntero(record.data(), pr::PR_ANNO, d.anno);
    pds::setIntero(record.data(), pr::PR_MESE, d.mese);
    pds::setIntero(record.data(), pr::PR_GIORNO, d.giorno);
    pds::setIntero(record.data(), pr::PR_DIPENDENTE, dipendente);
    return presenze.leggiEsatto(record) == 0;
}

}  // namespace kal::filing
