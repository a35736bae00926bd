#include "payslip_engine/causali/str_evento_continuato.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/eventi/eventi_periodici_busta.hpp"
#include "payslip_engine/eventi/str_evento_continuato.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;

struct ScansioneCarenza {
    int32_t inizio, fine;
    int causale;
    DatiStrEvento* dati;
};

int visitaBustaCarenza(char* busta, void* p) {
    ScansioneCarenza& s = *static_cast<ScansioneCarenza*>(p);
    std::vector<char> causali(DIMENSIONE_RECORD + 52, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (codice != s.causale || pds::data(causali.data(), cb::CB_DATA_INIZIO, i) != s.inizio ||
            pds::data(causali.data(), cb::CB_DATA_FINE, i) != s.fine)
            continue;
        Dec valore;
        sbValoreQuantitaCausale(pds::dec(causali.data(), cb::CB_QUANTITA, i), causali.data(), i,
                                &valore);
        s.dati->importi[0] += valore;
        s.dati->percentualePagata = pds::dec(causali.data(), cb::CB_PERCENTUALE, i);
    }
    return 1;
}

}  // namespace

int fnCausaleStrcarDaCarenza(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine, int anno,
                             int mese, const char* riepilogo, int codice, const char* evento) {
    DatiStrEvento dati;
    sbAzzeraDatiStr(&dati);
    fnFasciaEventoCarenza(ctx, inizio, fine, riepilogo, codice, evento, &dati);
    if (dati.stato == 0) return 0;
    char definizione[DIMENSIONE_RECORD] = {};
    if (fnLeggiCausalePersonalizzazione("MCAREN", definizione) != 1) return 0;
    ScansioneCarenza s{inizio, fine, pds::intero(definizione, pds::causa::CA_CODICE), &dati};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), "AB", 0, mese, ' ', 0, 0,
        visitaBustaCarenza, &s);
    if ((dati.stato == 2 && dati.percentualePagata == dati.percentualeFascia) ||
        dati.importi[0].zero())
        return 0;
    char importo[7];
    dati.importi[0].salva(importo, 7);
    sbImpostaRigaCausalePersonalizzazione(ctx, "STRCAR", importo);
    return 1;
}

}  // namespace kal::payslip
