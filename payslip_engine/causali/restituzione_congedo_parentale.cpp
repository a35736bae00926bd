#include "payslip_engine/causali/restituzione_congedo_parentale.hpp"

#include <span>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace {

namespace br = pds::busres30;
using core::Dec;

struct Totali {
    Dec giorni;
    Dec m047;
    Dec l328;
};

// The payslip's records of the TEMP copy; an archive that cannot be opened adds nothing.
Totali totaliBusta(const char* busta) {
    Totali t;
    char percorso[260] = {};
    if (fnPathArchivioBusRes30(0, percorso) <= 0) return t;
    sbVisitaRecordBusRes30Busta(percorso, busta, [&t](const char* r) {
        t.giorni += pds::dec(r, br::BR_GIORNI);
        t.m047 += pds::dec(r, br::BR_IMPORTO_M047);
        t.l328 += pds::dec(r, br::BR_IMPORTO_L328);
    });
    return t;
}

void impostaVoce(CalcoloBustaContext* ctx, char* busta, int codice, const Dec& giorni,
                 const Dec& totale) {
    if (totale.zero()) return;
    char quantita[7], unitario[7], importo[7];
    giorni.salva(quantita, 7);
    Dec::dividi(totale, giorni).salva(unitario, 7);
    totale.salva(importo, 7);
    fnImpostaRigaCausaleDaCodice(ctx, busta, codice, 'C', quantita, unitario, importo, 1);
}

}  // namespace

void sbRestituzioneCongedoParentale(CalcoloBustaContext* ctx, char* /*inutilizzato*/, char* busta) {
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_RESTITUZIONE_M047);
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_RESTITUZIONE_L328);
    const Totali t = totaliBusta(busta);
    impostaVoce(ctx, busta, CAUSALE_RESTITUZIONE_M047, t.giorni, t.m047);
    impostaVoce(ctx, busta, CAUSALE_RESTITUZIONE_L328, t.giorni, t.l328);
}

}  // namespace kal::payslip
