/*
 * Adds up the difference fields of the payslip's busanfp working records and carries the sums into
 * the payslip. Callbacks handed to the walk fill a totals block owned by the calling routine;
 * somma filters by letter and by the flag at byte 72, sommaPerSegno by letter alone. The void
 * routines then change the payslip's totals or its pay-item rows, while the two fnTotali functions
 * only add into the caller's buffers.
 */
#include "payslip_engine/assegni/anf_arretrati_busta.hpp"

#include <string>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ba = pds::busanfp;
namespace bu = pds::buste;
using core::Dec;

constexpr int CAUSALE_ARRETRATO_INCREMENTO = 10447;
constexpr int CAUSALE_RECUPERO_INCREMENTO = 10448;

int somma(const char* record, void* dati, const pds::Campo& prima, const pds::Campo& seconda) {
    auto* t = static_cast<TotaliArretratiAnf*>(dati);
    if (pds::lettera(record, ba::BA_LETTERA) != t->lettera ||
        pds::lettera(record, ba::BA_FLAG_72) == 'S')
        return 1;
    // The first difference is split by sign and the second is summed whole, even when the first is
    // zero: records of 30 and 5, then -12 and -8, give positivo 30, negativo -12, secondo -3.
    const Dec d = pds::dec(record, prima);
    if (d > Dec{})
        t->positivo += d;
    else if (d < Dec{})
        t->negativo += d;
    t->secondo += pds::dec(record, seconda);
    return 1;
}

// The payslip's records of the letter summed; false when there is no working copy.
bool totali(const CalcoloBustaContext* ctx, char lettera, int (*callback)(const char*, void*),
            TotaliArretratiAnf& t) {
    // Company 0 selects the working copy. The sums in t are added to and not cleared, so a new
    // walk needs a fresh block.
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusAnfp(0, percorso) <= 0) return false;
    t.lettera = lettera;
    return fnScorriRecordBusAnfp(percorso, ctx->recordBusta, callback, &t) >= 0;
}

// The working records of the payslip not marked "S", one field summed by sign.
struct TotaliPerSegno {
    const pds::Campo* campo;
    Dec positivo, negativo;
};

int sommaPerSegno(const char* record, void* dati) {
    auto* t = static_cast<TotaliPerSegno*>(dati);
    // Unlike somma, this does not look at the flag at byte 72: records taken from the company copy
    // count here too.
    if (pds::lettera(record, ba::BA_LETTERA) == 'S') return 1;
    const Dec d = pds::dec(record, *t->campo);
    if (d > Dec{})
        t->positivo += d;
    else if (d < Dec{})
        t->negativo += d;
    return 1;
}

int totaliPerSegno(const char* busta, const pds::Campo& campo, char* positivo, char* negativo) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (busta == nullptr || fnPathArchivioBusAnfp(0, percorso) <= 0) return 0;
    TotaliPerSegno t{&campo, {}, {}};
    if (fnScorriRecordBusAnfp(percorso, busta, sommaPerSegno, &t) < 0) return 0;
    // The buffers are read before they are written, so the caller must put a valid 7-byte number
    // in them first: 10 there and 30 found give 40. A null buffer is skipped, and when the return
    // is 0 neither is touched.
    if (positivo != nullptr) (Dec::carica(positivo, 7) + t.positivo).salva(positivo, 7);
    if (negativo != nullptr) (Dec::carica(negativo, 7) + t.negativo).salva(negativo, 7);
    return 1;
}

}  // namespace

int fnSommaDifferenzeAnf(const char* record, void* dati) {
    return somma(record, dati, ba::BA_IMPORTO_37, ba::BA_IMPORTO_65);
}

int fnSommaDifferenzeIncremento(const char* record, void* dati) {
    return somma(record, dati, ba::BA_IMPORTO_RECUPERATO, ba::BA_SECONDO_IMPORTO);
}

int fnIncrementoSecondaVoce(int anno, int dipendente) {
    std::string datiC(static_cast<std::size_t>(pds::dipc::tracciato.lunghezza), '\0');
    // A failed read counts as no, the same as a letter other than 'S'.
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), anno, dipendente,
                                                                     1, 1) != 0)
        return 0;
    return pds::lettera(datiC.data(), pds::dipc::DC_1540) == 'S' ? 1 : 0;
}

void sbArretratiAnfPeriodiRicalcolati(CalcoloBustaContext* ctx) {
    TotaliArretratiAnf t;
    if (!totali(ctx, 'S', fnSommaDifferenzeAnf, t)) return;
    char* busta = ctx->recordBusta;
    // Both sums are added to what the payslip already holds, so a second call would count them
    // twice. The negative one keeps its sign: a kind-1 total of 100 with -12 becomes 88.
    if (t.positivo > Dec{})
        pds::setDec(busta, bu::BU_TOTALE_TIPO_2,
                    pds::dec(busta, bu::BU_TOTALE_TIPO_2) + t.positivo);
    if (t.negativo < Dec{})
        pds::setDec(busta, bu::BU_TOTALE_TIPO_1,
                    pds::dec(busta, bu::BU_TOTALE_TIPO_1) + t.negativo);
}

void sbArretratiAnfChiusura(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    TotaliArretratiAnf t;
    if (totali(ctx, 'N', fnSommaDifferenzeAnf, t)) {
        // ANFCOA pays the differences of the second amount pair; the allowance's own
        // differences of these records reach the payslip through its statement record.
        char importo[7];
        // The sum goes in with its own sign, and also when it is zero.
        t.secondo.salva(importo, 7);
        fnImpostaRigaCausaleDaPersonalizzazione(ctx, busta, "ANFCOA", importo, 1);
        sbCompattaRigheCausali(ctx);
    }
    // The C data consulted are those of 2021 even for a payslip of 2023.
    if (pds::intero(busta, bu::BU_ANNO) < 2021 ||
        fnIncrementoSecondaVoce(2021, pds::intero(busta, bu::BU_DIPENDENTE)) == 0)
        return;
    TotaliArretratiAnf incremento;
    if (!totali(ctx, 'N', fnSommaDifferenzeIncremento, incremento)) return;
    const Dec totale = incremento.secondo;
    // A zero sum sets no row. Otherwise the sign picks the item and the amount is stored positive:
    // 25.00 gives 10447 and -25.00 gives 10448, both with 25.00.
    if (totale.zero()) return;
    char importo[7];
    (totale > Dec{} ? totale : -totale).salva(importo, 7);
    sbImpostaRigaCausaleCodice(
        ctx, busta, totale > Dec{} ? CAUSALE_ARRETRATO_INCREMENTO : CAUSALE_RECUPERO_INCREMENTO,
        nullptr, importo, importo);
}

int fnTotaliArretratiAnfBusAnfp(const char* busta, char* positivo, char* negativo) {
    return totaliPerSegno(busta, ba::BA_IMPORTO_37, positivo, negativo);
}

int fnTotaliArretratiIncrementoBusAnfp(const char* busta, char* positivo, char* negativo) {
    return totaliPerSegno(busta, ba::BA_IMPORTO_RECUPERATO, positivo, negativo);
}

void sbImpostaCausaleAnfapp(CalcoloBustaContext* ctx) {
    // The removal stands ahead of the check on the working copy, so a recomputation without one
    // still leaves no unlocked ANFAPP row from an earlier pass.
    fnRimuoviRigheConPrefissoPersonalizzazione(ctx, "ANFAPP", 6);
    sbCompattaRigheCausali(ctx);
    TotaliArretratiAnf t;
    if (!totali(ctx, 'S', fnSommaDifferenzeAnf, t)) return;
    // The second pair of the allowance, as the ANFCOA item of the payslip's own scan: only for
    // the employees whose C data ask for it.
    char importo[7];
    t.secondo.salva(importo, 7);
    fnImpostaRigaCausaleDaPersonalizzazione(ctx, ctx->recordBusta, "ANFAPP", importo, 1);
}

}  // namespace kal::payslip
