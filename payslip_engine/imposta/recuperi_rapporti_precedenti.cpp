/*
 * Recovers two amounts held in the employee's C data through '-' rows on the payslip, by
 * instalments or all at once at termination. The two public sbCausale functions differ only in the
 * Recupero they pass to sbCausaleRecupero. That function sums what the year's payslips already
 * withheld of the item, subtracts it from the amount to recover and chooses this payslip's share.
 * Progress is not stored: it is derived anew at each call from the payslips, through the visitor
 * fnSommaVoceBusta.
 */
#include "payslip_engine/imposta/recuperi_rapporti_precedenti.hpp"

#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/imposta/bonus_cuneo_fiscale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dc = pds::dipc;
namespace di = pds::dip;
using core::Dec;

constexpr int DIMENSIONE = 4096;

// One recovery: its item and the fields of the data C that hold the amount, the number of
// instalments and the instalment.
struct Recupero {
    const char* voce;
    const pds::Campo& importo;
    const pds::Campo& rate;
    const pds::Campo& rata;
};
// The item name here must stay equal to the one fnTotaleCUNRAPAnno passes, or that total would
// concern another item; the same holds for ULTERIORE and fnTotaleDETRAPAnno.
const Recupero CREDITO{"CUNRAP", dc::DC_CREDITO_DA_RECUPERARE, dc::DC_RATE_CREDITO,
                       dc::DC_RATA_CREDITO};
const Recupero ULTERIORE{"DETRAP", dc::DC_ULTERIORE_DA_RECUPERARE, dc::DC_RATE_ULTERIORE,
                         dc::DC_RATA_ULTERIORE};

// Carried through the payslip walk as an untyped pointer; conteggio counts payslips on which the
// item was read, not rows.
struct TotaleVoce {
    const char* voce;
    Dec totale;
    int conteggio = 0;
};

// Answers 1 in every case, so a payslip that cannot be read or lacks the item adds neither amount
// nor count and does not end the walk.
int fnSommaVoceBusta(char* busta, void* dati) {
    auto* t = static_cast<TotaleVoce*>(dati);
    std::vector<char> causali(DIMENSIONE, '\0');
    char importo[7] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0 ||
        labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), importo, t->voce, 0) != 0)
        return 1;
    const Dec v = Dec::carica(importo, 7);
    // Sums absolute values: an item stored as -30 adds 30, so the total compares directly with the
    // positive amount to recover.
    t->totale += v < Dec{} ? -v : v;
    ++t->conteggio;
    return 1;
}

// Either result may be null when the caller needs just the other.
void fnTotaleVoceAnno(const char* busta, const char* voce, Dec* totale, int* conteggio) {
    TotaleVoce t{voce, Dec{}, 0};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1,
        pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), 0, fnSommaVoceBusta, &t);
    if (totale != nullptr) *totale = t.totale;
    if (conteggio != nullptr) *conteggio = t.conteggio;
}

// Months are compared as year * 12 + month: July 2020 gives 24247 and passes, June gives 24246 and
// ends here. The C data are those of the master's year, while the walk uses the payslip's year.
void sbCausaleRecupero(CalcoloBustaContext* ctx, const char* anagrafica, const char* busta,
                       int cessazione, const Recupero& r) {
    // 1. From July 2020, with the employee's data C of the year.
    if (pds::intero(busta, bu::BU_ANNO) * 12 + pds::intero(busta, bu::BU_MESE) < 2020 * 12 + 7)
        return;
    std::vector<char> datiC(DIMENSIONE, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), pds::intero(anagrafica, di::DIP_ANNO),
            pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) != 0)
        return;
    // 2-3. What is left to recover; without an amount to recover the year's payslips are not
    // walked, since what they recovered cannot leave anything.
    if (!(pds::dec(datiC.data(), r.importo) > Dec{})) return;
    Dec recuperato;
    int contate = 0;
    fnTotaleVoceAnno(busta, r.voce, &recuperato, &contate);
    // Can be zero or negative once the payslips have recovered the whole amount; the item then
    // ends.
    const Dec residuo = pds::dec(datiC.data(), r.importo) - recuperato;
    if (!(residuo > Dec{})) return;
    // 4. The instalment of this payslip.
    Dec rata;
    if (cessazione != 0) {
        // In a termination calculation a payslip without the 'S' mark keeps a zero instalment and
        // gets no row.
        if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') rata = residuo;
    } else if (pds::lettera(busta, bu::BU_GENERE) == 'B' &&
               pds::intero(busta, bu::BU_NUMERO) == 0) {
        const Dec mensile = pds::dec(datiC.data(), r.rata);
        // The last instalment takes all that is left: 100 in 3 instalments of 33.33, with two
        // counted, gives 3 - 2 = 1 and a share of 33.34. A number of instalments of 0 or 1
        // recovers everything at once, and a remainder below the monthly instalment is taken
        // whole.
        if (pds::intero(datiC.data(), r.rate) - contate <= 1 || residuo < mensile)
            rata = residuo;
        else
            rata = mensile;
    }
    // 5. The row.
    if (rata.zero()) return;
    // The share is positive here; the withholding is expressed by the '-' sign.
    sbImpostaRigaBonus(ctx, r.voce, '-', rata);
}

}  // namespace

void fnTotaleCUNRAPAnno(const char* busta, Dec* totale, int* conteggio) {
    fnTotaleVoceAnno(busta, "CUNRAP", totale, conteggio);
}

void fnTotaleDETRAPAnno(const char* busta, Dec* totale, int* conteggio) {
    fnTotaleVoceAnno(busta, "DETRAP", totale, conteggio);
}

void sbCausaleBonusCuneoRapportiPrecedenti(CalcoloBustaContext* ctx, char* anagrafica,
                                           char* /*anagraficaSupplementare*/, char* busta,
                                           char* /*datiConguaglio*/, int cessazione) {
    // If any of these three is null the payslip is left as it is.
    if (ctx == nullptr || anagrafica == nullptr || busta == nullptr) return;
    sbCausaleRecupero(ctx, anagrafica, busta, cessazione, CREDITO);
}

void sbCausaleDetrazioniRapportiPrecedenti(CalcoloBustaContext* ctx, char* anagrafica,
                                           char* /*anagraficaSupplementare*/, char* busta,
                                           char* /*datiConguaglio*/, int cessazione) {
    if (ctx == nullptr || anagrafica == nullptr || busta == nullptr) return;
    sbCausaleRecupero(ctx, anagrafica, busta, cessazione, ULTERIORE);
}

}  // namespace kal::payslip
