#include "filing_engine/exemptions/percentuale_part_time_esonero.hpp"

#include <cstdint>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {
constexpr int LUNGHEZZA_RECORD = 2048;
}  // namespace

int fnPercentualePartTimeMediaEsonero(int azienda, const char* posizione, const char* lavoratore,
                                      int mese, int anno, const char* percentuale, char* media,
                                      const char* datiSupplementari) {
    if (datiSupplementari == nullptr || lavoratore == nullptr || media == nullptr) return 0;
    const int32_t dal = pds::data(datiSupplementari, pds::dipa::DA_DATA_ASSUNZIONE);
    const int32_t al = pds::data(datiSupplementari, pds::dipa::DA_FINE_ESONERO);
    if (dal <= 0 || al < dal) return 0;
    const core::Dec cento = core::Dec::daIntero(100);
    core::Dec corrente = percentuale != nullptr ? campi::decimale(percentuale, 0) : core::Dec{};
    if (corrente.zero()) corrente = cento;
    const core::DataCivile d = core::dataDaNumero(dal);
    const core::DataCivile f = core::dataDaNumero(al);
    core::Dec somma;
    int mesi = 0;
    int pieno = 0;
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    for (int a = d.anno, m = d.mese; a * 12 + m <= f.anno * 12 + f.mese;
         sbMeseSuccessivo(m, a, &m, &a)) {
        core::Dec valore = corrente;
        if (a * 12 + m < anno * 12 + mese) {
            valore = cento;
            if (fnCercaRecordMteleDC(azienda, a, m, posizione, lavoratore, 1, record.data()) == 1)
                valore = pds::dec(record.data(), pds::mtele::MTDPERCPT);
            if (valore.zero()) valore = cento;
        }
        if (valore == cento) pieno = 1;
        somma += valore;
        ++mesi;
    }
    core::Dec::dividi(somma, core::Dec::daIntero(mesi)).arrotondato(2).salva(media, 7);
    return pieno;
}

}  // namespace kal::filing
