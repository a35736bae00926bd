/*
 * Looks through an employee's attendance days for events of kind "Ao" or "Ar" and hands back the
 * code and letter of the last day that has one. Each day is read from the "pres" archive, and its
 * event codes are looked up in the event table until one matches.
 */
#include "payslip_engine/eventi/evento_aspettativa_presenze.hpp"

#include <algorithm>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace pr = pds::pres;
namespace ev = pds::eventi;

int fnEventoAoArDaPresenze(int dipendente, int dal, int al, char* tipo) {
    // A period without its dates has no attendance to read: a company that keeps no attendance
    // clears them, and has no sheet either.
    if (dal <= 0 || al < dal) return 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) {
        sbErroreAperturaArchivio("pres", pres.errore());
        return 0;
    }
    const core::DataCivile inizio = core::dataDaNumero(dal);
    const core::DataCivile fine = core::dataDaNumero(al);
    // The last day is cut to the length of the first month: from 10 February 2023 to 30 March,
    // min(30, 28) stops at the 28th.
    const int ultimo = std::min(fine.giorno, fnGiorniMese(inizio.mese, inizio.anno));
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), 0);
    int trovato = 0;
    for (int g = inizio.giorno; g <= ultimo; ++g) {
        if (leggiGiornoFoglio(pres, giorno, dipendente, inizio.anno, inizio.mese, g) != 0) continue;
        for (int s = 0; s < pr::PR_EVENTO.ripetizioni; ++s) {
            const int codice = pds::intero(giorno.data(), pr::PR_EVENTO, s);
            // Empty slots and codes without a table entry are skipped before `evento` is read, as
            // the buffer may still hold the previous event.
            if (codice == 0 || fnLeggiTabellaEventi(codice, evento.data()) != 1) continue;
            const std::string_view genere = pds::testo(evento.data(), ev::EV_47);
            if (genere != "Ao" && genere != "Ar") continue;
            *tipo = genere == "Ao" ? 'S' : 'T';
            trovato = codice;
            // Leaves the slots of this day but not the days, so a later match replaces this one.
            // Without a match `tipo` keeps the caller's value.
            break;
        }
    }
    return trovato;
}

}  // namespace kal::payslip
