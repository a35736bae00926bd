/*
 * Splits one family of leave items on a payslip between the current month's totals and earlier
 * accrual periods. Items of the current classes go straight into the pay and contribution
 * accumulators. Items of the earlier classes are matched by rate to slots of the worker's leave
 * ledger, and each part taken either reduces the accumulators or is written as a variation of its
 * period. The accumulators are loaded at the start and saved after the last item, so the caller
 * sees them change only on completion.
 */
#include "filing_engine/employees/variazioni_ferie_permessi.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/libro_ferie.hpp"
#include "filing_engine/employees/contributi_periodo_riferimento.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/feper.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace fp = pds::feper;
namespace tr = pds::tele_r;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;

// The six-character item classes of a leave family, for current and earlier accruals, with the
// name given to its variations. An unused class place is null and must be skipped when comparing.
struct Famiglia {
    char lettera;
    const char* correnti[2];
    const char* precedenti[2];
    const char* nome;
};

constexpr Famiglia FAMIGLIE[] = {
    {'F', {"FERCOG", "FERCOH"}, {"FGOACG", "FGOACH"}, "FERIE "},
    {'A', {"ALTCOG", "ALTCOH"}, {"AGOACG", "AGOACH"}, "ROL   "},
    {'P', {"PERCOH", nullptr}, {"PGOACH", nullptr}, "ROL   "},
};

bool tra(const char* classe, const char* const (&classi)[2]) {
    for (const char* c : classi)
        if (c != nullptr && std::memcmp(classe, c, 6) == 0) return true;
    return false;
}

// The percentage is applied before rounding: 200 at a rate of 9 gives 1,800 / 100 = 18.
core::Dec percentoArrotondato(core::Dec valore, core::Dec aliquota) {
    return arrotondatoValuta(core::Dec::dividi(valore * aliquota, core::Dec::daIntero(100)));
}

// The contributions of the month on a leave amount: at the rates of the worker record and at
// the worker's rate, each rounded.
core::Dec contributiMese(core::Dec valore, core::Dec aliquoteRecord, core::Dec aliquota) {
    // The two parts are rounded separately, so the sum can differ from rounding once at the
    // combined rate. Additions and deductions both go through here and therefore cancel exactly
    // for equal amounts.
    return percentoArrotondato(valore, aliquoteRecord) + percentoArrotondato(valore, aliquota);
}

}  // namespace

void sbVariazioniFeriePermessi(const char* parametri, const char* recordAzienda,
                               const char* dipendente, const char* rapporto,
                               const char* recordCorrente, const char* recordAliquote,
                               const char* busta, const char* voci, char* accumuloRetribuzione,
                               char* accumuloContributi, const char* aliquota, char famiglia) {
    const Famiglia* f = nullptr;
    for (const Famiglia& c : FAMIGLIE)
        if (c.lettera == famiglia) f = &c;
    // An unknown family letter returns before anything is read or changed.
    if (f == nullptr) return;

    const core::Dec aliquotaLavoratore = core::Dec::carica(aliquota, LUNGHEZZA_DECIMALE);
    const core::Dec aliquoteRecord = pds::dec(recordAliquote, tr::TR_ALIQUOTA_ENTE_SPETTACOLO) +
                                     pds::dec(recordAliquote, tr::TR_IMPORTO_ULTERIORE_BUSTA);
    core::Dec retribuzione = core::Dec::carica(accumuloRetribuzione, LUNGHEZZA_DECIMALE);
    core::Dec contributi = core::Dec::carica(accumuloContributi, LUNGHEZZA_DECIMALE);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);

    std::vector<char> libro(LUNGHEZZA_RECORD_FEPER, 0);
    // Without a ledger the earlier-period items are skipped, while current items still count.
    const bool conLibro =
        fnLeggiResiduiFeper(recordAzienda, dipendente, libro.data(), famiglia, busta) == 1;
    const char* l = libro.data();

    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        // The first code below 1 ends the list, whereas an unreadable definition skips just that
        // item.
        if (codice < 1) break;
        if (fnLeggiCausa(codice, causa.data()) != 1) continue;
        const char* classe = pds::posto(causa.data(), pds::causa::CA_CLASSE);
        if (tra(classe, f->correnti)) {
            const core::Dec x = arrotondatoValuta(pds::dec(voci, cb::CB_IMPORTO, i));
            retribuzione += x;
            contributi += contributiMese(x, aliquoteRecord, aliquotaLavoratore);
            continue;
        }
        if (!conLibro || !tra(classe, f->precedenti)) continue;

        // What is still to be allocated. It shrinks slot by slot, and the walk stops as soon as it
        // reaches zero.
        core::Dec quantita = pds::dec(voci, cb::CB_QUANTITA, i);
        const core::Dec tariffa = pds::dec(voci, cb::CB_TARIFFA, i);
        // The ledger's slots (accrual year, year and month of the accruing payslip, remaining
        // quantity, valuation rate and unit): the oldest accrual periods are used first.
        for (int s = fp::FP_RESIDUO_2.ripetizioni - 1; s >= 0 && !quantita.zero(); --s) {
            const core::Dec residuo = pds::dec(l, fp::FP_RESIDUO_2, s);
            // A slot is usable only with an accrual year, a remaining quantity and exactly the
            // item's rate.
            if (pds::intero(l, fp::FP_ANNO_MATURAZIONE, s) == 0 || residuo.zero() ||
                pds::dec(l, fp::FP_IMPORTO_3, s) != tariffa)
                continue;
            core::Dec disponibile = residuo;
            const char unitaSlot = pds::testo(l, fp::FP_UNITA_SLOT, s)[0];
            // The item and the slot may count in different units, hours or days. The remainder is
            // converted before the comparison below, so that `quantita` and `presa` stay in the
            // item's unit.
            if (unitaSlot != pds::testo(causa.data(), pds::causa::CA_UNITA)[0]) {
                char da[LUNGHEZZA_DECIMALE], in[LUNGHEZZA_DECIMALE] = {};
                residuo.salva(da, LUNGHEZZA_DECIMALE);
                fnConvertiOreGiorniFeriePermessi(dipendente, busta, da, in, unitaSlot);
                disponibile = core::Dec::carica(in, LUNGHEZZA_DECIMALE);
            }
            // The smaller of the two is taken: a quantity of 10 over slots of 6 and then 8 takes 6
            // from the first and 4 from the second.
            core::Dec presa = disponibile;
            if (quantita < disponibile) presa = quantita;
            quantita -= presa;
            const core::Dec valore = arrotondatoValuta(tariffa * presa);
            const int anno = pds::intero(l, fp::FP_ANNO_AGGIORNAMENTO, s);
            const int mese = pds::intero(l, fp::FP_MESE_AGGIORNAMENTO, s);
            // Year and month must both match the payslip's; the same month of another year is a
            // separate period.
            if (anno == annoBusta && mese == meseBusta) {
                // Leave of the payslip's own month is no variation: it only leaves the month.
                retribuzione -= valore;
                contributi -= contributiMese(valore, aliquoteRecord, aliquotaLavoratore);
                continue;
            }
            const core::Dec contributiVoce = percentoArrotondato(valore, aliquotaLavoratore);
            // With no contribution at the worker's rate no variation is written, but the slot's
            // quantity has already been counted as used.
            if (contributiVoce.zero()) continue;
            char importo[LUNGHEZZA_DECIMALE], contributiPeriodo[LUNGHEZZA_DECIMALE];
            valore.salva(importo, LUNGHEZZA_DECIMALE);
            contributiVoce.salva(contributiPeriodo, LUNGHEZZA_DECIMALE);
            // The contributions start at the worker's current rate. This call must precede the
            // write below, which declares them at the rate of the slot's period.
            fnContributiPeriodoRiferimento(parametri, recordAzienda, dipendente, rapporto, l, s,
                                           importo, contributiPeriodo);
            sbScriviVariazioneRetributiva(parametri, recordCorrente, recordCorrente, dipendente,
                                          busta, nullptr, mese, anno, f->nome, importo,
                                          contributiPeriodo);
        }
    }
    retribuzione.salva(accumuloRetribuzione, LUNGHEZZA_DECIMALE);
    contributi.salva(accumuloContributi, LUNGHEZZA_DECIMALE);
}

}  // namespace kal::filing
