/*
 * Keeps two amounts for each 730 credit in step: what could be refunded before the payslip, in the
 * context, and what is left after it, in one of three records. On a reopened payslip
 * sbTotaliRimborsi730BustaAperta rebuilds the first from the stored refund rows, and has to run
 * before the two row routines, which derive the second from it. The credit's position links its
 * table entry, its personalisation and its context amount.
 */
#include "payslip_engine/contesto/residui_rimborsi_730.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace a7 = pds::assistenza_730;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

enum class Record { Busta, AltriDati, NuovoConguaglio };

// The record and field of each credit's residual, in the order of the context's credits (the
// refund item of each is PERSONALIZZAZIONI_CREDITI_730 at the same place).
struct Residuo {
    Record record;
    const pds::Campo* campo;
};
constexpr Residuo RESIDUI[NUMERO_CREDITI_730] = {
    {Record::Busta, &a7::A7_BU_RESIDUO_IRPVER},
    {Record::AltriDati, &a7::A7_AD_RESIDUO_IRPVEC},
    {Record::Busta, &a7::A7_BU_RESIDUO_ADDREG},
    {Record::Busta, &a7::A7_BU_RESIDUO_ADCREG},
    {Record::Busta, &a7::A7_BU_RESIDUO_ADDCOM},
    {Record::Busta, &a7::A7_BU_RESIDUO_ADCCOM},
    {Record::AltriDati, &a7::A7_AD_RESIDUO_AACOMD},
    {Record::AltriDati, &a7::A7_AD_RESIDUO_AACOMC},
    {Record::Busta, &a7::A7_BU_RESIDUO_TASACC},
    {Record::Busta, &a7::A7_BU_RESIDUO_TASACO},
    {Record::AltriDati, &a7::A7_AD_RESIDUO_IMPVER},
    {Record::AltriDati, &a7::A7_AD_RESIDUO_IMPVEC},
    {Record::NuovoConguaglio, &a7::A7_NC_RESIDUO_CEDVER},
    {Record::NuovoConguaglio, &a7::A7_NC_RESIDUO_CEDVEC},
};

// A null answer means that the record is not at hand; the callers then skip the credit, so nothing
// is written through it.
char* recordDelResiduo(CalcoloBustaContext* ctx, char* altriDati, Record record) {
    switch (record) {
        case Record::Busta:
            return ctx->recordBusta;
        case Record::AltriDati:
            return altriDati;
        case Record::NuovoConguaglio:
            return ctx->datiNuovoConguaglio;
    }
    return nullptr;
}

// The refund item of row n ('+' sign) with its credit and the record of its residual; false for
// any other row or a credit the context does not hold.
bool rigaRimborso(CalcoloBustaContext* ctx, char* altriDati, int n, const Residuo** residuo,
                  Dec* credito, char** record) {
    const char* r = riga(ctx, n);
    if (pds::lettera(r, rcb::RCB_SEGNO) != '+') return false;
    for (int c = 0; c < NUMERO_CREDITI_730; ++c) {
        // The first personalisation that matches settles the row: a zero credit or an absent
        // record then gives false and no further entry is tried.
        if (!pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, PERSONALIZZAZIONI_CREDITI_730[c])) continue;
        *residuo = &RESIDUI[c];
        *credito = Dec::carica(ctx->assistenza730.crediti[c], 7);
        *record = recordDelResiduo(ctx, altriDati, RESIDUI[c].record);
        return !credito->zero() && *record != nullptr;
    }
    return false;
}

}  // namespace

void sbResiduoRimborso730Riga(CalcoloBustaContext* ctx, char* altriDati, int n) {
    const Residuo* x = nullptr;
    Dec credito;
    char* record = nullptr;
    if (!rigaRimborso(ctx, altriDati, n, &x, &credito, &record)) return;
    // A credit of 300 and a row of 120 leave 180; a row of 350 would give -50, stored as 0.
    // Starting from the context's credit and not from the stored residual means that valuing the
    // row again does not subtract twice.
    const Dec residuo = credito - pds::dec(riga(ctx, n), rcb::RCB_IMPORTO);
    pds::setDec(record, *x->campo, residuo < Dec{} ? Dec{} : residuo);
}

void sbRipristinaResiduoRimborso730Riga(CalcoloBustaContext* ctx, char* altriDati, int n) {
    const Residuo* x = nullptr;
    Dec credito;
    char* record = nullptr;
    if (rigaRimborso(ctx, altriDati, n, &x, &credito, &record))
        pds::setDec(record, *x->campo, credito);
}

void sbTotaliRimborsi730BustaAperta(CalcoloBustaContext* ctx, char* altriDati) {
    // Cleared before the read, so that an early return or a skipped credit leaves zero and not an
    // older amount.
    for (char* credito : ctx->assistenza730.crediti)
        Dec{}.salva(credito, 7);
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(ctx->recordBusta, causali.data(), 1, 0) != 0)
        return;
    for (int c = 0; c < NUMERO_CREDITI_730; ++c) {
        const Residuo& x = RESIDUI[c];
        char importo[7];
        if (labor::files::fnLAVLeggiImpCausaleSegnoW32(
                causali.data(), importo, PERSONALIZZAZIONI_CREDITI_730[c], '+', 1) != 0)
            continue;
        const Dec rimborsato = Dec::carica(importo, 7);
        char* record = recordDelResiduo(ctx, altriDati, x.record);
        if (rimborsato < Dec{} || record == nullptr) continue;
        // A residual of 180 with 120 refunded gives 300, written to both the record and the
        // context. As the record changes too, a second call on the same images would add the
        // refunds again.
        const Dec prima = pds::dec(record, *x.campo) + rimborsato;
        pds::setDec(record, *x.campo, prima);
        prima.salva(ctx->assistenza730.crediti[c], 7);
    }
}

}  // namespace kal::payslip
