/*
 * Asks the user about periodic event statements and rewrites their state: at a calculation whether
 * an open one still goes on, at a deletion whether a settled one is to be opened again.
 * sbChiediEventiAperti and sbAvvisoEventiSaldati walk the employee's statements of one month with
 * scorriProspetti, copy the one that matters and, depending on the answer, pass the copy to
 * fnSaldaEventoPrecedente or fnRiapriEventoPrecedente. Both of these write through riscriviStato
 * and turn to the attendance only after it has returned 0. The infortunio flag picks the archive
 * and the statement kinds accepted along the whole path.
 */
#include "payslip_engine/interfaccia/eventi_periodici_aperti.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/immagine_record.hpp"
#include "payslip_engine/interfaccia/presenze_host.hpp"
#include "payslip_engine/presenze/valorizza_causali_presenze.hpp"
#include "payslip_engine/testata/presenze_host.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace pm = pds::prospetto_malattia;

const char* archivio(int infortunio) {
    return infortunio != 0 ? "infor" : "buste";
}

void erroreApertura(int infortunio, int errore) {
    char testo[96];
    std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s", errore,
                  archivio(infortunio));
    sbErroreBusta(99, testo);
}

// The statement kinds of each archive.
bool genereDelFlag(char genere, int infortunio) {
    // The visitors need this test because the walk puts a kind in its start key but does not stop
    // when the kind changes.
    return infortunio != 0 ? genere == 'I' : (genere == 'M' || genere == 'N');
}

// The caller must pass a statement that genereDelFlag has accepted: for a kind other than 'M', 'N'
// or 'I' the result is a null pointer, which the text of the two questions cannot take.
const char* nomeEvento(const char* prospetto) {
    switch (pds::lettera(prospetto, pm::PM_GENERE)) {
        case 'M':
            return "Malattia";
        case 'N':
            return "Maternit\xe0";
        case 'I':
            return pds::lettera(prospetto, pm::PM_TIPO_EVENTO) == '2' ? "Mal. Prof." : "Infortunio";
        default:
            return nullptr;
    }
}

// An additional payslip (BU_GENERE 'A') brings no question unless its BU_SOTTOGENERE is 'N'.
bool bustaAggiuntivaEsclusa(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A' &&
           pds::lettera(busta, bu::BU_SOTTOGENERE) != 'N';
}

void mesePrecedente(int& anno, int& mese) {
    // January wraps to December of the year before: 2024/1 becomes 2023/12.
    if (--mese < 1) {
        mese = 12;
        --anno;
    }
}

// Walks the statements of the employee's month from the key of the flag's kind; `visita` answers
// true to stop.
template <class F>
void scorriProspetti(isam::ArchivioAperto& a, int anno, int dipendente, int mese, int infortunio,
                     F visita) {
    std::vector<char> r(std::max(a.lunghezzaRecord(), DIMENSIONE_RECORD), '\0');
    pds::setLettera(r.data(), pm::PM_TIPO, 'B');
    pds::setIntero(r.data(), pm::PM_ANNO, anno);
    pds::setIntero(r.data(), pm::PM_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), pm::PM_MESE, mese);
    // Starting at 'M' leaves the 'N' statements still ahead in key order, so one walk meets both
    // kinds; number 0 comes before the first numbered statement.
    pds::setLettera(r.data(), pm::PM_GENERE, infortunio != 0 ? 'I' : 'M');
    pds::setIntero(r.data(), pm::PM_NUMERO, 0);
    for (int rc = a.leggiDaChiave(immagine(r, a)); rc == 0;
         rc = a.leggiSuccessivo(immagine(r, a))) {
        const char* p = r.data();
        // A read from a key can land on a record beyond the month, so each one is checked before
        // visita sees it.
        if (pds::lettera(p, pm::PM_TIPO) != 'B' || pds::intero(p, pm::PM_ANNO) != anno ||
            pds::intero(p, pm::PM_DIPENDENTE) != dipendente || pds::intero(p, pm::PM_MESE) != mese)
            break;
        // p points into the walk's own buffer, which the next read overwrites: a visitor that
        // wants to keep the statement has to copy it.
        if (visita(p)) break;
    }
}

// Rewrites the statement with its periodic state: 1 on an archive error (shown).
int riscriviStato(const char* prospetto, int infortunio, char stato, char origine) {
    isam::ArchivioAperto a(archivio(infortunio), 'u', 'm');
    if (!a) {
        erroreApertura(infortunio, a.errore());
        return 1;
    }
    std::vector<char> r(std::max(a.lunghezzaRecord(), DIMENSIONE_RECORD), '\0');
    // The caller's copy supplies the key and must hold at least a full archive record. The record
    // is then read again before the two state fields are set. If it is not found, nothing is
    // written and the answer is still 0, so the caller goes on as after a write.
    std::memcpy(r.data(), prospetto, static_cast<std::size_t>(a.lunghezzaRecord()));
    if (a.leggiEsatto(immagine(r, a)) != 0) return 0;
    pds::setLettera(r.data(), pm::PM_STATO_PERIODICO, stato);
    pds::setLettera(r.data(), pm::PM_ORIGINE_STATO, origine);
    if (const int errore = a.riscrivi(immagine(r, a)); errore != 0) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in aggiornamento archivio: %s", errore,
                      infortunio != 0 ? "infor" : "busta");
        sbErroreBusta(99, testo);
        return 1;
    }
    return 0;
}

}  // namespace

void sbChiediEventiAperti(CalcoloBustaContext* ctx, char* primoRecord, char* secondoRecord,
                          int infortunio) {
    const char* busta = ctx->recordBusta;
    if (bustaAggiuntivaEsclusa(busta)) return;
    isam::ArchivioAperto a(archivio(infortunio), 'r', 'm');
    if (!a) {
        erroreApertura(infortunio, a.errore());
        return;
    }
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    // Payslip 0 looks at the month before, and so does a secondary payslip whose BU_STATO_RAPPORTO
    // is '5'; the others look at their own month. Payslip 0 of 2024/1 therefore walks the
    // statements of 2023/12.
    if (numero == 0 ||
        (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) == 1))
        mesePrecedente(anno, mese);
    std::vector<char> aperto;
    scorriProspetti(a, anno, pds::intero(busta, bu::BU_DIPENDENTE), mese, infortunio,
                    [&](const char* p) {
                        const char genere = pds::lettera(p, pm::PM_GENERE);
                        if (!genereDelFlag(genere, infortunio)) return false;
                        // Set by any statement of the right kind, periodic or not, open or
                        // settled. The visitor answers false to the end for this reason, and keeps
                        // only the first open periodic event it meets.
                        ctx->malattiaFondi.eventiMesePrecedente = 1;
                        if (aperto.empty() && pds::lettera(p, pm::PM_PERIODICO) == 'P' &&
                            pds::lettera(p, pm::PM_STATO_PERIODICO) == 'A')
                            aperto.assign(p, p + a.lunghezzaRecord());
                        return false;
                    });
    // Without an open event the user is not asked, though eventiMesePrecedente may have been set
    // by then.
    if (aperto.empty()) return;
    const std::string testo =
        std::string("Per il dipendente selezionato \xe8 stato aperto un evento di ") +
        nomeEvento(aperto.data()) +
        " periodico, che non \xe8 ancora stato posto a saldo.\nL'evento \xe8 da considerarsi "
        "ancora aperto (S/N)?";
    // 0 is the answer yes: the event stays open and nothing is written. Any other answer settles
    // it.
    if (fnMessaggioBusta(12, 18, 0, 76, testo.c_str()) == 0) return;
    fnSaldaEventoPrecedente(ctx, aperto.data(), primoRecord, secondoRecord, infortunio);
}

int fnSaldaEventoPrecedente(CalcoloBustaContext* ctx, const char* prospetto, char* primoRecord,
                            char* secondoRecord, int infortunio) {
    // The state goes to the archive first, and an archive error stops here, so the attendance is
    // not recomputed for an event that is still open.
    if (riscriviStato(prospetto, infortunio, 'S', 'C') != 0) return 1;
    // An opened payslip of a company that keeps attendance follows the settled event: the sheet
    // is recomputed by the host and the payslip's quantities valued again from it.
    if (ctx->modoCalcolo == 1 && ctx->gestionePresenze != 0) {
        fnScriviDipeTmpComando(ctx, primoRecord, secondoRecord, secondoRecord);
        sbValorizzaCausaliPresenze(ctx, ctx->anagraficaDipendente, ctx->recordBusta, primoRecord);
    }
    return 0;
}

int fnRiapriEventoPrecedente(CalcoloBustaContext* ctx, const char* prospetto, int infortunio) {
    if (riscriviStato(prospetto, infortunio, 'A', 'V') != 0) return 1;
    // Unlike the settling, the reopening only calls the host: the payslip's quantities are not
    // valued again here.
    if (ctx->modoCalcolo == 1 && ctx->gestionePresenze != 0) fnScriviDipeTmpChiamaHost(ctx);
    return 0;
}

void sbAvvisoEventiSaldati(CalcoloBustaContext* ctx, int infortunio) {
    const char* busta = ctx->recordBusta;
    if (bustaAggiuntivaEsclusa(busta)) return;
    isam::ArchivioAperto a(archivio(infortunio), 'r', 'm');
    if (!a) {
        erroreApertura(infortunio, a.errore());
        return;
    }
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::intero(busta, bu::BU_NUMERO) == 0) mesePrecedente(anno, mese);
    std::vector<char> saldato;
    scorriProspetti(
        a, anno, pds::intero(busta, bu::BU_DIPENDENTE), mese, infortunio, [&](const char* p) {
            if (!genereDelFlag(pds::lettera(p, pm::PM_GENERE), infortunio)) return false;
            // Wanted is a periodic statement in state 'S' whose PM_DATA_EVENTO_27 differs from its
            // PM_FINE_PERIODO; where the two dates are equal no question follows. The first match
            // ends the walk, since one event is offered for reopening.
            if (pds::lettera(p, pm::PM_PERIODICO) != 'P' ||
                pds::lettera(p, pm::PM_STATO_PERIODICO) != 'S' ||
                pds::data(p, pm::PM_DATA_EVENTO_27) == pds::data(p, pm::PM_FINE_PERIODO))
                return false;
            saldato.assign(p, p + a.lunghezzaRecord());
            return true;
        });
    if (saldato.empty()) return;
    char testo[320];
    std::snprintf(testo, sizeof testo,
                  "Per il dipendente selezionato risulta posto a saldo un evento di %s periodico "
                  "proveniente dal mese precedente.\nL'evento \xe8 da considerarsi nuovamente "
                  "aperto (S/N)?",
                  nomeEvento(saldato.data()));
    // The sense is the reverse of the test in sbChiediEventiAperti: here 0, yes, leads to the
    // write, and any other answer leaves the statement settled.
    if (fnMessaggioBusta(12, 18, 0, 76, testo) != 0) return;
    fnRiapriEventoPrecedente(ctx, saldato.data(), infortunio);
}

}  // namespace kal::payslip
