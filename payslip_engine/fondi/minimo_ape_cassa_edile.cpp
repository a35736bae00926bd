/*
 * Gathers from the month's earlier payslips and the attendance sheet what the APE minimum depends
 * on. The payslip scans go through `scorriBusteMese` with a visitor that fills a `DatiAltreBuste`:
 * hours under other fund tables, amounts charged under the same table, or the first payslip that
 * bore the minimum. `fnMinimoAPENonApplicabile` tests the termination and hiring dates first and
 * only then adds absence hours and other payslips' hours against the exemption limit. The
 * visitors' results live only for the one call, so nothing carries over from one payslip to the
 * next.
 */
#include "payslip_engine/fondi/minimo_ape_cassa_edile.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace pr = pds::pres;
namespace ev = pds::eventi;
namespace lf = labor::files;

// The reader of the adjustment record gets only a pointer, without a length, so this size must
// cover whatever it writes.
constexpr int LUNGHEZZA_DATI = 4096;
constexpr int BUSTE_ORDINARIE = 'B';
// Absence and holiday hours at which the month owes no minimum.
constexpr int ORE_ESENZIONE = 60;
// Termination before this day, hiring after the other, of the payslip's month.
constexpr int GIORNO_CESSAZIONE = 19;
constexpr int GIORNO_ASSUNZIONE = 13;
// The ledger's totals: the last is the residue (accrued less takings less reductions).
constexpr int TOTALI_LIBRO = 8;

// The earlier ordinary payslips of the payslip's month, through `visita`.
int scorriBusteMese(const char* busta, int mese, int anno, lf::VisitatoreBusta visita, void* dati) {
    // A negative result means that the scan failed. Only `fnOreAltreBusteCassaEdile` passes that
    // on; the other two callers keep what the visitor had gathered until then.
    return lf::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1, mese, BUSTE_ORDINARIE,
        pds::intero(busta, bu::BU_NUMERO), 0, visita, dati);
}

// Exchange area between a caller and its visitor. `tabella`, `minimo` and `copia` go in, the sums
// and `trovata` come out, and each visitor touches only the fields it needs. `copia` belongs to
// the caller and may be null.
struct DatiAltreBuste {
    int tabella = 0;
    Dec ore, ordinario, addebitato, minimo;
    int trovata = 0;
    char* copia = nullptr;
};

int oreAltraTabella(char* altra, void* p) {
    auto* d = static_cast<DatiAltreBuste*>(p);
    // Any different code counts, zero included. With table 5 on the current payslip, earlier ones
    // of 40 hours under 5, 24 under 7 and 10 with no table give 34.
    if (pds::intero(altra, bu::BU_CODICE_CASSA_EDILE) != d->tabella)
        d->ore += pds::dec(altra, bu::BU_ORE_LAVORATE);
    // The visitors return 1 to go on with the next payslip; `minimoAddebitato` returns 2 once it
    // has its answer.
    return 1;
}

// The payslip's new-adjustment record; false when it cannot be read.
bool nuovoConguaglio(const char* altra, std::vector<char>& nc) {
    // Refilled with zeros at each call, so that a field the reader does not write reads as nothing
    // instead of the previous payslip's figure.
    nc.assign(LUNGHEZZA_DATI, '\0');
    return lf::fnLAVAccessoDatiNuovoConguaglioW32(altra, nc.data(), 1, 1) == 0;
}

// Payslips of another table, and those whose adjustment record cannot be read, add nothing and do
// not stop the scan.
int importiStessaTabella(char* altra, void* p) {
    auto* d = static_cast<DatiAltreBuste*>(p);
    if (pds::intero(altra, bu::BU_CODICE_CASSA_EDILE) != d->tabella) return 1;
    std::vector<char> nc;
    if (!nuovoConguaglio(altra, nc)) return 1;
    d->ordinario += pds::dec(nc.data(), ab::AB_NC_APE_ORDINARIO);
    d->addebitato += pds::dec(nc.data(), ab::AB_NC_APE_ADDEBITATO);
    return 1;
}

// Looks for the first earlier payslip charged at least `minimo`, whatever its fund table. With a
// minimum of 35, an amount of 20 is passed over and one of 40 is taken.
int minimoAddebitato(char* altra, void* p) {
    auto* d = static_cast<DatiAltreBuste*>(p);
    std::vector<char> nc;
    if (!nuovoConguaglio(altra, nc)) return 1;
    const Dec addebitato = pds::dec(nc.data(), ab::AB_NC_APE_ADDEBITATO);
    // The zero test is separate because a `minimo` of zero would otherwise match a payslip that
    // was charged nothing.
    if (addebitato.zero() || addebitato < d->minimo) return 1;
    d->trovata = pds::intero(altra, bu::BU_CODICE_CASSA_EDILE);
    // The copy is made before the table code is checked, so `copia` has a meaning only when the
    // caller gets 1 back. The buffer must hold DIMENSIONE_RECORD bytes.
    if (d->copia != nullptr) std::memcpy(d->copia, altra, DIMENSIONE_RECORD);
    return d->trovata != 0 ? 2 : 1;
}

// The event kinds whose hours count as absence for the minimum.
bool assenza(std::string_view marca, bool ferie, bool permessi) {
    // Holidays and leave stay out of this list because they count only under their own flags,
    // which the caller sets from the ledger residues.
    for (const char* m : {"MAL", "MAO", "RIC", "CIG", "CIS", "INF", "MAP", "RIN", "CAR", "MAS",
                          "RIS", "EMO", "RIE", "MFI", "ASC"})
        if (marca == m) return true;
    return (ferie && marca == "FER") || (permessi && marca == "PER");
}

// A holiday or leave residue of the ledger that is still positive.
bool residuoPositivo(const char* busta, const char* anagrafica, const char* ditta, char tipo) {
    // Eight 7-byte decimals in a row; the residue is the last one, at bytes 49 to 55.
    char totali[TOTALI_LIBRO * 7] = {};
    // A ledger that cannot be computed is treated as having a residue, so holiday and leave hours
    // still count as absence.
    if (fnContributiFeriePermessiNonGoduti(totali, busta, anagrafica, ditta, tipo) != 0)
        return true;
    return Dec::carica(totali + 7 * (TOTALI_LIBRO - 1), 7) > Dec{};
}

}  // namespace

int fnOreAltreBusteCassaEdile(const char* busta, int mese, int anno, Dec* risultato) {
    DatiAltreBuste d;
    d.tabella = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    // The sum is handed over also when the scan fails, and then holds the hours met before the
    // failure.
    const int n = scorriBusteMese(busta, mese, anno, oreAltraTabella, &d);
    *risultato = d.ore;
    return n < 0 ? -1 : 0;
}

int fnOreAssenzaPresenzeAPE(const char* busta, int mese, int anno, Dec* ore, Dec* ore2,
                            const char* anagrafica, const char* ditta) {
    // Both start as true: for a year outside the new holiday management, holidays and leave count
    // as absence without asking the ledger.
    bool ferie = true, permessi = true;
    if (fnNuovaGestioneFeriePermessi(pds::intero(busta, bu::BU_ANNO))) {
        ferie = residuoPositivo(busta, anagrafica, ditta, 'F');
        permessi = residuoPositivo(busta, anagrafica, ditta, 'P');
    }
    *ore = Dec{};
    *ore2 = Dec{};
    // The totals are cleared before the archives are opened, so an archive that does not open
    // leaves zero hours and not the caller's old values.
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    if (!eventi) return 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    // The buffer is never smaller than DIMENSIONE_RECORD, because fields are read at the
    // descriptor's positions even if the archive's record is shorter. The read itself is limited
    // to the archive's length.
    std::vector<char> e(
        static_cast<std::size_t>(std::max(eventi.lunghezzaRecord(), DIMENSIONE_RECORD)), '\0');
    chiaveGiornoFoglio(r.data(), 0, anno, mese, 1);
    // The sheet is kept by day and then by worker: the other workers' days are passed over.
    for (int rc = pres.leggiDaChiave(r); rc == 0; rc = pres.leggiSuccessivo(r)) {
        // The records come in key order, so the first one of another type, year or month ends the
        // search. Another worker's day must only be skipped, since this worker's days may still
        // follow it.
        if (pds::lettera(r.data(), pr::PR_TIPO) != 'A' ||
            pds::intero(r.data(), pr::PR_ANNO) != anno ||
            pds::intero(r.data(), pr::PR_MESE) != mese)
            break;
        if (pds::intero(r.data(), pr::PR_DIPENDENTE) != dipendente ||
            pds::lettera(r.data(), pr::PR_FESTIVO) != 'N')
            continue;
        // Event code and hours share the slot index. A day with 4 hours of MAL and 4 of FER adds 8
        // while holidays count and 4 when they do not.
        for (int s = 0; s < pr::PR_EVENTO.ripetizioni; ++s) {
            const int codice = pds::intero(r.data(), pr::PR_EVENTO, s);
            // An empty slot does not end the day: later slots may still be filled.
            if (codice == 0) continue;
            // Cleared for each event so that nothing of the last record read remains in the search
            // key.
            std::fill(e.begin(), e.end(), '\0');
            pds::setLettera(e.data(), ev::EV_TIPO, 'A');
            pds::setIntero(e.data(), ev::EV_CODICE, codice);
            if (eventi.leggiEsatto(std::span<char>(
                    e.data(), static_cast<std::size_t>(eventi.lunghezzaRecord()))) != 0)
                continue;
            if (assenza(pds::testo(e.data(), ev::EV_MARCA), ferie, permessi))
                *ore += pds::dec(r.data(), pr::PR_ORE_EVENTO, s);
        }
    }
    return 0;
}

// `modoCalcolo` has no effect on the result. The dates are tested first, since either can settle
// the answer without reading the attendance sheet or the other payslips.
int fnMinimoAPENonApplicabile(const char* busta, int mese, int anno, const char* anagrafica,
                              int modoCalcolo, const char* ditta) {
    (void)modoCalcolo;
    char qualifica[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 0, '2',
                                            "/usr/pag/base/tabqu", qualifica, 0) != 1)
        return 0;
    if (const int32_t c = pds::data(busta, bu::BU_DATA_CESSAZIONE); c != 0) {
        const core::DataCivile g = core::dataDaNumero(c);
        // The limit is exclusive: leaving on the 18th exempts the month, leaving on the 19th does
        // not.
        if (g.mese == mese && g.giorno < GIORNO_CESSAZIONE) return 1;
    }
    if (const int32_t a = pds::data(busta, bu::BU_DATA_ASSUNZIONE); a != 0) {
        const core::DataCivile g = core::dataDaNumero(a);
        // Exclusive as well: hired on the 14th the month is exempt, hired on the 13th it is not.
        if (g.anno == anno && g.mese == mese && g.giorno > GIORNO_ASSUNZIONE) return 1;
    }
    Dec assenze, seconde, altre;
    // The outcomes of both counts are not examined; hours that could not be read are simply
    // missing from the sum, which leans towards keeping the minimum.
    fnOreAssenzaPresenzeAPE(busta, mese, anno, &assenze, &seconde, anagrafica, ditta);
    fnOreAltreBusteCassaEdile(busta, mese, anno, &altre);
    // The limit itself exempts: 32 hours of absence and 28 under other tables make 60 and give 1,
    // while 59 give 0.
    return assenze + seconde + altre >= Dec::daIntero(ORE_ESENZIONE) ? 1 : 0;
}

void sbImportiAPEAltreBuste(const char* busta, Dec* ordinario, Dec* addebitato) {
    *ordinario = Dec{};
    *addebitato = Dec{};
    // The outputs are already zero at this point, so the caller can add them without testing for
    // the base payslip.
    if (pds::intero(busta, bu::BU_NUMERO) <= 0) return;
    DatiAltreBuste d;
    d.tabella = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    scorriBusteMese(busta, pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO),
                    importiStessaTabella, &d);
    *ordinario = d.ordinario;
    *addebitato = d.addebitato;
}

int fnTabellaMinimoAPEAltraBusta(const char* busta, char* copia, int* codice, Dec minimo) {
    *codice = 0;
    if (pds::intero(busta, bu::BU_NUMERO) <= 0) return 0;
    DatiAltreBuste d;
    d.minimo = minimo;
    d.copia = copia;
    // Month and year come from the payslip itself here, while the hour counts above take them as
    // arguments.
    scorriBusteMese(busta, pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO),
                    minimoAddebitato, &d);
    *codice = d.trovata;
    return d.trovata != 0 ? 1 : 0;
}

}  // namespace kal::payslip
