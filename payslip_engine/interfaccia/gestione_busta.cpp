#include "payslip_engine/interfaccia/gestione_busta.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/causali/indennita_una_tantum_2022.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/busta_non_salvata.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/release_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/detrazioni_ratei.hpp"
#include "payslip_engine/interfaccia/apertura_busta.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "payslip_engine/interfaccia/elaborazione_collettiva.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/nuova_busta.hpp"
#include "payslip_engine/interfaccia/registra_busta.hpp"
#include "payslip_engine/interfaccia/ricalcolo_detrazioni_host.hpp"
#include "payslip_engine/interfaccia/ricalcolo_finale.hpp"
#include "payslip_engine/testata/fine_apprendistato.hpp"
#include "platform/base/file.hpp"
#include "platform/base/memoria.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/blocco_azienda.hpp"
#include "platform/labor/ambito_letture.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace bha = pds::busta_host_archivi;
namespace bhc = pds::busta_host_bustece;
namespace bu = pds::buste;
namespace cbu = pds::cbuste;

// Refuses, before anything is written, a mode or operation kind that no routine handles. True
// when the operation may start (the run over the employees refuses by itself).
bool operazioneAmmessa(const char* hostRecord) {
    const int modo = leggiParola(hostRecord, bh::BH_MODO);
    std::string motivo;
    if (modo < 0 || modo > 3) {
        motivo = "modo " + std::to_string(modo) + " non previsto";
    } else if (modo == 0 && !fnTipoOperazioneNuovaBusta(pds::posto(host::operazione(hostRecord),
                                                                   bho::BHO_TIPO_OPERAZIONE))) {
        motivo =
            "tipo operazione [" +
            std::string(pds::posto(host::operazione(hostRecord), bho::BHO_TIPO_OPERAZIONE),
                        strnlen(pds::posto(host::operazione(hostRecord), bho::BHO_TIPO_OPERAZIONE),
                                host::LUNGHEZZA_TIPO_OPERAZIONE)) +
            "] non previsto";
    }
    if (motivo.empty()) return true;
    base::segnalaDiagnostica("fnGestioneBusta: " + motivo + ", operazione rifiutata");
    return false;
}

// The temporary work archives found in place by an earlier payslip, with the identity of the
// folders that hold them taken before they were looked for.
struct ArchiviTemporaneiTrovati {
    std::vector<std::string> reali;  // the ".dat" files, as the paths map them
    std::vector<std::pair<std::string, struct stat>> cartelle;
};

// Whether the folders still are those whose archives were all found: a name created, removed or
// renamed in a folder changes its stamps, another folder put in its place is another node.
bool cartelleInvariate(const std::vector<std::pair<std::string, struct stat>>& cartelle) {
    for (const auto& [cartella, identita] : cartelle) {
        struct stat s {};
        if (::stat(cartella.c_str(), &s) != 0 || !base::stesseStampe(s, identita)) return false;
    }
    return true;
}

// Visits the payslip's temporary work archives, each with the routine that names it and the one
// that makes it.
template <class Visita>
void perOgniArchivioTemporaneo(Visita&& visita) {
    visita(fnPathArchivioEvCigBs, fnCreaArchivioEvCigBs);
    visita(fnPathArchivioBusAnfp, fnCreaArchivioBusAnfp);
    // The wage-supplement work archive cigsol.
    visita(fnNuovaCig_SetPathArc, fnCreaArchivioCigsol);
    if (GestioneCantieri_fnIsGestioneAttivataW32(valoriModulo().annoBusta) != 0)
        visita(GestioneCantieri_fnSetPathArcW32, GestioneCantieri_fnCreaFileTempW32);
    visita(fnPathArchivioBusCausa, fnCreaArchivioBusCausa);
    visita(fnPathArchivioBusRes30, fnCreaArchivioBusRes30);
    visita(fnPathArchivioBusMalat, fnCreaArchivioBusMalat);
}

}  // namespace

void fnCreaArchiviTemporanei() {
    // The ".dat" files, as the paths map them.
    std::vector<std::string> reali;
    reali.reserve(7);
    char percorso[LUNGHEZZA_PERCORSO];
    perOgniArchivioTemporaneo([&](int (*path)(int, char*), int (*creazione)(const char*)) {
        if (path == nullptr || creazione == nullptr || path(0, percorso) <= 0) return;
        reali.push_back(env::percorsoReale(std::string(percorso) + ".dat"));
    });

    thread_local ArchiviTemporaneiTrovati trovati;
    if (!trovati.reali.empty() && trovati.reali == reali && cartelleInvariate(trovati.cartelle))
        return;

    // The folders first: a name removed after they are looked at shows in their stamps.
    timespec prima{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &prima);
    ArchiviTemporaneiTrovati nuovi;
    bool conservabili = true;
    for (const std::string& reale : reali) {
        const std::size_t barra = reale.rfind('/');
        const std::string cartella = barra == std::string::npos
                                         ? std::string(".")
                                         : reale.substr(0, barra == 0 ? 1 : barra);
        if (std::any_of(nuovi.cartelle.begin(), nuovi.cartelle.end(),
                        [&](const auto& c) { return c.first == cartella; }))
            continue;
        struct stat s {};
        if (::stat(cartella.c_str(), &s) != 0 || !base::stampeSuperate(s, prima)) conservabili = false;
        nuovi.cartelle.emplace_back(cartella, s);
    }
    nuovi.reali = std::move(reali);
    perOgniArchivioTemporaneo([&](int (*path)(int, char*), int (*creazione)(const char*)) {
        if (path == nullptr || creazione == nullptr || path(0, percorso) <= 0) return;
        if (base::Exists((std::string(percorso) + ".dat").c_str()) == 0) {
            creazione(percorso);
            // The folder changed with it: the next payslip looks again.
            conservabili = false;
        }
    });
    trovati = conservabili ? std::move(nuovi) : ArchiviTemporaneiTrovati{};
}

namespace {

// The end-of-apprenticeship check at the entry of a new payslip, before the operation's context
// is loaded: a master written back after a change of qualification gets a context of its own
// holding only the payslip. 0 when the user declined to go on.
int fineApprendistatoAllInserimento(char* busta, int azienda) {
    int procedi = 1;
    fnCambioQualificaFineApprendistato(nullptr, busta, azienda, nullptr, 0, &procedi,
                                       FASE_INSERIMENTO);
    return procedi;
}

// The results of a completed new or opened payslip into the caller's record.
void riportaUscite(const CalcoloBustaContext* ctx, char* hostRecord) {
    // Buffer 1 holds a pay-item record of the payslip: its note lines and option fields.
    char* causali = pds::posto(host::operazione(hostRecord), bho::BHO_BUFFER_1);
    std::memcpy(pds::posto(causali, cbu::CB_RIGHE_NOTE), ctx->righeNote, sizeof ctx->righeNote);
    std::memcpy(pds::posto(causali, cbu::CB_OPZIONE_CODICE), ctx->uscita1356, 2);
    std::memcpy(pds::posto(causali, cbu::CB_CHIAVE_QUALIFICA), ctx->uscita1707, 2);
    std::memcpy(pds::posto(causali, cbu::CB_OPZIONE_NUMERO), ctx->uscita1705, 2);
    std::memcpy(pds::posto(host::operazione(hostRecord), bho::BHO_IMPORTI_RIPORTATI),
                ctx->importiRiportati, sizeof ctx->importiRiportati);
    *pds::posto(host::operazione(hostRecord), bho::BHO_TERZO_SEGNO_CONGUAGLIO) =
        ctx->terzoSegnoConguaglio;
    std::memcpy(pds::posto(host::operazione(hostRecord), bho::BHO_IMPORTO_CONGUAGLIO),
                ctx->importoConguaglio, 7);
    scriviParola(hostRecord, bh::BH_ASSUNTO_NEL_PERIODO, ctx->assuntoNelPeriodo);
    scriviParola(hostRecord, bh::BH_INTERRUTTORE, ctx->interruttore);
    scriviParola(hostRecord, bh::BH_FLAG_HOST, ctx->flagHost);
}

// The kinds of a new payslip that the operation hands back to its host without registering it:
// "IMM", and the stored payslip computed again by "DIP" (with its NUL), "DIP1" and "DIP3".
bool senzaRegistrazione(const char* hostRecord) {
    const char* tipo = pds::posto(host::operazione(hostRecord), bho::BHO_TIPO_OPERAZIONE);
    return std::memcmp(tipo, "IMM", 3) == 0 || std::memcmp(tipo, "DIP\0", 4) == 0 ||
           std::memcmp(tipo, "DIP1", 4) == 0 || std::memcmp(tipo, "DIP3", 4) == 0;
}

// A payslip computed without being registered, from the start of its calculation to every exit:
// what the calculation leaves in the archives goes back, and is held for the save when the
// payslip was computed to its end.
class CalcoloNonSalvato {
  public:
    CalcoloNonSalvato(const CalcoloBustaContext* ctx, bool attivo) : ctx_(attivo ? ctx : nullptr) {
        if (ctx_ != nullptr) sbApriBustaNonSalvata(ctx_);
    }
    ~CalcoloNonSalvato() {
        if (ctx_ != nullptr) sbChiudiBustaNonSalvata(ctx_, calcolata_);
    }
    CalcoloNonSalvato(const CalcoloNonSalvato&) = delete;
    CalcoloNonSalvato& operator=(const CalcoloNonSalvato&) = delete;
    bool attivo() const { return ctx_ != nullptr; }
    void calcolata() { calcolata_ = true; }

  private:
    const CalcoloBustaContext* ctx_;
    bool calcolata_ = false;
};

}  // namespace

namespace {

int gestioneBusta(void** ambiente, char* hostRecord) {
    GuardiaModalitaWeb guardiaWeb;
    if (hostRecord == nullptr || !operazioneAmmessa(hostRecord)) return 1;
    char* tabella = fnTabellaRigheHost(ambiente);
    if (tabella == nullptr) {
        base::segnalaDiagnostica("fnGestioneBusta: tabella delle causali mancante");
        return 1;
    }
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 1;
    CalcoloBustaContext* ctx = contesto.get();
    std::memcpy(ctx->righeCausali, tabella, riga_causale::DIMENSIONE_TABELLA);

    const int modo = leggiParola(hostRecord, bh::BH_MODO);
    if (modo == 2 || modo == 3) {
        // The run loads the company and each employee itself; only the grid goes back. Its
        // payslips need the temporary work archives as a single payslip does, and start with no
        // answer about the municipal surcharge.
        fnInizializzaContestoBusta(ctx, hostRecord);
        fnCreaArchiviTemporanei();
        *pds::posto(pds::posto(hostRecord, bh::BH_SLOT_BUSTA),
                    bu::BU_RISPOSTA_ADDIZIONALE_COMUNALE) = ' ';
        const int esito = fnElaborazioneCollettivaBuste(
            ctx, hostRecord, static_cast<uint32_t>(leggiParola(hostRecord, bh::BH_ARGOMENTO_1)));
        std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
        return esito;
    }
    const int azienda = leggiParola(hostRecord, bh::BH_AZIENDA);
    char* busta = pds::posto(hostRecord, bh::BH_SLOT_BUSTA);

    char byte1587 = *pds::posto(busta, bu::BU_1587);
    if (modo == 0) {
        const int procedi = fineApprendistatoAllInserimento(busta, azienda);
        byte1587 = *pds::posto(busta, bu::BU_1587);
        *pds::posto(hostRecord, bh::BH_AVVISO_FORZA_AZIENDALE) = ' ';
        if (procedi == 0) return 1;
    }

    // A payslip computed again without a save replaces what was held of it for its save.
    const bool nuovaNonSalvata = modo == 0 && senzaRegistrazione(hostRecord);
    if (nuovaNonSalvata) sbSostituisciBustaNonSalvata(azienda, busta);
    // A context that could not be set up is a failure, never a completed operation.
    if (fnCaricaContestoBusta(ctx, hostRecord) == 0) return 1;
    CalcoloNonSalvato nonSalvato(ctx, nuovaNonSalvata);

    sbCancellaLogBusta(ctx);
    fnCreaArchiviTemporanei();
    *pds::posto(busta, bu::BU_RISPOSTA_ADDIZIONALE_COMUNALE) = ' ';

    int esito = 0;
    if (modo == 0) {
        for (int i = 0; i < host::NUMERO_CONTATORI; ++i)
            scriviParola(hostRecord, bh::BH_CONTATORI, 0, i);
        scriviParola(hostRecord, bh::BH_ASSUNTO_NEL_PERIODO, 0);
        *pds::posto(busta, bu::BU_1587) = byte1587;
        esito =
            fnGestioneNuovaBusta(ctx, pds::posto(host::operazione(hostRecord), bho::BHO_BUFFER_1));
    } else {
        esito = fnApriBusta(ctx);
    }
    if (esito != 0) {
        std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
        return esito;
    }

    riportaUscite(ctx, hostRecord);
    if (ctx->flagVariazione == 0) {
        // A rebuild registered on the way had its final recalculation in its registration.
        if (!fnRicostruzioneDaRegistrare(ctx)) sbRicalcoloFinaleBusta(ctx, ctx->altriDatiBusta, 0);
        // The one-off indemnity of November 2022, after the final recalculation.
        fnIndennitaUnaTantumINDEN2(ctx, ctx->recordBusta, ctx->anagraficaDipendente,
                                   ctx->recordDitta, 1);
    }
    // The deduction-recalculation flag of the payslip and, when it or the company asks for it,
    // the year's and the month's deductions worked out again. A recalculation that stopped (it
    // told why) leaves a payslip that is not whole: the operation fails rather than hand it over.
    if (fnImpostaRicalcoloDetrazioniFamiliari(ctx, ctx->recordBusta, ctx->altriDatiBusta,
                                              ctx->anagraficaDipendente, ctx->recordDitta) != 0) {
        std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
        return 1;
    }
    // The numeric sheet's additional pays in deduction that the employee's INPS allowance table
    // leaves out of this payslip's additional pays.
    if (ctx->flagVariazione == 0) sbAvvisoDetrazioniNumerica(ctx);

    if (modo == 0) {
        sbImpostaFlagLog(0);
        // A payslip handed back unsaved keeps its log for the save.
        if (!nonSalvato.attivo()) fnRiportaLogBusta(ctx, ctx->recordBusta, 0, 1, azienda);
        // The new payslip carries the release of the installed program.
        fnReleaseMewCorrente(ctx->recordBusta);
    } else if (modo == 1 && ctx->flagVariazione == 0) {
        fnRiportaLogBusta(ctx, ctx->recordBusta, 0, 0, azienda);
    }

    std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
    nonSalvato.calcolata();
    // A new payslip computed to its end by a kind that writes as it goes supersedes a dropped
    // unsaved calculation of it (one held is taken off the dropped ones when it is held).
    if (modo == 0 && !nonSalvato.attivo()) sbBustaRicalcolataNonPiuScartata(ctx);
    return 0;
}

}  // namespace

int fnGestioneBusta(void** ambiente, char* hostRecord) {
    if (hostRecord == nullptr) return 1;
    const int modo = leggiParola(hostRecord, bh::BH_MODO);
    // The month's run keeps a scope of its own, which commits each employee's payslip.
    if (modo == 2 || modo == 3) return gestioneBusta(ambiente, hostRecord);
    // The payslip's archives stay open from the load of its context to its end, and what it
    // writes (registered, or held back for the save) reaches them whole or not at all. An
    // operation that answers a failure keeps what it wrote, as the kinds that end without
    // completing ("CANC", the stored payslip deleted) need.
    isam::AmbitoModifica ambito(isam::cartelleAzienda(leggiParola(hostRecord, bh::BH_AZIENDA)));
    // What the payslip reads again and again is read once within it, and afresh at the next one.
    const labor::AmbitoLettureBusta letture;
    const int esito = gestioneBusta(ambiente, hostRecord);
    if (const int e = ambito.chiudi(); e != 0) {
        char testo[160];
        std::snprintf(testo, sizeof testo,
                      "Errore <%d> nella registrazione degli archivi della busta: operazione non "
                      "riuscita.",
                      e);
        sbErroreBusta(99, testo);
        return 1;
    }
    return esito;
}

}  // namespace kal::payslip
