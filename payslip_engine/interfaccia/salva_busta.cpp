#include "payslip_engine/interfaccia/salva_busta.hpp"

#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "payslip_engine/cig/archivio_eventi_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/busta_non_salvata.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/dati_malattia_busta.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/fondi/enti_bilaterali_busta.hpp"
#include "payslip_engine/imposta/prestiti_busta.hpp"
#include "payslip_engine/imposta/riporto_scheda_numerica.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/interfaccia/cancella_busta.hpp"
#include "payslip_engine/interfaccia/cancella_foglio_presenze.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "payslip_engine/interfaccia/eventi_periodici_aperti.hpp"
#include "payslip_engine/interfaccia/modifica_intera.hpp"
#include "payslip_engine/interfaccia/registra_busta.hpp"
#include "payslip_engine/interfaccia/requisito_dimensionale.hpp"
#include "payslip_engine/interfaccia/riporto_busta_numerica.hpp"
#include "payslip_engine/interfaccia/uscita_busta.hpp"
#include "payslip_engine/testata/controlli_buste_anno.hpp"
#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "payslip_engine/testata/scadenze_dipendente.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "payslip_engine/testata/variazione_busta.hpp"
#include "platform/base/memoria.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/blocco_azienda.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/commit_busta.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace cb = pds::cbuste;
namespace dt = pds::ditte;
namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;

void errore(const char* formato, int codice) {
    char testo[200];
    std::snprintf(testo, sizeof testo, formato, codice);
    sbErroreBusta(99, testo);
}

// A record of the archive keyed as the payslip, with its letter.
std::vector<char> chiaveCompagno(const char* busta, char lettera, int lunghezza) {
    std::vector<char> r(static_cast<std::size_t>(lunghezza), 0);
    for (const pds::Campo* c :
         {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
        pds::copia(r.data(), busta, *c);
    pds::setLettera(r.data(), bu::BU_TIPO, lettera);
    return r;
}

struct Cancellazione {
    const char* archivio;
    char lettera;
    int lunghezza;
    const char* messaggio;
};

// The deletion chain, archive by archive in this order.
const Cancellazione CATENA[] = {
    {"buste", 'B', bu::tracciato.lunghezza, "Errore <%d> in cancellazione archivio: buste"},
    {"cbuste", 'C', cb::tracciato.lunghezza, "Errore <%d> in cancellazione archivio: cbuste"},
    {"abuste", 'D', ab::tracciato.lunghezza,
     "Errore <%d> in cancellazione archivio: abuste - Record 'D'"},
    {"abuste", 'E', ab::tracciato.lunghezza,
     "Errore <%d> in cancellazione archivio: abuste - Record 'E'"},
    {"rbuste", 'R', pds::rbuste::tracciato.lunghezza,
     "Errore <%d> in cancellazione archivio: rbuste"},
    {"sbuste", 'S', pds::sbuste::tracciato.lunghezza,
     "Errore <%d> in cancellazione archivio: sbuste"},
    {"bustece", 'F', pds::bustece::tracciato.lunghezza,
     "Errore <%d> in cancellazione archivio: bustece"},
};

int azienda(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordDitta, dt::DT_DITTA);
}

// The company's month that governs the accrual movements of a ledger kind.
const pds::Campo& meseTipoFeper(char tipo) {
    return tipo == 'F'   ? dt::DT_INIZIO_FERIE
           : tipo == 'P' ? dt::DT_INIZIO_PERMESSI
                         : dt::DT_INIZIO_ALTRI;
}

// The caller's grid: in web mode the designated pointer is the grid itself, otherwise the word
// at byte 12 of the host structure is the grid's handle.

// The frame of the four end-of-work operations: context allocated, the grid copied in, the
// context set up with its loads; the body; the grid copied back. `fallita` answers when the
// context cannot be set up.
template <typename Corpo>
int cornice(void** ambiente, char* hostRecord, int fallita, Corpo corpo) {
    GuardiaModalitaWeb guardiaWeb;
    if (hostRecord == nullptr) return fallita;
    char* tabella = fnTabellaRigheHost(ambiente);
    if (tabella == nullptr) return fallita;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return fallita;
    CalcoloBustaContext* ctx = contesto.get();
    std::memcpy(ctx->righeCausali, tabella, riga_causale::DIMENSIONE_TABELLA);
    if (fnCaricaContestoBusta(ctx, hostRecord) == 0) return fallita;
    const int esito = corpo(ctx);
    std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
    return esito;
}

}  // namespace

namespace {

// Every archive of the deletion chain opened for update: false, after the message of the first
// that does not open, when one cannot be.
bool apriCatena(std::deque<isam::ArchivioAperto>& aperti) {
    for (const Cancellazione& c : CATENA) {
        aperti.emplace_back(c.archivio, 'u', 'm');
        if (!aperti.back()) {
            char testo[120];
            std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                          aperti.back().errore(), c.archivio);
            sbErroreBusta(99, testo);
            return false;
        }
    }
    return true;
}

// Whether any employee of the company still has a base or additional payslip of the year and
// month of `busta`.
// When the archive cannot be read the answer is yes, so that nothing is taken off on a guess.
bool bustaDelMeseInAzienda(const char* busta) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return true;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> r(static_cast<std::size_t>(bu::tracciato.lunghezza), 0);
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    int rc = buste.leggiDaChiave(r);
    for (; rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno)
            return false;
        // Base and additional payslips; the sickness statements kept beside them do not count.
        const char genere = pds::lettera(r.data(), bu::BU_GENERE);
        if (pds::intero(r.data(), bu::BU_MESE) == mese && (genere == 'B' || genere == 'A'))
            return true;
    }
    return rc != isam::ENOREC && rc != isam::ENOCURR;
}

}  // namespace

int fnCancellaBustaArchivio(const char* busta) {
    // A payslip goes with all its companions or not at all: no record is deleted until every
    // archive of the chain is open.
    std::deque<isam::ArchivioAperto> aperti;
    if (!apriCatena(aperti)) return 1;
    int esito = 0;
    for (std::size_t i = 0; i < std::size(CATENA); ++i) {
        const Cancellazione& c = CATENA[i];
        isam::ArchivioAperto& a = aperti[i];
        const std::vector<char> r = chiaveCompagno(busta, c.lettera, c.lunghezza);
        if (const int rc = a.cancella(r); rc != 0 && rc != isam::ENOREC) {
            errore(c.messaggio, rc);
            esito = 2;
        }
    }
    return esito;
}

int fnCancellaBustaTemporanea(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    {
        isam::ArchivioAperto buste("buste", 'u', 'm');
        if (!buste) {
            errore("Errore <%d> in apertura archivio: buste", buste.errore());
            return 1;
        }
        std::vector<char> r = chiaveCompagno(busta, 'B', bu::tracciato.lunghezza);
        if (const int rc = buste.leggiEsatto(r); rc != 0) {
            errore("Errore <%d> in lettura archivio(TEMPORANEO): buste", rc);
            return 1;
        }
        if (const int rc = buste.cancella(r); rc != 0)
            errore("Errore <%d> in cancellazione archivio(TEMPORANEO): buste", rc);
    }
    {
        isam::ArchivioAperto cbuste("cbuste", 'u', 'm');
        if (!cbuste) {
            errore("Errore <%d> in apertura archivio: cbuste", cbuste.errore());
            return 1;
        }
        std::vector<char> r = chiaveCompagno(busta, 'C', cb::tracciato.lunghezza);
        if (const int rc = cbuste.leggiEsatto(r); rc != 0) {
            errore(" Errore %d in lettura archivio : cbuste", rc);
            return 1;
        }
        // A payslip processed again: its stored items come off the CIG events, and the save of
        // the payslip computed again puts its own on them.
        if (std::memcmp(ctx->tipoOperazione, "CANC", 4) != 0)
            fnTogliBustaMemorizzataEventiCig(ctx, busta, r.data());
        if (const int rc = cbuste.cancella(r); rc != 0)
            errore("Errore <%d> in cancellazione archivio(TEMPORANEO): cbuste", rc);
    }
    std::vector<char> dati(static_cast<std::size_t>(host::DIMENSIONE_SBUSTE), 0);
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, dati.data(), 4, 1) != 0 ||
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, dati.data(), 4, 1) != 0 ||
        labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, dati.data(), 4, 1) != 0 ||
        labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, dati.data(), 4, 1) != 0)
        return 1;
    if (std::memcmp(ctx->tipoOperazione, "CANC", 4) == 0) {
        char percorso[LUNGHEZZA_PERCORSO];
        const int ditta = azienda(ctx);
        if (fnPathArchivioEvCigBs(ditta, percorso) > 0)
            fnCancellaRecordLavoroBusta(percorso, busta, -1, ' ');
        if (fnPathArchivioBusAnfp(ditta, percorso) > 0)
            fnCancellaRecordBusAnfpBusta(percorso, busta);
        if (fnNuovaCig_SetPathArc(ditta, percorso) > 0)
            fnCancellaRecordCigsolBusta(ctx, percorso, 0, busta, ctx->datiNuovoConguaglio, nullptr,
                                        nullptr);
    }
    return 0;
}

int fnConfermaCancellazioneConProspetti(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const bool malattia = pds::lettera(busta, bu::BU_MALATTIA) == 'S';
    const bool infortunio = pds::lettera(busta, bu::BU_INFORTUNIO) == 'S';
    const char* testo;
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S')
        testo =
            "Busta gi\xe0 aggiornata sulla scheda numerica del dipendente!\nDopo aver cancellato "
            "la busta \xe8 obbligatorio eseguire la ricostruzione delle schede numeriche per "
            "salvaguardare la correttezza dei progressivi numerici.\n\nConferma cancellazione?";
    else if (malattia && infortunio)
        testo =
            "A questa busta sono collegati prospetti di malattia e di infortunio.\nConfermando "
            "la cancellazione verranno eliminati anche i prospetti su indicati.\nConferma "
            "cancellazione?";
    else if (malattia)
        testo =
            "A questa busta \xe8 collegato un prospetto di malattia.\nConfermando la "
            "cancellazione verr\xe0 eliminato anche il prospetto su indicato.\nConferma "
            "cancellazione?";
    else if (infortunio)
        testo =
            "A questa busta \xe8 collegato un prospetto di infortunio.\nConfermando la "
            "cancellazione verr\xe0 eliminato anche il prospetto su indicato.\nConferma "
            "cancellazione?";
    else
        testo = "Conferma cancellazione?";
    return fnMessaggioBusta(9, 23, 0, 140, testo) == 0 ? -1 : 0;
}

int fnLeggiStatoBustaArchivio(const char* busta, char* destinazione) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return -1;
    std::vector<char> r = chiaveCompagno(busta, 'B', bu::tracciato.lunghezza);
    if (buste.leggiEsatto(r) != 0) return -2;
    *destinazione = pds::lettera(r.data(), bu::BU_STATO_BUSTA);
    return 0;
}

namespace {

// The registration of the save. A new payslip computed without being registered left what its
// calculation writes for this moment: its ledger movements go in before the registration, its
// pay-item store record, log and workforce-threshold detail after it.
int registraBustaCalcolata(CalcoloBustaContext* ctx, char* altriDati, int modo) {
    const bool trattenuta = ctx->modoCalcolo == 0 && fnPreparaSalvataggioBustaNonSalvata(ctx);
    const int esito = fnRegistraBustaPaga(ctx, altriDati, modo);
    if (trattenuta) {
        sbConcludiSalvataggioBustaNonSalvata(ctx, esito == 1);
        if (esito == 1)
            sbRegistraDettaglioSoglia(ctx->recordDitta, ctx->anagraficaDipendente, ctx->recordBusta,
                                      ctx->datiNuovoConguaglio);
    }
    return esito;
}

// A new payslip whose unsaved calculation the engine dropped before its save: what the
// calculation wrote (ledger movements, pay-item store record, log) is gone, so the payslip is not
// registered (told); computed again, it can be saved.
bool bustaScartataNonSalvabile(const CalcoloBustaContext* ctx) {
    if (ctx->modoCalcolo != 0 || !fnBustaNonSalvataScartata(ctx)) return false;
    const char* busta = ctx->recordBusta;
    char testo[320];
    std::snprintf(testo, sizeof testo,
                  "Salvataggio della busta non eseguito (busta %02d/%04d del dipendente %d): la "
                  "busta non e' piu' in memoria, ricalcolarla prima di salvarla.",
                  pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO),
                  pds::intero(busta, bu::BU_DIPENDENTE));
    sbErroreBusta(99, testo);
    return true;
}

}  // namespace

int fnSalvaBustaPagaContesto(CalcoloBustaContext* ctx, char* hostRecord) {
    if (bustaScartataNonSalvabile(ctx)) return 0;
    // What the host may have edited: the option fields and the note lines of its pay-item buffer.
    const char* causali = pds::posto(host::operazione(hostRecord), bho::BHO_BUFFER_1);
    std::memcpy(ctx->uscita1356, pds::posto(causali, cb::CB_OPZIONE_CODICE), 2);
    std::memcpy(ctx->uscita1707, pds::posto(causali, cb::CB_CHIAVE_QUALIFICA), 2);
    std::memcpy(ctx->uscita1705, pds::posto(causali, cb::CB_OPZIONE_NUMERO), 2);
    std::memcpy(ctx->righeNote, pds::posto(causali, cb::CB_RIGHE_NOTE), sizeof ctx->righeNote);

    char* busta = ctx->recordBusta;
    char* altriDati = ctx->altriDatiBusta;
    const int modoHost = leggiParola(hostRecord, bh::BH_ARGOMENTO_1);
    if (modoHost != 0) return registraBustaCalcolata(ctx, altriDati, modoHost) == 1 ? -1 : 0;

    if (ctx->modoCalcolo != 0) {
        // The copy is for the caller's comparisons; a missing one has been reported.
        fnLeggiVariazioneBusta(ctx);
        char stato = pds::lettera(busta, bu::BU_STATO_BUSTA);
        fnLeggiStatoBustaArchivio(busta, &stato);
        pds::setLettera(busta, bu::BU_STATO_BUSTA, stato);
    }
    if (pds::lettera(ctx->datiNuovoConguaglio, ab::AB_NC_1921) == 'S')
        pds::setLettera(ctx->datiNuovoConguaglio, ab::AB_NC_1922, 'X');
    sbArrotondaTotaliBusta(ctx);
    if (registraBustaCalcolata(ctx, altriDati, REGISTRAZIONE_FINALE) == 0) return 0;
    // The payslip's tax figures onto the employee's records, the old way before 2007. A worker
    // the month's calculation passes over (building fund 'S' or 'C') has his payslip carried
    // onto the numeric card whatever the year.
    const char cassaEdile = pds::lettera(ctx->anagraficaDipendente, pds::dip::DIP_TIPO_DIPENDENTE);
    if (pds::intero(busta, bu::BU_ANNO) < 2007) {
        fnRiportaBustaSchedaNumerica(ctx, busta);
        fnRiportaBustaSuNumerica(ctx, busta);
        fnRiportaNoTaxFamilySuNumerica(ctx);
    } else if (cassaEdile == 'S' || cassaEdile == 'C') {
        fnRiportaBustaSuNumerica(ctx, busta);
        fnRiportaNoTaxFamilySuNumerica(ctx);
    } else {
        fnRiportaDetrazioniSuDatiDipendente(ctx, busta);
    }
    if (ctx->modoCalcolo == 0) fnScriviFileDipeTmp(ctx);
    return -1;
}

int fnAnnullaVariazioneContesto(CalcoloBustaContext* ctx) {
    if (fnLeggiVariazioneBusta(ctx) != 0) return 0;
    if (fnAnnullaVariazioneBusta(ctx, ctx->altriDatiBusta) != 0) return 0;
    // The calculation log goes back to the copy the opening took, so that it describes the
    // payslip put back and not the variation.
    // The restore answers 1 when its archives cannot be opened (-1 lines put back, 0 none).
    if (calclog::restore_db_log(fnLogCalcoliContesto(ctx), ctx->recordBusta) > 0) {
        sbErroreBusta(99,
                      "Annullamento della variazione: il registro dei calcoli della busta non e' "
                      "stato ripristinato.");
        return 0;
    }
    return -1;
}

int fnCancellaBustaContesto(CalcoloBustaContext* ctx, char* hostRecord) {
    char* busta = ctx->recordBusta;
    const bool malattia = pds::lettera(busta, bu::BU_MALATTIA) == 'S';
    const bool infortunio = pds::lettera(busta, bu::BU_INFORTUNIO) == 'S';
    const bool aggiuntiva = pds::lettera(busta, bu::BU_GENERE) == 'A';
    // Nothing goes when the payslip's own archives cannot all be opened.
    {
        std::deque<isam::ArchivioAperto> aperti;
        if (!apriCatena(aperti)) return 0;
    }
    // The month's commit record goes with the employee's last payslip of the month.
    const bool ultimaDelMese = fnEsisteAltraBustaTipi(busta, "AB") == 0;
    // A payslip with statements or already on the numeric sheet is deleted record by record.
    const bool conProspetti =
        malattia || infortunio || pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S';

    PassaggioDirettoEsito passaggio{};
    passaggio.cosaRaccogliere = 1;
    const int ditta = azienda(ctx);
    fnBustaRapportoPassaggioDiretto(ditta, pds::intero(busta, bu::BU_ANNO),
                                    pds::intero(busta, bu::BU_DIPENDENTE),
                                    pds::intero(busta, bu::BU_MESE), &passaggio);
    std::vector<char> copia(busta, busta + bu::tracciato.lunghezza);

    if (fnConfermaCancellazioneConProspetti(ctx) != -1) {
        scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
        return 0;
    }

    // The ledger movements the payslip wrote, kind by kind unless the direct transfer keeps them.
    const char tipi[] = {'F', 'A', 'P'};
    const int indice[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        const char tipo = tipi[i];
        if (passaggio.movimenti[indice[i]] != 0) continue;
        const int meseDitta = pds::intero(ctx->recordDitta, meseTipoFeper(tipo));
        if (pds::lettera(busta, bu::BU_TIPO_MATURAZIONE_FERIE) != 'A' ||
            (meseDitta != 0 && meseDitta != 12))
            fnCancellaMovimentiFeper(ctx->recordDitta, busta, tipo, '5', -1);
        for (char codice : {'6', '1', '8'})
            fnCancellaMovimentiFeper(ctx->recordDitta, busta, tipo, codice, -1);
    }
    for (char tipo : {'F', 'P', 'A'})
        fnAggiornaFeperDaBusta(ctx->recordDitta, ctx->anagraficaDipendente, copia.data(), tipo,
                               pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                               pds::intero(busta, bu::BU_DIPENDENTE), 1);

    sbRipristinoScadenzeDipendente(ctx, busta, ctx->anagraficaDipendente, ctx->recordDitta);
    fnCancellaPrestitiBusta(ditta, busta, 0);
    sbCancellaEntiBilateraliBusta(ctx);
    if (malattia) fnCancellaDatiMalattiaBusta(ctx, 0);
    if (infortunio) fnCancellaDatiMalattiaBusta(ctx, 1);
    // The payslip's hours and amounts come off its wage-supplement and solidarity events.
    fnAggiornaArchivioEventiCig(ctx, copia.data(), ctx->altriDatiBusta, 3, 32, nullptr);
    fnGestioneEventiSOLID(ctx, copia.data(), 1);

    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioEvCigBs(ditta, percorso) > 0)
        fnCancellaRecordLavoroBusta(percorso, copia.data(), -1, ' ');
    if (fnPathArchivioBusAnfp(ditta, percorso) > 0)
        fnCancellaRecordBusAnfpBusta(percorso, copia.data());
    if (fnEsisteAltraBustaTipi(copia.data(), "B") == 0)
        fnCancellaRecordBusDimdBusta(ditta, copia.data());
    if (fnNuovaCig_SetPathArc(ditta, percorso) > 0)
        fnCancellaRecordCigsolBusta(ctx, percorso, 0, copia.data(), ctx->datiNuovoConguaglio,
                                    nullptr, nullptr);

    if (ultimaDelMese)
        labor::svc5::fnCancellaRecord_BusCommitW32(
            pds::intero(copia.data(), bu::BU_ANNO), pds::intero(copia.data(), bu::BU_MESE),
            pds::intero(copia.data(), bu::BU_DIPENDENTE), ditta, 0);
    int esito = 0;
    if (conProspetti) {
        esito = fnCancellaBustaArchiviLetti(ctx);
        std::memcpy(busta, copia.data(), copia.size());
    } else {
        esito = fnCancellaBustaArchivi(ctx, copia.data(), ctx->altriDatiBusta, ctx->datiSBuste,
                                       ctx->datiBusteCE) == 1
                    ? 0
                    : 1;
        std::memcpy(busta, copia.data(), copia.size());
    }
    // The payslip's calculation log goes with it, and so does the copy of it that the opening
    // for the deletion kept: the copy is put back, then every line of the payslip deleted, so
    // that no log archive keeps lines of a payslip that is no longer stored.
    calclog::restore_db_log(fnLogCalcoliContesto(ctx), copia.data());
    calclog::cancella_db_log(fnLogCalcoliContesto(ctx), copia.data());
    // With the company's last payslip of the month gone, the company panel no longer shows the
    // month as computed.
    if (esito == 0 && !bustaDelMeseInAzienda(copia.data()))
        labor::files::fnPannelloAzienda_CancellaDataCalcoloW32(
            "A", ditta, pds::intero(copia.data(), bu::BU_ANNO),
            pds::intero(copia.data(), bu::BU_MESE), pds::intero(copia.data(), bu::BU_MESE));
    // The attendance sheet goes with its payslip.
    if (!aggiuntiva) fnCancellaFoglioPresenzeBusta(ctx);
    sbAvvisoEventiSaldati(ctx, 0);
    sbAvvisoEventiSaldati(ctx, 1);
    scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
    return esito == 0 ? -1 : 0;
}

int fnCancellaProspettiContesto(CalcoloBustaContext* ctx) {
    if (ctx->modoCalcolo != 0) return 0;
    const char* busta = ctx->recordBusta;
    const bool malattia = pds::lettera(busta, bu::BU_MALATTIA) == 'S';
    const bool infortunio = pds::lettera(busta, bu::BU_INFORTUNIO) == 'S';
    if (!malattia && !infortunio) return 0;
    if (malattia) fnCancellaDatiMalattiaBusta(ctx, 0);
    if (infortunio) fnCancellaDatiMalattiaBusta(ctx, 1);
    return 0;
}

namespace {

// A read or a write of an archive failed while the payslip was registered or deleted (since the
// count `prima`), though the step that met it went on: the payslip is not whole in the archives,
// and the operation does not answer done.
bool guastoDurante(long prima, const char* operazione) {
    if (isam::guastiArchivi() == prima) return false;
    char testo[200];
    std::snprintf(testo, sizeof testo,
                  "Errore <%d> di un archivio durante %s della busta: operazione non riuscita.",
                  isam::ultimoGuastoArchivi(), operazione);
    sbErroreBusta(99, testo);
    return true;
}

// The change of the operation's archives: they stay open from the load of its context to its
// end, and what it writes reaches them whole or not at all (the company's folders, with the host
// record's company).
isam::AmbitoModifica ambitoOperazione(const char* hostRecord) {
    sbChiudiAllineamentoBustaNonSalvata(true);
    return isam::AmbitoModifica(
        isam::cartelleAzienda(hostRecord != nullptr ? leggiParola(hostRecord, bh::BH_AZIENDA) : 0));
}

// The end of an operation that changes the archives: done (`esito` -1), what it wrote is
// committed; else, or when the commit fails (told), it is dropped and the operation answers 0.
// An unsaved payslip whose held writes the dropped operation made is held again for its save.
int concludiOperazione(isam::AmbitoModifica& ambito, int esito, const char* operazione) {
    if (esito != -1) {
        const bool proprio = ambito.proprio();
        ambito.annulla();
        sbChiudiAllineamentoBustaNonSalvata(!proprio);
        return esito;
    }
    if (const int e = ambito.chiudi(); e != 0) {
        sbChiudiAllineamentoBustaNonSalvata(false);
        char testo[200];
        std::snprintf(testo, sizeof testo,
                      "Errore <%d> nella registrazione degli archivi durante %s della busta: "
                      "operazione non riuscita.",
                      e, operazione);
        sbErroreBusta(99, testo);
        return 0;
    }
    sbChiudiAllineamentoBustaNonSalvata(true);
    return esito;
}

}  // namespace

int fnSalvaBustaPaga(void** ambiente, char* hostRecord) {
    const SalvataggioBustaNonSalvata salvataggio;
    isam::AmbitoModifica ambito = ambitoOperazione(hostRecord);
    const long guasti = isam::guastiArchivi();
    int esito = cornice(ambiente, hostRecord, 0, [&](CalcoloBustaContext* ctx) {
        return fnSalvaBustaPagaContesto(ctx, hostRecord);
    });
    if (esito == -1 && guastoDurante(guasti, "il salvataggio")) esito = 0;
    return concludiOperazione(ambito, esito, "il salvataggio");
}

int fnAnnullaVariazione(void** ambiente, char* hostRecord) {
    isam::AmbitoModifica ambito = ambitoOperazione(hostRecord);
    const int esito = cornice(ambiente, hostRecord, 0, [&](CalcoloBustaContext* ctx) {
        return fnAnnullaVariazioneContesto(ctx);
    });
    return concludiOperazione(ambito, esito, "l'annullamento della variazione");
}

int fnCancellaBusta(void** ambiente, char* hostRecord) {
    isam::AmbitoModifica ambito = ambitoOperazione(hostRecord);
    const long guasti = isam::guastiArchivi();
    int esito = cornice(ambiente, hostRecord, 0, [&](CalcoloBustaContext* ctx) {
        return fnCancellaBustaContesto(ctx, hostRecord);
    });
    if (esito == -1 && guastoDurante(guasti, "la cancellazione")) esito = 0;
    return concludiOperazione(ambito, esito, "la cancellazione");
}

int fnCancellaProspetti(void** ambiente, char* hostRecord) {
    ModificaIntera modifica(hostRecord, "la cancellazione dei prospetti della busta");
    const int esito = cornice(ambiente, hostRecord, 0, [](CalcoloBustaContext* ctx) {
        return fnCancellaProspettiContesto(ctx);
    });
    modifica.concludi();
    return esito;
}

int fnGestioneEscContesto(CalcoloBustaContext* ctx, char* hostRecord) {
    const int esito = fnGestioneEscBusta(
        ctx, ctx->altriDatiBusta, ctx->datiSBuste, ctx->datiBusteCE,
        leggiParola(hostRecord, bh::BH_ARGOMENTO_1), leggiParola(hostRecord, bh::BH_ARGOMENTO_2));
    scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
    return esito;
}

int fnGestioneEsc(void** ambiente, char* hostRecord) {
    ModificaIntera modifica(hostRecord, "l'uscita dalla busta");
    const int esito = cornice(ambiente, hostRecord, 0, [&](CalcoloBustaContext* ctx) {
        return fnGestioneEscContesto(ctx, hostRecord);
    });
    // An exit whose writes could not reach the archives did not happen: the payslip stays open.
    return modifica.concludi() ? esito : 1;
}

}  // namespace kal::payslip
