#include "payslip_engine/interfaccia/preparazione_causali.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/causali/causali_contratto.hpp"
#include "payslip_engine/causali/causali_tainqcoe.hpp"
#include "payslip_engine/causali/definizioni_causali.hpp"
#include "payslip_engine/causali/elementi_aggiuntivi.hpp"
#include "payslip_engine/causali/indennita_vitto.hpp"
#include "payslip_engine/causali/personalizzazione_righe.hpp"
#include "payslip_engine/causali/preparazione_causali.hpp"
#include "payslip_engine/causali/riga_retfig.hpp"
#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/filtro_codici_righe.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/causali_eventi_presenze.hpp"
#include "payslip_engine/eventi/lavoro_domicilio.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/imposta/causali_addizionali.hpp"
#include "payslip_engine/imposta/causali_ulteriori.hpp"
#include "payslip_engine/imposta/preparazione_causali.hpp"
#include "payslip_engine/interfaccia/causali_eventi_presenze.hpp"
#include "payslip_engine/interfaccia/righe_voci_legge.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/scambio_causale_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/ritenute_assistenza_730.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace dip = pds::dip;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

void copiaLettera(char* r, const pds::Campo& versoRiga, const char* definizione,
                  const pds::Campo& daDefinizione) {
    pds::setLettera(r, versoRiga, pds::lettera(definizione, daDefinizione));
}

// Step 2: the row records of the item work archive are confirmed, except those of rows already
// confirmed or marked by the engine.
void confermaRigheBusCausa(CalcoloBustaContext* ctx) {
    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioBusCausa(0, percorso) <= 0) return;
    for (int n = 0; n < RIGHE; ++n) {
        const char* r = riga(ctx, n);
        if (pds::lettera(r, rcb::RCB_FLAG_PERIODO) == 'S' ||
            pds::lettera(r, rcb::RCB_BYTE_367) == 'X')
            continue;
        fnConfermaRecordBusCausa(percorso, ctx->recordBusta, codiceRiga(ctx, n));
    }
}

// Step 3: every row goes, with the CIG event records of its item and the ledger movements it
// had booked.
void eliminaTutteLeRighe(CalcoloBustaContext* ctx) {
    char percorso[LUNGHEZZA_PERCORSO];
    const bool conEventi = fnPathArchivioEvCigBs(0, percorso) > 0;
    for (int n = 0; n < RIGHE; ++n) {
        const char* r = riga(ctx, n);
        if (conEventi && fnIsCausaleCIG(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE)) == 1)
            fnConfermaRecordEvCigBs(percorso, ctx->recordBusta, codiceRiga(ctx, n));
        fnEliminaRigaCausale(ctx, n);
    }
}

// Step 5: the contract table record of the employee's contract and level must exist; then the
// automatic sources, 'T' rows first.
int inserisciCausaliContratto(CalcoloBustaContext* ctx, int* conteggio) {
    const char* anagrafica = ctx->anagraficaDipendente;
    char contratto[DIMENSIONE_RECORD] = {};
    pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
    std::memcpy(pds::posto(contratto, pds::tabco::TC_CONTRATTO),
                pds::posto(anagrafica, dip::DIP_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    copiaLettera(contratto, pds::tabco::TC_LIVELLO, anagrafica, dip::DIP_LIVELLO);
    const int letto = labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto, 1);
    if (letto != 1) return letto;

    char chiave[DIMENSIONE_RECORD] = {};
    std::memcpy(chiave, contratto, static_cast<std::size_t>(pds::tabco::TC_LIVELLO.fine()));
    // An apprentice takes the items of the contract's apprentices' level, by his interval.
    const bool apprendista = ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A';
    for (const char tipo : {'T', 'C'}) {
        sbCausaliDipendente(ctx, tipo, conteggio);
        if (apprendista) {
            sbCausaliContrattoApprendista(ctx, tipo, conteggio, chiave);
            sbCausaliContrattoAziendaApprendista(ctx, tipo, conteggio);
        } else {
            sbCausaliContratto(ctx, tipo, conteggio, chiave);
            sbCausaliContrattoAzienda(ctx, tipo, conteggio);
        }
        // The agreement's additional elements are ordinary rows.
        if (tipo == 'C') {
            if (apprendista)
                sbInserisciElementiTeagcontApprendista(ctx, tipo, conteggio);
            else
                sbInserisciElementiTeagcont(ctx, tipo, conteggio);
        }
        // The items the building workers' fund table presets for the payslip.
        sbCausaliPreimpostate(ctx, tipo, conteggio);
        // A domestic worker's board allowance is a header row, added on the 'C' round.
        if (tipo == 'C') sbAggiungiINDVIT(ctx, 'T', conteggio);
        sbCausaliFondo(ctx, tipo, conteggio);
    }
    // The rows just added by the automatic sources take their definition's personalisation and
    // unit, by which the contract contribution rows ("COCONT") are picked: an employee classified
    // through the classification table loses them, the others give them the month's hours.
    sbRiportaPersonalizzazioneRighe(ctx);
    sbAdeguaRigheCOCONT(ctx, "COCONT", conteggio);
    return 1;
}

// Step 8: the payslip's records of the CIG event and item work archives are cleared; the
// family-allowance days the remaining wage-supplement items held go back to the payslip.
void pulisciArchiviLavoro(CalcoloBustaContext* ctx) {
    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioEvCigBs(0, percorso) > 0)
        fnCancellaRecordEvCigBsBusta(percorso, ctx->recordBusta, 1);
    if (fnPathArchivioBusCausa(0, percorso) > 0)
        fnConfermaOCancellaBusCausaBusta(percorso, ctx->recordBusta, 1);
    // The wage-supplement records of items no longer on the rows.
    if (fnNuovaCig_SetPathArc(0, percorso) > 0)
        fnCancellaRecordCigsolBusta(ctx, percorso, 0, ctx->recordBusta, ctx->datiNuovoConguaglio,
                                    fnFiltroConservaCodiciRighe, ctx);
    sbRipristinaGiorniAssegniCig(ctx->recordBusta);
}

}  // namespace

int fnPreparaCausaliBusta(CalcoloBustaContext* ctx, char* altriDatiBusta, char* datiSBuste,
                          char* datiBusteCE) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return 0;
    char* busta = ctx->recordBusta;
    const bool passaggioDiretto = pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5';

    // 1. An additional payslip of a direct transfer keeps what it has.
    if (passaggioDiretto && fnBustaSenzaPreparazioneCausali(busta) == 1) return 1;

    // 2-3. Every row goes, with what it had left in the work archives.
    confermaRigheBusCausa(ctx);
    eliminaTutteLeRighe(ctx);

    int conteggio = 0;
    // 4. The main payslip of a direct transfer takes only the surcharges the other company has
    // not withheld.
    if (passaggioDiretto && fnIsBustaSecondaria(busta) == 0) {
        isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
        if (!causa) {
            sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
            return 0;
        }
        inserisciAddizionaliPassaggio(ctx, &conteggio, causa);
        return 0;
    }

    // 5-6. The contract's items, then the host's dates and quantities.
    if (fnBustaSenzaPreparazioneCausali(busta) == 0) {
        const int contratto = inserisciCausaliContratto(ctx, &conteggio);
        if (contratto != 1) return contratto;
        sbChiediCausaliHostPreparazione(ctx);
    }

    // 7. The absence items of the attendance sheet: the rows of the month's events; a company that
    // splits the month between two payslips also takes the events of the month before that
    // belong to this one.
    const char classe = pds::lettera(ctx->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE);
    if (ctx->gestionePresenze != 0 && classe != '2' && classe != '4' && classe != '7') {
        if (fnGeneraCausaliDaEventiMese(ctx, busta, &conteggio) != 0) return PREPARAZIONE_FERMATA;
        const bool basePrincipale = pds::lettera(busta, bu::BU_GENERE) == 'B' &&
                                    (pds::intero(busta, bu::BU_NUMERO) == 0 ||
                                     (passaggioDiretto && fnIsBustaSecondaria(busta) == 1));
        if (basePrincipale) {
            if (sbGeneraCausaliDaFoglioPresenze(ctx, altriDatiBusta, datiSBuste, datiBusteCE,
                                                &conteggio, 1) != 0)
                return PREPARAZIONE_FERMATA;
            // Each generated row through its item's window: a CIG row is linked there to its
            // authorised event.
            sbRicaricaRigheCausali(ctx, altriDatiBusta, conteggio);
        }
        // The notional pay the sheet gathered for a building worker goes on its RETFIG row.
        if (fnIsRetfigApplicabile(ctx) == 1 && !pds::dec(busta, bu::BU_QUANTITA_RETFIG).zero())
            sbInserisciRigaRetfig(ctx, &conteggio);
    }

    // 8-9. The work archives are cleared and the rows refilled from their definitions.
    pulisciArchiviLavoro(ctx);
    sbRicaricaRighePreparate(ctx, conteggio);

    // 10-16. The automatic items that follow the refilled rows; definitions that cannot be
    // opened for the TFR advance end the preparation there.
    if (fnInserisciCausaliDopoRicarica(ctx, &conteggio) < 0) return 0;

    // 17-18. The further automatic items of the month; a stop word one of them set ends the
    // preparation before the fringe-benefit threshold.
    const int fermo = fnCausaliUlterioriPreparazione(ctx, altriDatiBusta, &conteggio);
    if (fermo != 0) return fermo;
    return 0;
}

}  // namespace kal::payslip
