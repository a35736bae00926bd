#include "payslip_engine/ferie/ex_festivita_busta.hpp"

#include <algorithm>
#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

enum { RESIDUO_PRECEDENTE, GODUTO_PRECEDENTE, MATURATO, GODUTO_ANNO, RESIDUO, VALORI };

// The balances in the order of the context's carried-in values.
const pds::Campo* const CAMPI[VALORI] = {
    &ab::AB_ORE_RIPOSO_COMPENSATIVO, &ab::AB_EX_FESTIVITA_GODUTO_PRECEDENTE,
    &ab::AB_EX_FESTIVITA_MATURATO, &ab::AB_EX_FESTIVITA_GODUTO_ANNO,
    &ab::AB_ORE_RIPOSO_COMPENSATIVO_2};

// The month's ex-holidays: the quantities of the rows whose personalisation begins with STFIG.
Dec quantitaMese(const CalcoloBustaContext* ctx) {
    Dec totale;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* r = ctx->righeCausali[n];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        if (std::memcmp(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), "STFIG", 5) == 0)
            totale += pds::dec(r, rcb::RCB_ORE);
    }
    return totale;
}

}  // namespace

void sbCaricaExFestivitaRiportate(CalcoloBustaContext* ctx, const char* altriDati) {
    ExFestivitaContesto& ef = ctx->exFestivita;
    if (ef.caricati != 0 || altriDati == nullptr) return;
    for (int i = 0; i < VALORI; ++i)
        std::memcpy(ef.riportati[i], pds::posto(altriDati, *CAMPI[i]), 7);
    ef.caricati = 1;
}

void sbMaturazioneExFestivitaMese(CalcoloBustaContext* ctx, char* altriDati, bool annuale) {
    if (altriDati == nullptr) return;
    sbCaricaExFestivitaRiportate(ctx, altriDati);
    const ExFestivitaContesto& ef = ctx->exFestivita;
    Dec v[VALORI];
    for (int i = 0; i < VALORI; ++i)
        v[i] = Dec::carica(ef.riportati[i], 7);
    const Dec mese = quantitaMese(ctx);
    Dec goduto = pds::dec(altriDati, ab::AB_ORE_BANCA_ORE);
    if (goduto.zero()) {
        if (!annuale && pds::lettera(ctx->recordBusta, pds::buste::BU_GENERE) == 'B') {
            v[MATURATO] += mese;
            v[RESIDUO] += mese;
        }
    } else {
        if (v[RESIDUO_PRECEDENTE].segno() > 0) {
            const Dec parte = std::min(goduto, v[RESIDUO_PRECEDENTE]);
            v[GODUTO_PRECEDENTE] += parte;
            v[RESIDUO_PRECEDENTE] -= parte;
            goduto -= parte;
        }
        v[GODUTO_ANNO] += goduto;
        v[RESIDUO] -= goduto;
        if (!annuale) {
            v[MATURATO] += mese;
            v[RESIDUO] += mese;
        }
    }
    for (int i = 0; i < VALORI; ++i)
        pds::setDec(altriDati, *CAMPI[i], v[i]);
}

}  // namespace kal::payslip
