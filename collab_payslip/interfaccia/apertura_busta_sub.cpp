#include "collab_payslip/interfaccia/apertura_busta_sub.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "collab_payslip/causali/calcolo_causali_sub.hpp"
#include "collab_payslip/causali/ricode_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/bus_causa_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contesto/tabelle_anno_sub.hpp"
#include "collab_payslip/contributi/contributi_inps_sub.hpp"
#include "collab_payslip/contributi/imponibili_sub.hpp"
#include "collab_payslip/contributi/indennita_fine_mandato_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "collab_payslip/imposta/imposta_sub.hpp"
#include "collab_payslip/imposta/netto_sub.hpp"
#include "collab_payslip/interfaccia/busta_ricode_sub.hpp"
#include "collab_payslip/interfaccia/salva_busta_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "platform/base/file.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace scb = pds::sub_cbuste;
namespace sd = pds::sub_dip;
namespace sc = pds::sub_dati_conguaglio;
namespace rcb = pds::riga_causale_busta;

// The payslip key: the record letter, year, collaborator, month, kind and number.
constexpr std::size_t LUNGHEZZA_CHIAVE = 10;

void erroreArchivio(const char* formato, int errore) {
    char testo[200];
    std::snprintf(testo, sizeof testo, formato, errore);
    sbErroreSub(testo);
}

std::string percorsoVarbu() {
    return env::KalGetEnv32("HOME") + "/varbu";
}

bool principaleBase(const char* b) {
    return pds::lettera(b, sb::SB_GENERE) == 'B' && pds::intero(b, sb::SB_NUMERO) == 0;
}

}  // namespace

int fnCreaArchivioVariazioniSub() {
    // The archive of an earlier opening goes whole, its files with it.
    const std::string percorso = percorsoVarbu();
    for (const char* estensione : {".dat", ".idx"})
        std::remove((percorso + estensione).c_str());
    base::MCopy("/usr/sub/base/idx/varbu.*", env::KalGetEnv32("HOME").c_str());
    isam::ArchivioAperto prova(percorso, 'u', 'm');
    if (!prova) {
        erroreArchivio("Errore <%d> in apertura file: varbu", prova.errore());
        return 1;
    }
    return 0;
}

int fnLeggiCompagniBustaSub(CalcoloBustaSubContext* ctx, char* altriDati, int conE) {
    const char* b = ctx->busta;
    if (const int rc = labor::files::fnLAVAccessoAltriDatiBustaW32(b, altriDati, 1, 1); rc != 0)
        return rc;
    if (conE != 0)
        if (const int rc =
                labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b, ctx->datiConguaglio, 1, 1);
            rc != 0)
            return rc;
    if (const int rc = labor::files::fnLAVAccessoDatiArchivioRBusteW32(b, ctx->datiRBuste, 1, 1);
        rc != 0)
        return rc;
    isam::ArchivioAperto cbuste("cbuste", 'r', 'm');
    if (!cbuste) {
        erroreArchivio("Errore <%d> in apertura archivio: cbuste", cbuste.errore());
        return cbuste.errore();
    }
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    r[0] = 'C';
    std::memcpy(r.data() + 1, b + 1, LUNGHEZZA_CHIAVE - 1);
    if (const int rc = cbuste.leggiEsatto(r); rc != 0) return rc;
    std::memcpy(ctx->recordScambio, r.data(), LUNGHEZZA_RECORD);
    std::memcpy(ctx->righeNote, pds::posto(r.data(), scb::SCB_RIGHE_NOTE), sizeof ctx->righeNote);
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), '\0');
    const auto definizione = [&](int codice) {
        if (fnLeggiCausaleCodiceSub(codice, causa.data())) return true;
        sbRifiutaCalcoloSub(ctx, "Causale " + std::to_string(codice) +
                                     " della busta non trovata in archivio causali");
        return false;
    };
    // The host's rows take their definitions afresh.
    for (int k = 0; k < NUMERO_RIGHE; ++k) {
        const int codice = codiceRiga(ctx, k);
        if (codice <= 0) continue;
        if (!definizione(codice)) return 1;
        fnCaricaRigaCausaleSub(ctx, k, causa.data());
    }
    // The pay items the payslip stored column by column: each from its definition with the
    // stored amounts.
    for (int k = 0; k < NUMERO_RIGHE; ++k) {
        const int codice = pds::intero(r.data(), scb::SCB_CODICE, k);
        if (codice <= 0 || pds::lettera(r.data(), scb::SCB_TIPO_RIGA, k) != 'C') continue;
        if (!definizione(codice)) return 1;
        sbIntestaRigaCausaleSub(ctx, k, causa.data());
        char* riga = ctx->righe[k];
        pds::setDec(riga, rcb::RCB_ORE, pds::dec(r.data(), scb::SCB_QUANTITA, k));
        pds::setDec(riga, rcb::RCB_PERCENTUALE, pds::dec(r.data(), scb::SCB_PERCENTUALE, k));
        pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO,
                    pds::dec(r.data(), scb::SCB_IMPORTO_UNITARIO, k));
        pds::setDec(riga, rcb::RCB_IMPORTO, pds::dec(r.data(), scb::SCB_IMPORTO, k));
        pds::setLettera(riga, rcb::RCB_BLOCCATA,
                        pds::lettera(r.data(), scb::SCB_IMPORTO_FISSATO, k));
    }
    return 0;
}

int fnCompletaAperturaBustaSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    // A payslip whose balance was carried: the part not settled is what the carried credit does
    // not cover.
    if (pds::lettera(b, sb::SB_SENZA_AVVISI) == 'S' &&
        pds::dec(b, sb::SB_SALDO_CONGUAGLIO).segno() > 0) {
        pds::setDec(b, sb::SB_SALDO_NON_REGOLATO,
                    pds::dec(b, sb::SB_SALDO_CONGUAGLIO) - pds::dec(b, sb::SB_CREDITO_RESIDUO));
        pds::setDec(b, sb::SB_RIMBORSO_RIPORTATO,
                    pds::dec(b, sb::SB_SALDO_CONGUAGLIO) - pds::dec(b, sb::SB_SALDO_NON_REGOLATO));
    }
    sbCaricaTabelleAnnoSub(ctx, altriDati);
    if (pds::lettera(b, sb::SB_RICALCOLABILE) == 'S') ctx->modo = 1;
    // The master as the payslip knew it.
    char* a = ctx->anagrafica;
    const char stato = pds::lettera(b, sb::SB_TIPO_COLLABORATORE);
    pds::setLettera(a, sd::SD_STATO, stato);
    std::memcpy(pds::posto(a, sd::SD_CODICE_TRIBUTO), pds::posto(b, sb::SB_CODICE_TRIBUTO), 4);
    pds::setIntero(a, sd::SD_CODICE_235, pds::intero(b, sb::SB_CODICE_168));
    pds::setIntero(a, sd::SD_CODICE_260, pds::intero(b, sb::SB_CODICE_1481));
    pds::setIntero(a, sd::SD_CODICE_263, pds::intero(b, sb::SB_CODICE_172));
    for (const auto& campo : {sb::SB_IMPORTO_AGGIUNTO_IMPONIBILE, sb::SB_LIMITE_QUOTE_CAUSALI,
                              sb::SB_NETTO_QUOTE_CAUSALI, sb::SB_ESENTE_PER_UNITA})
        pds::setDec(b, campo, Dec{});
    if (const int rc = fnLeggiCompagniBustaSub(ctx, altriDati, 1); rc != 0) {
        if (ctx->motivoRifiuto[0] == '\0')
            erroreArchivio("Errore <%d> in lettura dei dati della busta", rc);
        return 1;
    }
    pds::setIntero(a, sd::SD_CODICE_553, pds::intero(ctx->datiConguaglio, sc::SC_CODICE_584));
    sbInizializzaImponibiliBustaSub(ctx);
    const bool principale5 = stato == '5' && principaleBase(b);
    if (stato != '4' && stato != '2' && stato != '5') {
        const auto fermato = [ctx] { return ctx->motivoRifiuto[0] != '\0'; };
        fnCalcolaCausaliBustaSub(ctx, altriDati, 0);
        if (fermato()) return 1;
        sbCalcolaContributiBustaSub(ctx, altriDati);
        if (fermato()) return 1;
        sbCalcolaIndennitaFineMandatoSub(ctx);
        sbCalcolaDetrazioniMeseSub(ctx, altriDati);
        if (fermato()) return 1;
        sbCalcolaImpostaBustaSub(ctx, altriDati);
        if (fermato()) return 1;
        fnCalcolaCausaliBustaSub(ctx, altriDati, 1);
        if (fermato()) return 1;
        ctx->statoB = 0;
        sbCalcolaCausaliRitenuteAddizionaliSub(ctx, altriDati);
        ctx->statoB = 1;
        if (fermato()) return 1;
        sbArrotondaTotaliBustaSub(ctx);
    } else if (principale5) {
        sbCalcoloBustaRICODESub(ctx, altriDati, true);
        if (ctx->motivoRifiuto[0] != '\0') return 1;
    } else {
        // Nothing of the calculation runs: the taxable stays as rounded.
        sbCopiaLog(ctx, 1, "", b, sb::SB_IMPONIBILE_INPS, b, sb::SB_IMPONIBILE_ARROTONDATO);
    }
    if (ctx->solaLettura == 0 && sbTotaliCausaliSospeseSub(ctx) != 0) return 1;
    ctx->flagDifferito = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE);
    std::memset(ctx->totaliHost, 0, sizeof ctx->totaliHost);
    // The tax-assistance sums carried with the payslip go back to the host.
    if ((pds::lettera(b, sb::SB_SENZA_AVVISI) == 'S' ||
         pds::lettera(b, sb::SB_TOTALI_ASSISTENZA_223) == 'S') &&
        sbTotaliHostAssistenzaFiscaleSub(ctx) != 0) {
        sbRifiutaCalcoloSub(ctx, "Le voci registrate della busta non si leggono: somme di "
                                 "assistenza fiscale non riportate");
        return 1;
    }
    if (principale5 && pds::lettera(b, sb::SB_CONGUAGLIO) == 'C') {
        sbInserisciCausaleRICODESub(ctx, b);
        if (ctx->motivoRifiuto[0] != '\0') return 1;
    }
    return 0;
}

int fnGestioneBustaApriSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    ctx->flagRicalcoloA = ctx->flagRicalcoloB = 0;
    ctx->dittaParam466 = 0;
    ctx->codiceRif1 = ctx->codiceRif2 = 0;
    // A variation archive that cannot be made is shown and only spares the log's copy.
    const bool variazioni = fnCreaArchivioVariazioniSub() == 0;
    // The pay items' detail of the stored payslip is edited in a fresh temporary copy.
    fnCaricaBusCausaBustaSub(pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA), b);
    ctx->tipoConguaglio = ' ';
    ctx->flagHost2 = ctx->flagHost3 = ' ';
    ctx->totaleB = Dec{};
    ctx->codiceElaborazione = pds::intero(b, sb::SB_CODICE_ELABORAZIONE);
    if (fnCaricaDatiCalcoloSub(ctx, pds::intero(b, sb::SB_ANNO), ctx->altriDati) != 0) return 1;
    ctx->tipoConguaglio = pds::lettera(b, sb::SB_CONGUAGLIO);
    ctx->flagHost2 = pds::lettera(b, sb::SB_FLAG_HOST);
    if (pds::lettera(b, sb::SB_STORICIZZATA) == '1') {
        fnMessaggioSub(14, 17, 13, 12, "La Busta selezionata risulta storicizzata.");
        return 0;
    }
    ctx->flagDifferito = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE);
    if (variazioni && fnSalvaVariazioneBustaSub(ctx) == 0) calclog::backup_db_log(ctx->log, b, 1);
    if (ctx->flagDifferito == 'S') {
        ctx->conguaglioDifferito = 1;
        ctx->conguaglioDifferitoFase = 0;
    }
    return fnCompletaAperturaBustaSub(ctx, ctx->altriDati);
}

}  // namespace kal::collab
