/*
 * Undoes or restores a payslip when its window is left without saving. The exit first works out
 * what kind of payslip it has (new when modoCalcolo is 0, otherwise opened from the archive), then
 * asks about the linked sickness and injury statements, and either answer can end it with 1. After
 * that a new payslip has its ledger movements, loans and work records cleared, while an opened one
 * has its absences charged again and its stored state put back. The payslip, company and employee
 * records all come from the shared context, and the company number selects the work archives.
 */
#include "payslip_engine/interfaccia/uscita_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/dati_malattia_busta.hpp"
#include "payslip_engine/eventi/lavoro_domicilio.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/fondi/enti_bilaterali_busta.hpp"
#include "payslip_engine/imposta/compagni_busta.hpp"
#include "payslip_engine/imposta/prestiti_busta.hpp"
#include "payslip_engine/interfaccia/cancella_busta.hpp"
#include "payslip_engine/interfaccia/eventi_periodici_aperti.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/requisito_dimensionale.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/testata/controlli_buste_anno.hpp"
#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "payslip_engine/testata/scadenze_dipendente.hpp"
#include "payslip_engine/testata/variazione_busta.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/commit_busta.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace pm = pds::prospetto_malattia;
namespace inf = pds::infor;

// Formats into a fixed 200-byte buffer, so a longer text is cut rather than overrun. `nome` may be
// left out when the format has no %s, since printf ignores surplus arguments.
void errore(const char* formato, int codice, const char* nome = "") {
    char testo[200];
    std::snprintf(testo, sizeof testo, formato, codice, nome);
    sbErroreBusta(99, testo);
}

int azienda(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordDitta, dt::DT_DITTA);
}

// A company record with month 0 falls back to December: 0 gives 12, while 6 stays 6.
int meseConguaglio(const CalcoloBustaContext* ctx) {
    const int mese = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    return mese == 0 ? 12 : mese;
}

// Types 1 and 4 make the payslip a settlement whatever its month, kind or settlement letter.
bool modoConguaglioCessazione(const CalcoloBustaContext* ctx) {
    return ctx->tipoConguaglio == 1 || ctx->tipoConguaglio == 4;
}

// Compares the request's operation with `tipo`. The whole word must match unless `soloInizio` is
// set: for an operation "DIP2", the type "DIP" fails as a word but passes as a beginning. The
// length is tested before the next character is read, because a code that fills the field has no
// character after it.
bool tipoOperazione(const CalcoloBustaContext* ctx, const char* tipo, bool soloInizio = false) {
    const std::size_t n = std::strlen(tipo);
    if (std::strncmp(ctx->tipoOperazione, tipo, n) != 0) return false;
    return soloInizio || n == sizeof ctx->tipoOperazione || ctx->tipoOperazione[n] == '\0' ||
           ctx->tipoOperazione[n] == ' ';
}

// The ledger kinds in the order the exit clears them, with the transfer flag that spares each.
struct TipoFeper {
    char tipo;
    int indice;  // in PassaggioDirettoEsito::movimenti
    // A reference to a descriptor, so the ledger loops can read a different company field for each
    // kind with the same code.
    const pds::Campo& meseDitta;
};
const TipoFeper FERIE{'F', 0, dt::DT_INIZIO_FERIE};
const TipoFeper PERMESSI{'P', 1, dt::DT_INIZIO_PERMESSI};
const TipoFeper ALTRI{'A', 2, dt::DT_INIZIO_ALTRI};

// The statements of one kind of the payslip: sickness ('M', 'N' in "buste") or injury ('D', 'I'
// in "infor"), linked to the payslip by its key.
struct Prospetto {
    const char* archivio;
    const pds::Campo& tipo;
    const pds::Campo& anno;
    const pds::Campo& dipendente;
    const pds::Campo& mese;
    const pds::Campo& genere;
    // Holds the key of the payslip the statement belongs to. It tells apart the statements of
    // several payslips of one month.
    const pds::Campo& collegata;
    int lunghezza;
    char primo;
    char secondo;
};
const Prospetto MALATTIA{"buste",
                         pm::PM_TIPO,
                         pm::PM_ANNO,
                         pm::PM_DIPENDENTE,
                         pm::PM_MESE,
                         pm::PM_GENERE,
                         pm::PM_BUSTA_COLLEGATA,
                         pm::tracciato.lunghezza,
                         'M',
                         'N'};
const Prospetto INFORTUNIO{"infor",
                           inf::IF_TIPO,
                           inf::IF_ANNO,
                           inf::IF_DIPENDENTE,
                           inf::IF_MESE,
                           inf::IF_GENERE,
                           inf::IF_BUSTA_COLLEGATA,
                           inf::tracciato.lunghezza,
                           'D',
                           'I'};

}  // namespace

// Turns the writer's 0 for success into 1. An archive that does not open is reported and answered
// with 0, and no write is attempted.
int fnScriviRecordBusMalat(const char* percorso, const char* record, const char* nomeArchivio) {
    isam::ArchivioAperto busmalat(percorso, 'u', 'm');
    if (!busmalat) {
        errore("Errore <%d> in scrittura archivio: %s", busmalat.errore(), nomeArchivio);
        return 0;
    }
    return fnScriviORiscriviBusMalat(busmalat.handle(), record, nomeArchivio) == 0 ? 1 : 0;
}

// Positions on the employee's month, copies the sickness statements that carry this payslip's key
// to busmalat, then hands the deletion to fnCancellaDatiMalattiaBusta. A failed open or first read
// returns 1 before anything is deleted.
int sbCancellaProspettiCollegati(CalcoloBustaContext* ctx, int selettore) {
    const Prospetto& p = selettore == 1 ? INFORTUNIO : MALATTIA;
    const char* busta = ctx->recordBusta;
    char percorsoMalat[LUNGHEZZA_PERCORSO] = {};
    // Copying needs both the sickness selector and a busmalat path for the company. Without
    // either, the scan is skipped and the deletion still runs.
    const bool conBusMalat =
        selettore == 0 && fnPathArchivioBusMalat(azienda(ctx), percorsoMalat) > 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> r(static_cast<std::size_t>(p.lunghezza), '\0');
    pds::setLettera(r.data(), p.tipo, 'B');
    pds::setIntero(r.data(), p.anno, anno);
    pds::setIntero(r.data(), p.dipendente, dipendente);
    pds::setIntero(r.data(), p.mese, mese);
    // For sickness the start is 'M', which sorts before 'N', so one forward scan can meet both
    // statement kinds.
    pds::setLettera(r.data(), p.genere, selettore == 1 ? 'I' : 'M');
    // Ends the scan when the records pass to another type, year, employee or month. The kind is
    // left out on purpose of this test, because other kinds of the same month are stepped over,
    // not taken as the end.
    auto delMese = [&](const char* x) {
        return pds::lettera(x, p.tipo) == 'B' && pds::intero(x, p.anno) == anno &&
               pds::intero(x, p.dipendente) == dipendente && pds::intero(x, p.mese) == mese;
    };
    // The payslip's key as raw bytes, taken from BU_TIPO for the length of the link field. This
    // relies on the key fields lying one after the other from BU_TIPO in the record.
    const std::string propria(pds::posto(busta, bu::BU_TIPO), p.collegata.lunghezza);
    {
        // The reader lives in its own block, so it is destroyed before the deletion below works on
        // the same records.
        isam::ArchivioAperto archivio(p.archivio, 'r', 'm');
        if (!archivio) {
            errore(selettore == 1 ? "Errore <%d> in apertura archivio: infor"
                                  : "Errore <%d> in apertura archivio: buste",
                   archivio.errore());
            return 1;
        }
        if (archivio.leggiDaChiave(r) != 0) return 1;
        // A sickness statement is kept in the work archive before it goes.
        if (conBusMalat) {
            for (int rc = 0; rc == 0 && delMese(r.data()); rc = archivio.leggiSuccessivo(r)) {
                const char genere = pds::lettera(r.data(), p.genere);
                // Both tests are needed: the kind picks out the statements, and the link drops
                // those of the employee's other payslips in the month.
                if ((genere == p.primo || genere == p.secondo) &&
                    pds::testo(r.data(), p.collegata) == propria)
                    fnScriviRecordBusMalat(percorsoMalat, r.data(), "busmalat");
            }
        }
    }
    fnCancellaDatiMalattiaBusta(ctx, selettore);
    return 0;
}

// Reads the variation copy by the exact key of the context's payslip and looks at its statement
// mark. A missing copy answers 0 without a message. The exit treats 0 as leave to delete the
// statement.
int fnProspettoInVariazione(CalcoloBustaContext* ctx, int selettore) {
    isam::ArchivioAperto varbu(fnPercorsoVarbu(), 'r', 'm');
    if (!varbu) {
        errore("Errore <%d> in apertura archivio: varbu", varbu.errore());
        return 0;
    }
    std::vector<char> r = fnRecordVarbu('B', ctx->recordBusta, nullptr, 0);
    if (varbu.leggiEsatto(r) != 0) return 0;
    const pds::Campo& segno = selettore == 1 ? bu::BU_INFORTUNIO : bu::BU_MALATTIA;
    return pds::lettera(r.data(), segno) == 'S' ? 1 : 0;
}

namespace {

// The question on a linked statement: 0 to go on, 1 when the user stays.
int chiediUscita(const char* prima, const char* seconda) {
    const std::string testo = std::string(prima) + "\n" + seconda + "\nConfermi l'uscita ?";
    // Answer 0 from the message window is the consent to leave; every other answer keeps the user
    // in the payslip.
    return fnMessaggioBusta(9, 23, 0, 76, testo.c_str()) == 0 ? 0 : 1;
}

// The linked statement of one kind on leaving: 0 go on, 1 the user stays.
int prospettoInUscita(CalcoloBustaContext* ctx, int selettore, int tieni) {
    const char* busta = ctx->recordBusta;
    const bool collegato =
        pds::lettera(busta, selettore == 1 ? bu::BU_INFORTUNIO : bu::BU_MALATTIA) == 'S';
    if (!collegato) return 0;
    const char* prima = selettore == 1 ? "A questa busta \xe8 collegato un prospetto di infortunio."
                                       : "A questa busta \xe8 collegato un prospetto di malattia.";
    // A new payslip will not exist after the exit, so consent deletes its statement whatever
    // `tieni` says. The result of the deletion is not consulted, and a statement that is not found
    // does not block the exit.
    if (ctx->modoCalcolo == 0) {
        if (chiediUscita(prima,
                         "Confermando l'uscita verr\xe0 eliminato anche il prospetto sopra "
                         "indicato.") != 0)
            return 1;
        sbCancellaProspettiCollegati(ctx, selettore);
        return 0;
    }
    const char* rielabora = selettore == 1 ? "BIMVI" : "BIMVM";
    // For an opened payslip the question is put for operations beginning with "DIP" and for the
    // rework of this same kind of statement. In other operations the statement stays and nothing
    // is asked.
    if (!tipoOperazione(ctx, "DIP", true) && !tipoOperazione(ctx, rielabora)) return 0;
    if (chiediUscita(prima,
                     "E' consigliabile registrare la busta per conservare i calcoli appena "
                     "sviluppati.") != 0)
        return 1;
    // Decides whether the statement survives. With gestionePresenze set, only "DIP2" without the
    // keep flag deletes it: "DIP2" with `tieni` 0 gives false, "DIP2" with `tieni` 1 gives true.
    // Otherwise only the rework operation can delete it, and then just when the variation copy had
    // no such statement, meaning that it came after the copy. The variation archive is read in
    // that last case alone.
    const bool resta = ctx->gestionePresenze != 0 ? (!tipoOperazione(ctx, "DIP2") || tieni != 0)
                                                  : (!tipoOperazione(ctx, rielabora) ||
                                                     fnProspettoInVariazione(ctx, selettore) == 1);
    if (!resta) sbCancellaProspettiCollegati(ctx, selettore);
    return 0;
}

// The payslip's records in the company's work archives, its building-site records when the
// site management is active and the payslip has no cost centre.
void cancellaArchiviLavoro(CalcoloBustaContext* ctx, const char* busta) {
    char percorso[LUNGHEZZA_PERCORSO];
    const int ditta = azienda(ctx);
    // A path function that gives no positive answer means that there is no such archive to clear
    // for the company, and the step is passed over.
    if (fnPathArchivioEvCigBs(ditta, percorso) > 0)
        fnCancellaRecordLavoroBusta(percorso, busta, -1, ' ');
    if (fnPathArchivioBusAnfp(ditta, percorso) > 0) fnCancellaRecordBusAnfpBusta(percorso, busta);
    if (fnNuovaCig_SetPathArc(ditta, percorso) > 0)
        fnCancellaRecordCigsolBusta(ctx, percorso, 0, busta, ctx->datiNuovoConguaglio, nullptr,
                                    nullptr);
    if (GestioneCantieri_fnIsGestioneAttivataW32(pds::intero(busta, bu::BU_ANNO)) != 0 &&
        pds::intero(busta, bu::BU_CENTRO_COSTO) == 0 &&
        GestioneCantieri_fnSetPathArcW32(ditta, percorso) > 0)
        GestioneCantieri_fnCancellaTuttiExW32(percorso, busta, 'B', 0, 1);
    // These records are cleared when no other base payslip is found beside this one; while one
    // exists they are left to it.
    if (fnEsisteAltraBustaTipi(busta, "B") == 0) fnCancellaRecordBusDimdBusta(ditta, busta);
}

}  // namespace

// The order matters: the payslip's situation is read first, the user is asked next, and the
// clearing or recharging follows once both questions let the exit go on. Moving the settlement and
// restoring the stored payslip come after the ledger work.
int fnGestioneEscBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                       char* datiBusteCE, int tieniMalattia, int tieniInfortunio) {
    char* busta = ctx->recordBusta;
    const bool nuova = ctx->modoCalcolo == 0;
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const bool cessazione = modoConguaglioCessazione(ctx);
    // Outside a termination three things must hold together: settlement letter 'C', base kind 'B'
    // and the company's settlement month. With the company month at 0, a December base payslip
    // marked 'C' qualifies and a November one does not.
    const bool conguaglio = cessazione || (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' &&
                                           pds::lettera(busta, bu::BU_GENERE) == 'B' &&
                                           pds::intero(busta, bu::BU_MESE) == meseConguaglio(ctx));
    // The settlement moves back to an earlier payslip only when a new one is abandoned. Number 0
    // outside a termination leaves nothing to move.
    const bool spostaConguaglio = nuova && (numero > 0 || cessazione) && conguaglio;
    // True when no other payslip of kind 'A' or 'B' is found for the new one. It guards the commit
    // record of the month, which another payslip would still need.
    const bool ultimaDelMese = nuova && fnEsisteAltraBustaTipi(busta, "AB") == 0;

    PassaggioDirettoEsito passaggio{};
    passaggio.cosaRaccogliere = 1;
    // Fills the flags that spare ledger kinds: a non-zero entry in `movimenti` keeps that kind's
    // movements out of the clearing in both branches below.
    fnBustaRapportoPassaggioDiretto(azienda(ctx), pds::intero(busta, bu::BU_ANNO),
                                    pds::intero(busta, bu::BU_DIPENDENTE),
                                    pds::intero(busta, bu::BU_MESE), &passaggio);
    if ((nuova && numero > 0) || cessazione) fnRiapriBustaPrecedenteMese(ctx, altriDati, 0);
    if (prospettoInUscita(ctx, 0, tieniMalattia) != 0) return 1;
    if (prospettoInUscita(ctx, 1, tieniInfortunio) != 0) return 1;

    if (nuova) {
        // What the new payslip wrote into the ledger, kind by kind unless the transfer keeps it.
        for (const TipoFeper* t : {&FERIE, &PERMESSI, &ALTRI}) {
            if (passaggio.movimenti[t->indice] != 0) continue;
            const int meseDitta = pds::intero(ctx->recordDitta, t->meseDitta);
            // Code '5' movements stay when the accrual type is 'A' and the kind's company month is
            // 0 or 12. Type 'A' with month 9 clears them, and so does any other type whatever the
            // month.
            if (pds::lettera(busta, bu::BU_TIPO_MATURAZIONE_FERIE) != 'A' ||
                (meseDitta != 0 && meseDitta != 12))
                fnCancellaMovimentiFeper(ctx->recordDitta, busta, t->tipo, '5', -1);
            // These three codes are cleared without looking at the accrual type or the company
            // month.
            for (char codice : {'6', '1', '8'})
                fnCancellaMovimentiFeper(ctx->recordDitta, busta, t->tipo, codice, -1);
        }
        sbRipristinoScadenzeDipendente(ctx, busta, ctx->anagraficaDipendente, ctx->recordDitta);
        fnCancellaPrestitiBusta(azienda(ctx), busta, 0);
        sbCancellaEntiBilateraliBusta(ctx);
        cancellaArchiviLavoro(ctx, busta);
        if (ultimaDelMese)
            labor::svc5::fnCancellaRecord_BusCommitW32(
                pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                pds::intero(busta, bu::BU_DIPENDENTE), azienda(ctx), 0);
    } else {
        // The stored payslip's rows charge the ledger again as they stood.
        fnCaricaDatiCompagniBusta(ctx, altriDati, 0);
        // The '8' movements go before the rows are charged again below; in the opposite order this
        // deletion would also take '8' movements just written.
        for (const TipoFeper* t : {&FERIE, &ALTRI, &PERMESSI})
            if (passaggio.movimenti[t->indice] == 0)
                fnCancellaMovimentiFeper(ctx->recordDitta, busta, t->tipo, '8', -1);
        // Passes over every row of the payslip, taking the absences from the rows that were loaded
        // above.
        for (int riga = 0; riga < riga_causale::NUMERO_RIGHE; ++riga)
            fnScaricaAssenzeGoduteFeper(ctx, busta, ctx->recordDitta, ctx->anagraficaDipendente,
                                        riga);
    }

    if (spostaConguaglio)
        fnSpostaConguaglioSuBustaPrecedente(ctx, altriDati, datiSBuste, datiBusteCE);
    // The opened payslip goes back as it was stored.
    if (!nuova) fnAnnullaVariazioneBusta(ctx, altriDati);
    // Concerns the first base payslip (number 0) of an employee marked as a home worker;
    // additional payslips leave that archive alone.
    if (nuova && pds::lettera(ctx->anagraficaDipendente, dp::DIP_LAVORO_DOMICILIO) == 'S' &&
        pds::lettera(busta, bu::BU_GENERE) == 'B' && numero == 0)
        fnAggiornaArchivioDomi(ctx, 0, 2);
    if (nuova) {
        sbAvvisoEventiSaldati(ctx, 0);
        sbAvvisoEventiSaldati(ctx, 1);
    } else {
        // An opened payslip gets its stored calculation log back, so that the log agrees again
        // with the restored payslip.
        calclog::restore_db_log(fnLogCalcoliContesto(ctx), busta);
    }
    return 0;
}

}  // namespace kal::payslip
