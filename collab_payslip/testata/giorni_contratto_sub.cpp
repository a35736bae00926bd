#include "collab_payslip/testata/giorni_contratto_sub.hpp"

#include <algorithm>
#include <array>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/labor/contratti_collaborazione.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace co = pds::contratt;

// The day of the year of a date of that year (1 for the 1st of January), 0 for another year.
int giornoAnno(int32_t data, int anno) {
    if (data == 0 || core::dataDaNumero(data).anno != anno) return 0;
    return data - core::numeroGiorno(anno, 1, 1) + 1;
}

struct Mappa {
    std::array<bool, 367> giorno{};
    int anno = 0;
    int limite = 0;     // the day the master's date gives, 0 when it lies in another year
    int ricordato = 0;  // an end before that day
};

int segnaContratto(const char* contratto, void* dati, void* /*busta*/) {
    auto& m = *static_cast<Mappa*>(dati);
    const int ultimo = core::giorniNelMese(m.anno, 2) == 29 ? 366 : 365;
    const int inizio = std::max(1, giornoAnno(pds::data(contratto, co::CO_DATA_INIZIO), m.anno));
    int fine = giornoAnno(pds::data(contratto, co::CO_DATA_FINE), m.anno);
    if (fine == 0) fine = ultimo;
    if (m.limite != 0) {
        if (m.limite < fine) {
            fine = m.limite;
            if (m.ricordato != 0 && inizio >= m.ricordato) m.ricordato = 0;
        } else {
            m.ricordato = fine;
        }
    }
    for (int g = inizio; g <= fine; ++g)
        m.giorno[static_cast<std::size_t>(g)] = true;
    return 1;
}

}  // namespace

int fnGiorniContrattoAnnoSub(CalcoloBustaSubContext* ctx, const char* busta) {
    Mappa m;
    m.anno = pds::intero(busta, sb::SB_ANNO_CONTRATTO);
    m.limite = giornoAnno(pds::data(ctx->anagrafica, sd::SD_DATA_1433), m.anno);
    labor::stores::fnLAVFunzioneStandardLetturaContrattiW32(
        m.anno, pds::intero(busta, sb::SB_COLLABORATORE), -1, segnaContratto, &m, nullptr);
    if (m.ricordato != 0 && m.limite > m.ricordato)
        for (int g = m.ricordato + 1; g <= m.limite; ++g)
            m.giorno[static_cast<std::size_t>(g)] = true;
    const int n = static_cast<int>(std::count(m.giorno.begin(), m.giorno.end(), true));
    return std::min(n, 365);
}

}  // namespace kal::collab
