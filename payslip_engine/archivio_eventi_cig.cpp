/*
 * Keeps the totals of the company's evcig events in step with its payslips: the old figures of a
 * reopened payslip come off and the saved ones go on. fnAggiornaArchivioEventiCig finds the events
 * through the evcigbs links and also moves the employee's share in evcigdip; fnGestioneEventiSOLID
 * finds them through four slots of the RBuste record and leaves the share alone. Both take old
 * figures from the variation copy and new ones from the stored pay items, and both end in
 * aggiornaEvento. The take-off comes first, while the company's links are still the old ones.
 */
#include "payslip_engine/archivio_eventi_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "fmt/format.h"
#include "payslip_engine/archivi_lavoro.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/copia_variazione.hpp"
#include "payslip_engine/definizioni_causali.hpp"
#include "payslip_engine/ev_cig_busta.hpp"
#include "payslip_engine/evento_cig_dipendente.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
namespace ed = pds::evcigdip;
namespace rb = pds::rbuste;
using core::Dec;

std::string percorsoEvcig(int azienda) {
    return fmt::format("/usr/pag/{:04d}/evcig", azienda);
}

void errore(const char* formato, int codice) {
    char testo[160];
    std::snprintf(testo, sizeof testo, formato, codice);
    sbErroreBusta(99, testo);
}

// The hours (first column) and amount (fourth column) of an item in a pay-item record.
bool oreImportoVoce(const char* causali, int causale, Dec& ore, Dec& importo) {
    // A code below 1 ends the list, so the used slots must stand without gaps: with codes 100,
    // 200, 0, 300 item 300 is not found. The first match wins, and on false ore and importo keep
    // what the caller had in them.
    for (int i = 0; i < 40; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice < 1) break;
        if (codice != causale) continue;
        ore = pds::dec(causali, cb::CB_QUANTITA, i);
        importo = pds::dec(causali, cb::CB_IMPORTO, i);
        return true;
    }
    return false;
}

// The variation copy of the payslip's record of letter `lettera` ('C' pay items, 'R' RBuste).
bool copiaVariazione(char lettera, const char* busta, std::vector<char>& record) {
    record.assign(4096, '\0');
    isam::ArchivioAperto varbu(fnPercorsoVarbu(), 'r', 'm');
    if (!varbu) return false;
    std::vector<char> letto = fnRecordVarbu(lettera, busta, nullptr, 0);
    letto.resize(static_cast<std::size_t>(varbu.lunghezzaRecord()), '\0');
    if (varbu.leggiEsatto(std::span<char>(letto.data(), letto.size())) != 0) return false;
    std::copy(
        letto.begin(),
        letto.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4096, letto.size())),
        record.begin());
    return true;
}

// The payslip's pay items: the stored ones ("cbuste") or those of the variation copy.
bool vociBusta(const char* busta, bool variazione, std::vector<char>& causali) {
    if (variazione) return copiaVariazione('C', busta, causali);
    causali.assign(4096, '\0');
    return labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) == 0;
}

// Only the hours of the share change: with 40 on file and ore 8, '-' leaves 32, '+' with somma 48,
// '+' without somma 8. 1 comes back only for a failed rewrite; no share on the event, or an
// evcigdip that does not open, gives 0.
int rileggiQuotaDipendente(int azienda, const char* evento, int dipendente, Dec ore, char segno,
                           bool somma) {
    std::vector<char> quota(1024, '\0');
    if (fnLeggiEventoCigDipendente(azienda, dipendente, evento, quota.data()) != 1) return 0;
    const Dec attuale = pds::dec(quota.data(), ed::ED_ORE_INTEGRATE);
    Dec nuova = ore;
    if (segno == '-')
        nuova = attuale - ore;
    else if (somma)
        nuova = attuale + ore;
    pds::setDec(quota.data(), ed::ED_ORE_INTEGRATE, nuova);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/evcigdip", azienda);
    isam::ArchivioAperto a(percorso, 'u', 'm');
    if (!a) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), quota.data(), std::min<std::size_t>(r.size(), quota.size()));
    const int esito = a.riscrivi(std::span<const char>(r.data(), r.size()));
    if (esito != 0) {
        errore("Errore <%d> in aggiornamento archivio: evcigdip", esito);
        return 1;
    }
    return 0;
}

// Hours and amount of a payslip on event `numero` of its month: added ('+') or taken off ('-').
// With `dipendente` the employee's share moves too (`somma` false sets it to the hours). 0 done or
// passed over (missing, or locked and told); 1 when a write failed (told).
int aggiornaEvento(isam::ArchivioAperto& eventi, const char* busta, int azienda, int numero,
                   Dec ore, Dec importo, char segno, bool dipendente, bool somma,
                   const char* bloccato) {
    // These four fields identify the event; leggiEsatto then fills in the rest of the record.
    std::vector<char> evento(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    pds::setIntero(evento.data(), ec::EC_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(evento.data(), ec::EC_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setIntero(evento.data(), ec::EC_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
    pds::setIntero(evento.data(), ec::EC_EVENTO, numero);
    const int letto = eventi.leggiEsatto(std::span<char>(evento.data(), evento.size()));
    // A lock is told to the user but returned as 0, so the caller goes on with the payslip's other
    // events and this one keeps its old figures.
    if (letto == isam::ELOCKED || letto == isam::EFLOCKED) {
        char testo[200];
        std::snprintf(testo, sizeof testo, bloccato, numero);
        fnMessaggioBusta(0, 0, 0, 12, testo);
        return 0;
    }
    if (letto != 0) return 0;
    // EC_IMPORTO moves by the hours and EC_IMPORTO_BUSTE by the amount, whatever the first name
    // suggests: an item of 8 hours and 60.00 with '-' changes them by -8 and -60.00.
    const Dec verso = segno == '-' ? -Dec::daIntero(1) : Dec::daIntero(1);
    pds::setDec(evento.data(), ec::EC_IMPORTO,
                pds::dec(evento.data(), ec::EC_IMPORTO) + ore * verso);
    pds::setDec(evento.data(), ec::EC_IMPORTO_BUSTE,
                pds::dec(evento.data(), ec::EC_IMPORTO_BUSTE) + importo * verso);
    int esito = 0;
    // The share is written before the event. A failure there does not stop the event's rewrite
    // below, but esito keeps the 1.
    if (dipendente)
        esito = rileggiQuotaDipendente(azienda, evento.data(),
                                       pds::intero(busta, bu::BU_DIPENDENTE), ore, segno, somma);
    const int scritto = eventi.riscrivi(std::span<const char>(evento.data(), evento.size()));
    if (scritto != 0) {
        errore("Errore <%d> in scrittura archivio: evcig", scritto);
        esito = 1;
    }
    return esito;
}

// Both texts serve as the snprintf format in aggiornaEvento, with the event number as the one
// argument: a reworded text must keep its single %d and fit in 199 bytes.
constexpr const char* BLOCCATO_CIG =
    "Un'altra manutenzione utilizza in maniera esclusiva l'archivio 'evcig'.\nNon è stato "
    "possibile aggiornare l'evento %d di CIG ordinaria";
constexpr const char* BLOCCATO_SOLIDARIETA =
    "Un'altra manutenzione utilizza in maniera esclusiva l'archivio 'evcig'.\nNon è stato "
    "possibile aggiornare l'evento %d relativo ai contratti di solidarietà";

// Handed to aggiornaLegame through the walk's void pointer. The pointers own nothing and must stay
// valid until the walk ends; causali must be the version of the pay items that matches segno, old
// for '-' and new for '+'.
struct Aggiornamento {
    CalcoloBustaContext* ctx;
    const char* busta;
    isam::ArchivioAperto* eventi;
    const std::vector<char>* causali;
    char segno;
    bool quotaAttiva;  // the employee's share moves by the hours
    bool sommaQuota;   // '+' adds to the share (else sets it)
    int esito;
};

// One link of the payslip: its item's hours and amount on its event.
int aggiornaLegame(const char* legame, void* dati) {
    auto* a = static_cast<Aggiornamento*>(dati);
    const int numero = pds::intero(legame, eb::EB_EVENTO);
    const int causale = pds::intero(legame, eb::EB_CAUSALE);
    // Every path returns 1, whether the link was applied, skipped or failed; a failure is seen
    // only in esito.
    if (numero < 1 || causale < 1) return 1;
    Dec ore, importo;
    if (!oreImportoVoce(a->causali->data(), causale, ore, importo)) return 1;
    a->esito |= aggiornaEvento(*a->eventi, a->busta, std::atoi(a->ctx->codiceDittaTesto), numero,
                               ore, importo, a->segno, a->quotaAttiva || a->segno == '+',
                               a->sommaQuota, BLOCCATO_CIG);
    return 1;
}

}  // namespace

// Tells whether payslip number 1 exists beside this one: the search record takes the first 8 bytes
// of busta and number 1. An archive that does not open, or any failed read, counts as no.
int fnEsisteBustaSuccessiva(int azienda, const char* busta) {
    isam::ArchivioAperto buste(fmt::format("/usr/pag/{:04d}/buste", azienda), 'r', 'm');
    if (!buste) return 0;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), busta, std::min<std::size_t>(r.size(), 8));
    pds::setIntero(r.data(), bu::BU_NUMERO, 1);
    return buste.leggiEsatto(std::span<char>(r.data(), r.size())) == 0 ? 1 : 0;
}

int fnGestioneEventiSOLID(CalcoloBustaContext* ctx, char* busta, int modo) {
    if (ctx->recordRBuste == nullptr) return 0;
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    // 1. The previous version of an opened payslip.
    std::vector<char> rbustePrima, vociPrima;
    const bool aperta = ctx->modoCalcolo == 1 && ctx->modoHost < 2;
    // Both old records are read before evcig is opened, so when either is missing the call stops
    // with no event half moved.
    if (aperta &&
        (!copiaVariazione('R', busta, rbustePrima) || !vociBusta(busta, true, vociPrima))) {
        errore("Errore <%d> in lettura archivio: varbu", isam::get_iserrno());
        return 1;
    }
    isam::ArchivioAperto eventi(percorsoEvcig(azienda), 'u', 'm');
    if (!eventi) {
        errore("Errore <%d> in apertura archivio: evcig", eventi.errore());
        return 1;
    }
    std::vector<char> voci;
    if (modo == 0) vociBusta(busta, false, voci);
    // 2. The four slots: three solidarity items and the fund's item.
    auto slot = [](const char* rbuste, int i, int& evento, int& causale) {
        evento = i < 3 ? pds::intero(rbuste, rb::RB_EVENTO_FONDO, i)
                       : pds::intero(rbuste, rb::RB_EVENTO_SOLFIG);
        causale = i < 3 ? pds::intero(rbuste, rb::RB_CAUSALE_FONDO, i)
                        : pds::intero(rbuste, rb::RB_CAUSALE_SOLFIG);
    };
    int esito = 0;
    for (int i = 0; i < 4; ++i) {
        // 3. The old figures off the event that held them; on save the new ones on theirs.
        if (aperta) {
            // Old and new event can be the same record. aggiornaEvento reads it afresh each time,
            // so the two steps add up: 50 hours on the event and a change from 10 to 12 give 40
            // and then 52.
            int evento = 0, causale = 0;
            slot(rbustePrima.data(), i, evento, causale);
            Dec ore, importo;
            if (evento > 0 && oreImportoVoce(vociPrima.data(), causale, ore, importo))
                esito |= aggiornaEvento(eventi, busta, azienda, evento, ore, importo, '-', false,
                                        false, BLOCCATO_SOLIDARIETA);
        }
        if (modo == 0) {
            int evento = 0, causale = 0;
            slot(ctx->recordRBuste, i, evento, causale);
            Dec ore, importo;
            if (evento > 0 && !voci.empty() && oreImportoVoce(voci.data(), causale, ore, importo))
                esito |= aggiornaEvento(eventi, busta, azienda, evento, ore, importo, '+', false,
                                        false, BLOCCATO_SOLIDARIETA);
        }
    }
    return esito;
}

// A deletion must go through fnAggiornaArchivioEventiCig before this call: that one walks the
// links removed here, and without them the hours would stay on the events.
int fnCancellaTuttiEvCigBsBusta(int azienda, const char* busta) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioEvCigBs(azienda, percorso) <= 0) return 1;
    return fnEliminaTuttiEvCigBsBusta(percorso, busta) < 0 ? 1 : 0;
}

int fnAggiornaArchivioEventiCig(CalcoloBustaContext* ctx, char* busta, char* /*altriDati*/,
                                int modo, int /*flagRiferimento*/, const int* /*riferimento*/) {
    if (modo == EVENTI_CIG_VOCE) {
        sbErroreBusta(99,
                      "Aggiornamento dell'evento CIG interrotto: la finestra dell'evento non e' "
                      "ancora disponibile.");
        return 1;
    }
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    isam::ArchivioAperto eventi(percorsoEvcig(azienda), 'u', 'm');
    if (!eventi) {
        errore("Errore <%d> in apertura archivio: evcig", eventi.errore());
        return 1;
    }
    // For this mode the open above is the whole job: it tells the caller whether evcig can be
    // opened for update.
    if (modo == EVENTI_CIG_APRI) return 0;
    if (modo != EVENTI_CIG_REGISTRAZIONE && modo != EVENTI_CIG_CANCELLAZIONE) return 0;

    char aziendale[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioEvCigBs(azienda, aziendale) <= 0) return 1;
    // With a second payslip in the month the share is a sum, so this payslip's part is taken off
    // and added; alone, a save simply sets it. A change from 40 to 48 hours: alone, the share
    // stays 40 in step 1 and becomes 48 in step 2; with 20 more hours from another payslip it goes
    // 60, 20, 68.
    const bool successiva = pds::intero(busta, bu::BU_NUMERO) > 0 ||
                            (ctx->modoCalcolo == 1 && fnEsisteBustaSuccessiva(azienda, busta) == 1);
    int esito = 0;
    // 1. The previous version of an opened payslip comes off its events.
    const bool aperta = ctx->modoCalcolo == 1;
    // A deletion takes the figures off whatever modoHost is, a save only below 2. Without a
    // variation copy the take-off is passed over and esito stays 0, unlike fnGestioneEventiSOLID,
    // which stops with 1.
    if (aperta && (modo == EVENTI_CIG_CANCELLAZIONE || ctx->modoHost < 2)) {
        std::vector<char> precedenti;
        if (vociBusta(busta, true, precedenti)) {
            // A deleted payslip takes its hours off the employee's share even when it was the
            // month's only one: a later save sets the share again, a deletion would leave it
            // standing.
            Aggiornamento a{ctx,         busta, &eventi,
                            &precedenti, '-',   successiva || modo == EVENTI_CIG_CANCELLAZIONE,
                            false,       0};
            // The walk runs over the company's links as last saved, which step 2 deletes: swapping
            // the steps would take the old figures off the wrong events.
            fnScorriRecordEvCigBs(aziendale, busta, aggiornaLegame, &a);
            esito |= a.esito;
        }
    }
    // 2. The saved payslip's links replace the company's and go on their events.
    if (modo == EVENTI_CIG_REGISTRAZIONE) {
        // Company 0 stands for the working copy of the links. If its .dat file does not exist, the
        // company's links stay as they are and no figures go on.
        char lavoro[LUNGHEZZA_PERCORSO] = {};
        if (fnPathArchivioEvCigBs(0, lavoro) > 0 &&
            std::filesystem::exists(env::percorsoReale(std::string(lavoro) + ".dat"))) {
            // Without the delete, a link that is gone from the working copy would survive in the
            // company archive and be applied again by the walk below.
            fnEliminaTuttiEvCigBsBusta(aziendale, busta);
            fnCopiaRecordEvCigBs(lavoro, aziendale, busta);
            std::vector<char> correnti;
            if (vociBusta(busta, false, correnti)) {
                Aggiornamento a{ctx, busta, &eventi, &correnti, '+', true, successiva, 0};
                fnScorriRecordEvCigBs(aziendale, busta, aggiornaLegame, &a);
                esito |= a.esito;
            }
        }
    }
    return esito;
}

}  // namespace kal::payslip
