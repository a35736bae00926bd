#include "payslip_engine/mensilita_tfr/rateo_mensilita_aggiuntiva.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/regole_comuni/ratei_mensilita.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace di = pds::dip;
namespace dt = pds::ditte;

// The switches of the four pays: the company's and the employee's.
const pds::Campo* const SWITCH_DITTA[4] = {&dt::DT_TREDICESIMA, &dt::DT_QUATTORDICESIMA,
                                           &dt::DT_QUINDICESIMA, &dt::DT_SEDICESIMA};
const pds::Campo* const SWITCH_DIPENDENTE[4] = {&di::DIP_TREDICESIMA, &di::DIP_QUATTORDICESIMA,
                                                &di::DIP_QUINDICESIMA, &di::DIP_SEDICESIMA};

}  // namespace

int fnRateoMensilitaAggiuntiva(CalcoloBustaContext* ctx, char* risultato, int mesi, int tipo,
                               const char* anagrafica, const char* ditta, char* altriDati) {
    if (tipo < 0 || tipo > 3) return tipo;
    // The 16th is accrued by the rule of the 15th.
    const int mensilita = tipo < 2 ? tipo : 2;
    if (lettera(ditta, *SWITCH_DITTA[tipo]) != 'S' ||
        lettera(anagrafica, *SWITCH_DIPENDENTE[tipo]) != 'S')
        return mensilita;

    // The contract's monthly hours of the 13th and 14th, as the month's accrual takes them.
    char ore13[7] = {}, ore14[7] = {};
    scrivi(ore13, Dec{});
    scrivi(ore14, Dec{});
    fnParametriMensilitaAggiuntiveTabco(ctx, ore13, ore14, fnPartTimeRatei(ctx) ? 1 : 0);
    char mensile[7], giornaliera[7], oraria[7], ore[7], giorni[7], frazione[7];
    fnBasiMaturazioneMensilitaAggiuntiva(ctx, altriDati, mensile, giornaliera, oraria, ore, giorni,
                                         frazione, ore13, ore14, mensilita);
    Dec base;
    switch (lettera(anagrafica, di::DIP_TIPO_TREDICESIMA)) {
        case 'H':
            base = leggi(oraria) * leggi(ore);
            break;
        case 'G':
            base = leggi(giornaliera) * leggi(giorni);
            break;
        case 'M':
            base = leggi(mensile);
            break;
        default:
            break;
    }
    // The months multiply before the twelfth, so that the quota of a whole year is the base.
    scrivi(risultato, dividi(base * Dec::daIntero(mesi), Dec::daIntero(12)));
    return 0;
}

}  // namespace kal::payslip
