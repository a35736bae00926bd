#include "payslip_engine/eventi/aspettativa_mese.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/labor/presenze_azienda.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace pr = pds::pres;

constexpr int GIORNI_MINIMI_RAPPORTO = 15;

// Days from `dal` to `al`, both counted; 0 when the range is empty.
int giorniTra(int32_t dal, int32_t al) {
    return al >= dal ? al - dal + 1 : 0;
}

// The days from `dal` to `al` on which the employee's attendance sheet carries a leave event
// (payslip kind "Ao" or "Ar" in the event table).
int giorniAspettativaFoglio(int dipendente, int32_t dal, int32_t al) {
    FoglioPresenzeDipendente foglio(dipendente);
    if (!foglio) return 0;
    TabellaEventiAperta eventi;
    if (!eventi.aperta()) return 0;
    std::vector<char> evento(static_cast<std::size_t>(pds::eventi::tracciato.lunghezza), '\0');
    int giorni = 0;
    for (int32_t g = dal; g <= al; ++g) {
        const char* giorno = foglio.giorno(g);
        if (giorno == nullptr) continue;
        for (int s = 0; s < pr::PR_EVENTO.ripetizioni; ++s) {
            const int codice = pds::intero(giorno, pr::PR_EVENTO, s);
            if (codice == 0 || !eventi.leggi(codice, evento)) continue;
            const std::string_view genere = pds::testo(evento.data(), pds::eventi::EV_47);
            if (genere == "Ao" || genere == "Ar") {
                ++giorni;
                break;
            }
        }
    }
    return giorni;
}

}  // namespace

void sbVerificaPeriodoAspettativaMese(const char* ditta, const char* anagrafica,
                                      int32_t dataCessazione, const char* busta,
                                      char* nuovoConguaglio, int meseRiferimento,
                                      int annoRiferimento) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return;
    const int32_t primo = core::numeroGiorno(annoRiferimento, meseRiferimento, 1);
    const int32_t ultimo = core::numeroGiorno(
        annoRiferimento, meseRiferimento, core::giorniNelMese(annoRiferimento, meseRiferimento));
    const int32_t assunzione = pds::data(anagrafica, pds::dip::DIP_DATA_ASSUNZIONE);
    const int32_t dal = std::max(primo, assunzione);
    const int32_t al = dataCessazione > 0 ? std::min(ultimo, dataCessazione) : ultimo;
    if (giorniTra(dal, al) < GIORNI_MINIMI_RAPPORTO) return;

    const int32_t inizioPeriodo = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t finePeriodo = pds::data(busta, bu::BU_PERIODO_FINE);
    int giorni = 0;
    const char tipo = pds::lettera(busta, bu::BU_LETTERA_EVENTO);
    if (tipo != '\0' && std::strchr("BCES", tipo) != nullptr) {
        const int32_t inizio = pds::data(busta, bu::BU_DATA_EVENTO);
        const int32_t fine = pds::data(busta, bu::BU_DATA_EVENTO_2);
        if (inizio != 0 && fine != 0)
            giorni = giorniTra(std::max(inizio, inizioPeriodo), std::min(fine, finePeriodo));
    } else if (labor::svc5::CheckModPresenze_Azi(pds::intero(ditta, pds::ditte::DT_DITTA), 1) !=
               0) {
        giorni = giorniAspettativaFoglio(pds::intero(busta, bu::BU_DIPENDENTE), inizioPeriodo,
                                         finePeriodo);
    }
    pds::setIntero(nuovoConguaglio, pds::abuste::AB_ASPI_GIORNI_MESE_CESSAZIONE, giorni);
}

}  // namespace kal::payslip
