#include "payslip_engine/ferie/ferie_colf_presenze.hpp"

#include <string_view>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

bool ngofeg(const char* r) {
    return pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == "NGOFEG";
}

// The annual holiday days of the numeric sheet.
constexpr const pds::Campo& ferieAnnue() {
    for (const pds::Campo& c : pds::numerica::NU_PROGRESSIVI)
        if (c.nome == std::string_view("NU_PROGRESSIVO_0525")) return c;
    throw "campo della scheda numerica sconosciuto";
}

}  // namespace

int fnRigaFerieColfDaPresenze(CalcoloBustaContext* ctx, int n) {
    const char* a = ctx->anagraficaDipendente;
    const char* r = riga(ctx, n);
    if (pds::lettera(a, pds::dip::DIP_LAVORATORE_DOMESTICO) != 'S' ||
        pds::lettera(r, rcb::RCB_UNITA) != 'G')
        return 0;
    char scheda[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, pds::intero(a, pds::dip::DIP_ANNO),
                                                        pds::intero(a, pds::dip::DIP_NUMERO), 1,
                                                        1) != 0)
        return 0;
    constexpr const pds::Campo& annue = ferieAnnue();
    if (ngofeg(r)) return pds::dec(scheda, annue) == Dec::daIntero(26) ? 1 : 0;
    const char classe = pds::lettera(r, rcb::RCB_CLASSE_ASSENZA);
    const bool senzaPersonalizzazione =
        pds::testo(r, rcb::RCB_PERSONALIZZAZIONE).find_first_not_of(" \0", 0, 2) ==
        std::string_view::npos;
    return (classe == '1' || classe == '5' || classe == '6') && senzaPersonalizzazione &&
                   pds::lettera(r, rcb::RCB_BLOCCATA) != 1
               ? 1
               : 0;
}

int fnGiorniFerieColfPresenze(CalcoloBustaContext* ctx, int n, char* giorni) {
    namespace pr = pds::pres;
    const char* r = riga(ctx, n);
    if (ngofeg(r)) return 1;
    Dec{}.salva(giorni, 7);
    const char* busta = ctx->recordBusta;
    FoglioPresenzeDipendente foglio(pds::intero(busta, bu::BU_DIPENDENTE));
    if (!foglio) return 0;
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    const int giorniMese = core::giorniNelMese(anno, mese);
    const auto giornoPeriodo = [&](const pds::Campo& c, int altrimenti) {
        const int g = core::dataDaNumero(pds::data(busta, c)).giorno;
        return g >= 1 && g <= giorniMese ? g : altrimenti;
    };
    const char classe = pds::lettera(r, rcb::RCB_CLASSE_ASSENZA);
    EventiFoglio eventi;
    int conteggio = 0;
    for (int g = giornoPeriodo(bu::BU_PERIODO_INIZIO, 1),
             ultimo = giornoPeriodo(bu::BU_PERIODO_FINE, giorniMese);
         g <= ultimo; ++g) {
        const char* giorno = foglio.giorno(core::numeroGiorno(anno, mese, g));
        if (giorno == nullptr) continue;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            if (pds::dec(giorno, pr::PR_ORE_EVENTO, k).zero()) continue;
            const char* e = eventi.evento(pds::intero(giorno, pr::PR_EVENTO, k));
            if (e == nullptr) continue;
            const char* voce = eventi.causale(pds::intero(e, pds::eventi::EV_CAUSALE));
            if (voce != nullptr && pds::lettera(voce, pds::causa::CA_GRUPPO) == classe) {
                ++conteggio;
                break;
            }
        }
    }
    Dec::daIntero(conteggio).salva(giorni, 7);
    return 0;
}

}  // namespace kal::payslip
