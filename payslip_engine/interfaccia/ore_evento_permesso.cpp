#include "payslip_engine/interfaccia/ore_evento_permesso.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
using core::Dec;

// The calendar's letters of 24 months, one a day from index 1.
constexpr std::size_t LETTERE_INTERVALLO = 745;

}  // namespace

Dec fnQuantitaEventoPermessoAspettativa(std::string_view personalizzazione, char unita,
                                        const char* lettere, int inizio, int fine, Dec divisore,
                                        Dec attuale) {
    int giorni = 0;
    if (inizio > 0 && fine >= inizio) {
        const int primo = core::dataDaNumero(inizio).giorno;
        const int ultimo =
            std::min<int>(primo + (fine - inizio), static_cast<int>(LETTERE_INTERVALLO) - 1);
        for (int i = primo; i <= ultimo; ++i)
            if (lettere[i] == 'L') ++giorni;
    }
    if (personalizzazione == "FIHAN1" || personalizzazione == "ALCIN")
        return Dec::daIntero(giorni * 2);
    if (personalizzazione == "FAHAN2")
        return std::min(Dec::daIntero(giorni) * divisore, Dec::daIntero(3) * divisore);
    if (personalizzazione == "CON151") giorni = fine >= inizio ? fine - inizio + 1 : 0;
    switch (unita) {
        case 'G':
            return Dec::daIntero(giorni);
        case 'H':
            if (divisore.zero()) return attuale;
            if (personalizzazione == "CDVVHH")
                return Dec::dividi(Dec::daIntero(giorni) * divisore, Dec::daIntero(2));
            return Dec::daIntero(giorni) * divisore;
        case 'M':
            return Dec::daIntero(1);
        default:
            return attuale;
    }
}

void sbCalcolaOreEventoPermessoAspettativaBusta(int azienda, const char* busta,
                                                const char* altriDati, const char* rBuste,
                                                char* causali, int valuta,
                                                const char* personalizzazione, char unita) {
    GuardiaModalitaWeb guardiaWeb;
    if (busta == nullptr || altriDati == nullptr || rBuste == nullptr || causali == nullptr ||
        personalizzazione == nullptr)
        return;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return;
    CalcoloBustaContext* ctx = contesto.get();
    // A host record of the frame's own: the payslip, its other data and its RBuste record, the
    // company and the currency, no callback.
    std::vector<char> host(host::DIMENSIONE, '\0');
    std::memcpy(pds::posto(host.data(), bh::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    std::memcpy(pds::posto(host.data(), bh::BH_SLOT_ALTRI_DATI), altriDati, DIMENSIONE_RECORD);
    std::memcpy(pds::posto(host::archivi(host.data()), pds::busta_host_archivi::BHA_RBUSTE), rBuste,
                DIMENSIONE_RECORD);
    scriviParola(host.data(), bh::BH_AZIENDA, azienda);
    scriviParola(host.data(), bh::BH_VALUTA, valuta);
    if (fnCaricaContestoBusta(ctx, host.data()) == 0) return;
    const int inizio = pds::data(causali, cb::CB_DATA_INIZIO);
    const int fine = pds::data(causali, cb::CB_DATA_FINE);
    const core::DataCivile dal = core::dataDaNumero(inizio);
    const core::DataCivile al = core::dataDaNumero(fine);
    std::string lettere(LETTERE_INTERVALLO, '\0');
    // A row without a period counts no working day.
    if (inizio > 0 && fine >= inizio &&
        fnOreGiorniCalendarioIntervallo(ctx, dal.mese, dal.anno, al.mese, al.anno,
                                        lettere.data()) != 0)
        return;
    const Dec quantita = fnQuantitaEventoPermessoAspettativa(
        personalizzazione, unita, lettere.data(), inizio, fine,
        pds::dec(ctx->recordBusta, bu::BU_ORE_GIORNALIERE), pds::dec(causali, cb::CB_QUANTITA));
    pds::setDec(causali, cb::CB_QUANTITA, quantita);
}

}  // namespace kal::payslip
