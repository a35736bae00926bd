#include "collab_payslip/causali/dettaglio_welfare_sub.hpp"

#include <cstring>

#include "collab_payslip/contesto/bus_causa_sub.hpp"
#include "collab_payslip/contesto/chiamata_host_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_causale.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace bc = pds::buscausa;
namespace fca = pds::finestra_causale;
namespace rcb = pds::riga_causale_busta;

// The host's window of the welfare detail.
constexpr int AZIONE_DETTAGLIO_WELFARE = 20;
// The collaborators' work-archive layout of the pay items' detail.
constexpr int LAYOUT_BUSCAUSA_SUB = 19;

void cancellaDettaglio(CalcoloBustaSubContext* ctx, int codice) {
    char percorso[labor::LUNGHEZZA_PERCORSO_LAVORO];
    if (fnPathArchivioBusCausa(0, percorso) <= 0) return;
    char record[bc::tracciato.lunghezza];
    const labor::CanaleArchivioLavoro& canale = labor::canaleArchivioLavoroBase();
    if (labor::fnLeggiBusCausa(canale, percorso, ctx->busta, codice, record) == 1)
        labor::fnCancellaRecordLavoroSingolo(canale, percorso, record);
}

void modificaDettaglio(CalcoloBustaSubContext* ctx, const char* r, int codice) {
    char* s = ctx->recordScambio;
    char definizione[LUNGHEZZA_RECORD] = {};
    const bool letta = fnLeggiCausaleCodiceSub(codice, definizione);
    pds::setIntero(s, fca::FCA_CAUSALE_COLLABORATORE, codice);
    pds::setTesto(s, fca::FCA_DESCRIZIONE,
                  letta ? pds::testo(definizione, pds::causa::CA_DESCRIZIONE) : "");
    pds::setTesto(s, fca::FCA_PERSONALIZZAZIONE, pds::testo(r, rcb::RCB_PERSONALIZZAZIONE));
    pds::setTesto(s, fca::FCA_CODICE_FISCALE, "");
    for (int k = 0; k < fca::FCA_WELFARE.ripetizioni; ++k)
        pds::setIntero(s, fca::FCA_WELFARE, 0, k);

    char percorso[labor::LUNGHEZZA_PERCORSO_LAVORO];
    if (fnPathArchivioBusCausa(0, percorso) <= 0) return;
    const labor::CanaleArchivioLavoro& canale = labor::canaleArchivioLavoroBase();
    char record[bc::tracciato.lunghezza];
    if (labor::fnLeggiBusCausa(canale, percorso, ctx->busta, codice, record) == 1) {
        pds::setTesto(s, fca::FCA_CODICE_FISCALE, pds::testo(record, bc::BC_CODICE));
        for (int k = 0; k < fca::FCA_WELFARE.ripetizioni; ++k)
            pds::setIntero(s, fca::FCA_WELFARE, pds::intero(record, bc::BC_DATI_WELFARE, k), k);
    } else {
        labor::svc4::fnLAVAzzeraBufferConLimiteExW32("subbus02", record, bc::tracciato.lunghezza,
                                                     LAYOUT_BUSCAUSA_SUB);
        labor::sbChiaveBusCausa(ctx->busta, record);
        pds::setLettera(record, bc::BC_STATO, 'N');
        pds::setIntero(record, bc::BC_RIGA, codice);
    }
    ArgomentiHostSub argomenti;
    argomenti.buffer1 = ctx->busta;
    argomenti.buffer2 = s;
    fnChiamaHostSub(ctx, AZIONE_DETTAGLIO_WELFARE, argomenti);
    pds::setTesto(record, bc::BC_CODICE, pds::testo(s, fca::FCA_CODICE_FISCALE));
    for (int k = 0; k < fca::FCA_WELFARE.ripetizioni; ++k)
        pds::setIntero(record, bc::BC_DATI_WELFARE, pds::intero(s, fca::FCA_WELFARE, k), k);
    pds::setLettera(record, bc::BC_STATO, 'N');
    labor::fnScriviRecordLavoro(canale, percorso, record);
}

}  // namespace

int sbDettaglioWelfareSub(CalcoloBustaSubContext* ctx, char* /*altriDati*/, int riga,
                          int operazione) {
    const char* r = ctx->righe[riga];
    if (!personalizzazioneE(r, "BENWEL")) return 1;
    const int codice = codiceRiga(ctx, riga);
    if (operazione == 11) {
        cancellaDettaglio(ctx, codice);
    } else if (operazione == 0) {
        modificaDettaglio(ctx, r, codice);
    }
    return 1;
}

}  // namespace kal::collab
