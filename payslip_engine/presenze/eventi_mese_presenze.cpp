/*
 * Adds up one event category from the employee's attendance sheet, day by day, and stores hours
 * and days as 7-byte decimals. Slots are summed per day first, so a day with two matching slots
 * counts as one day. The results reach the caller's buffers only after the last day has been read.
 */
#include "payslip_engine/presenze/eventi_mese_presenze.hpp"

#include <algorithm>
#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"

namespace kal::payslip {

void sbPresenzeEventiMese(CalcoloBustaContext* ctx, int primoGiorno, int ultimoGiorno,
                          const char* categoria, char* ore, char* giorni) {
    namespace ev = pds::eventi;
    namespace pr = pds::pres;
    using core::Dec;
    Dec totaleOre, totaleGiorni;
    // Zeros are stored before the sheet is opened, so the error return leaves valid decimals.
    totaleOre.salva(ore, 7);
    totaleGiorni.salva(giorni, 7);
    FoglioPresenzeDipendente foglio(pds::intero(ctx->recordBusta, pds::buste::BU_DIPENDENTE));
    if (!foglio) {
        sbErroreAperturaArchivio("pres", foglio.errore());
        return;
    }
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    const int giorniMese = core::giorniNelMese(anno, mese);
    // Each bound falls back on its own: in a 30-day month, 0 to 31 becomes 1 to 30. With the first
    // day after the last the loop does not run and both totals stay 0.
    const int primo = primoGiorno >= 1 && primoGiorno <= giorniMese ? primoGiorno : 1;
    const int ultimo = ultimoGiorno >= 1 && ultimoGiorno <= giorniMese ? ultimoGiorno : giorniMese;
    EventiFoglio eventi;
    for (int g = primo; g <= ultimo; ++g) {
        const char* r = foglio.giorno(core::numeroGiorno(anno, mese, g));
        if (r == nullptr) continue;
        Dec delGiorno;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            // The category is compared over the field's full length, so a one-letter category must
            // come padded with its blank.
            const char* e = eventi.evento(pds::intero(r, pr::PR_EVENTO, k));
            if (e == nullptr || std::memcmp(pds::posto(e, ev::EV_47), categoria,
                                            static_cast<std::size_t>(ev::EV_47.lunghezza)) != 0)
                continue;
            delGiorno = delGiorno + pds::dec(r, pr::PR_ORE_EVENTO, k);
        }
        if (delGiorno.zero()) continue;
        totaleOre = totaleOre + delGiorno;
        totaleGiorni = totaleGiorni + Dec::daIntero(1);
    }
    totaleOre.salva(ore, 7);
    totaleGiorni.salva(giorni, 7);
}

}  // namespace kal::payslip
