/*
 * Answers two questions by walking the attendance sheet day by day over a payslip's period: which
 * fixed-month value belongs to an item's event, and how many hours count under a weekly cap. Both
 * clear their result first, open "pres" for themselves and pass over days that cannot be read. A
 * negative return means the file did not open.
 */
#include "payslip_engine/presenze/consultazioni_presenze_cig.hpp"

#include <algorithm>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace pr = pds::pres;
using core::Dec;

constexpr int SLOT_EVENTI = 5;
constexpr int DOMENICA = 7;

// The result is negative in either case: error 2 gives -2, and an error that is not positive gives
// -1.
int erroreApertura(const isam::ArchivioAperto& pres) {
    return pres.errore() > 0 ? -pres.errore() : -1;
}

// The days of the payslip period in the context's reference month.
struct PeriodoFoglio {
    int anno, mese, dal, al;
};
// Only the day numbers come from the payslip's dates; year and month are those of the context.
PeriodoFoglio periodoFoglio(const CalcoloBustaContext* ctx, const char* busta) {
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    const core::DataCivile fine = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
    return {ctx->annoRiferimento, ctx->meseRiferimento, inizio.giorno, fine.giorno};
}

bool domenica(int anno, int mese, int giorno) {
    char data[4];
    core::salvaInt32(data, core::numeroGiorno(anno, mese, giorno));
    return base::GetNomeGiorno(data) == DOMENICA;
}

}  // namespace

// The first matching event in day and slot order decides. The return is 0 with or without a match,
// so a missing event looks like a value of 0.
int fnValoreEventoPresenzeCausale(CalcoloBustaContext* ctx, int causale, int* risultato) {
    *risultato = 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return erroreApertura(pres);
    const PeriodoFoglio p = periodoFoglio(ctx, ctx->recordBusta);
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    // Sized for the larger of file record and layout, so field reads stay inside the buffer even
    // if the file's records are shorter.
    std::vector<char> giorno(
        static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), pr::tracciato.lunghezza)), '\0');
    EventiFoglio eventi;
    for (int g = p.dal; g <= p.al; ++g) {
        if (leggiGiornoFoglio(pres, giorno, dipendente, p.anno, p.mese, g) != 0) continue;
        for (int i = 0; i < SLOT_EVENTI; ++i) {
            const char* evento = eventi.evento(pds::intero(giorno.data(), pr::PR_EVENTO, i));
            if (evento == nullptr) continue;
            const int voce = pds::intero(evento, pds::eventi::EV_CAUSALE);
            if (voce != 0 && voce == causale) {
                *risultato = pds::intero(evento, pds::eventi::EV_CAUSALE_MESE_FISSO);
                return 0;
            }
        }
    }
    return 0;
}

int fnOrePresenzaLimiteSettimanale(CalcoloBustaContext* ctx, const char* busta,
                                   const char* massimaleSettimanale, char* risultato) {
    Dec{}.salva(risultato, 7);
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return erroreApertura(pres);
    const PeriodoFoglio p = periodoFoglio(ctx, busta);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const Dec massimale = Dec::carica(massimaleSettimanale, 7);
    std::vector<char> giorno(
        static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), pr::tracciato.lunghezza)), '\0');
    Dec totale, settimana;
    // Caps one week and starts the next from zero. With a cap of 40, weeks of 44 and 38 hours add
    // 40 + 38 = 78.
    auto chiudiSettimana = [&] {
        totale += settimana > massimale ? massimale : settimana;
        settimana = Dec{};
    };
    for (int g = p.dal; g <= p.al; ++g) {
        if (leggiGiornoFoglio(pres, giorno, dipendente, p.anno, p.mese, g) != 0) continue;
        settimana += pds::dec(giorno.data(), pr::PR_ORE);
        for (int i = 0; i < SLOT_EVENTI; ++i)
            settimana += pds::dec(giorno.data(), pr::PR_ORE_EVENTO, i);
        // Tested after the day's hours are added, so a Sunday counts in the week it ends.
        if (domenica(p.anno, p.mese, g)) chiudiSettimana();
    }
    // Days after the last closed week are still open here and are capped in the same way.
    if (!settimana.zero()) chiudiSettimana();
    totale.salva(risultato, 7);
    return 0;
}

}  // namespace kal::payslip
