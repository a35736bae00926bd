/*
 * Works out the monthly severance quota of one payslip: it checks the option and its suspensions,
 * stores the quota as paid or deferred in the new-conguaglio data, and writes or removes the rows
 * QUIRFI and QUIRCO. sbCalcolaQuIR drives the run through the shared context, and sbSommaQuIRMese
 * walks stored payslips to read back the quotas that their own runs left in AB_QUOTA_TFR_2. Quotas
 * falling due are handled before the option is checked, so amounts already deferred are paid even
 * when the option no longer applies.
 */
#include "payslip_engine/mensilita_tfr/quote_tfr_mensili.hpp"

#include <cstdint>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dt = pds::ditte;
using namespace valori;

// The month as one number, year first, to compare months.
int meseAssoluto(int anno, int mese) {
    // December 2017 gives 24216 and January 2018 gives 24217, so neighbouring months differ by 1
    // across a year end too.
    return anno * 12 + mese;
}

// The payslip's month lies between the months of the two dates; a missing date leaves that side
// open.
bool meseInIntervallo(int mese, int anno, int32_t dal, int32_t al) {
    // Days are ignored: an interval from 20 March to 5 May takes in the whole of March, April and
    // May. With both dates missing the answer is true for any month, so a suspension flagged
    // without dates has no end.
    const int m = meseAssoluto(anno, mese);
    if (dal != 0) {
        const core::DataCivile d = core::dataDaNumero(dal);
        if (m < meseAssoluto(d.anno, d.mese)) return false;
    }
    if (al != 0) {
        const core::DataCivile d = core::dataDaNumero(al);
        if (m > meseAssoluto(d.anno, d.mese)) return false;
    }
    return true;
}

// The month `indietro` months before the payslip's, in the year before when it falls below 1.
void mesePrecedente(int mese, int anno, int indietro, int& m, int& a) {
    m = mese - indietro;
    a = anno;
    // Month 2 with 3 months back starts at -1 and becomes month 11 of the year before.
    while (m < 1) {
        m += 12;
        --a;
    }
}

struct StatoSomma {
    int32_t assunzione;
    Dec totale;
};

int sommaQuIRBusta(char* busta, void* dati) {
    auto* s = static_cast<StatoSomma*>(dati);
    std::vector<char> nc(2048, '\0');
    // A payslip whose data cannot be read is skipped without stopping the walk. The hiring date
    // keeps out quotas that belong to another employment of the same employee.
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 1) == 0 &&
        pds::data(busta, bu::BU_DATA_ASSUNZIONE) == s->assunzione)
        s->totale += dec(nc.data(), ab::AB_QUOTA_TFR_2);
    return 1;
}

}  // namespace

int fnQuIRApplicabile(const CalcoloBustaContext* ctx) {
    const char* s = ctx->datiSupplementariDipendente;
    const char* d = ctx->recordDitta;
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (lettera(s, da::DA_DATO_FONDO) != 'S') return 0;
    // Either suspension, the employee's or the company's, is enough to turn the option off for the
    // month.
    if (lettera(s, da::DA_QUIR_SOSPESA) == 'S' &&
        meseInIntervallo(mese, anno, pds::data(s, da::DA_QUIR_SOSPENSIONE_DAL),
                         pds::data(s, da::DA_QUIR_SOSPENSIONE_AL)))
        return 0;
    if (lettera(d, dt::DT_QUIR_SOSPESA) == 'S' &&
        meseInIntervallo(mese, anno, pds::data(d, dt::DT_QUIR_SOSPENSIONE_DAL),
                         pds::data(d, dt::DT_QUIR_SOSPENSIONE_AL)))
        return 0;
    const int32_t inizio = core::numeroGiorno(pds::intero(s, da::DA_QUIR_ANNO_INIZIO),
                                              pds::intero(s, da::DA_QUIR_MESE_INIZIO), 1);
    return meseInIntervallo(mese, anno, inizio, core::numeroGiorno(2018, 6, 30)) ? 1 : 0;
}

void sbSommaQuIRMese(CalcoloBustaContext* ctx, int mese, int anno, char* accumulatore, int flag) {
    const char* busta = ctx->recordBusta;
    StatoSomma stato{pds::data(busta, bu::BU_DATA_ASSUNZIONE), Dec{}};
    // The walk starts and ends in the same month. The flag only turns the fifth argument from 0
    // into -1, and is set by the call that sums the payslip's own month.
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", flag != 0 ? -1 : 0, mese,
        lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0, sommaQuIRBusta,
        &stato);
    aggiungi(accumulatore, stato.totale);
}

int sbCalcolaQuIR(CalcoloBustaContext* ctx) {
    char* nc = ctx->datiNuovoConguaglio;
    char* busta = ctx->recordBusta;
    // 1.
    for (const pds::Campo* c : {&ab::AB_QUOTA_TFR_1, &ab::AB_QUOTA_TFR_2})
        setDec(nc, *c, Dec{});
    // Cleared, like the two quotas above, before any return, so a payslip worked out again outside
    // the option keeps no figures of the previous run.
    for (const pds::Campo* c : {&ab::AB_NC_QUIR_CODICE_1, &ab::AB_NC_QUIR_CODICE_2,
                                &ab::AB_NC_MESE_RIFERIMENTO, &ab::AB_NC_ANNO_RIFERIMENTO})
        pds::setIntero(nc, *c, 0);
    pds::setLettera(nc, ab::AB_NC_QUIR_DIFFERITA,
                    lettera(ctx->datiSupplementariDipendente, da::DA_QUIR_DIFFERITA));
    char a[7] = {};
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const bool cessazione = lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    // 2-3. The deferred quotas of earlier months that fall due on a base payslip.
    if (lettera(busta, bu::BU_GENERE) == 'B') {
        // Number 0 looks 3 months back and takes that month alone, or all three earlier months at
        // termination. Any other number takes nothing, or the two earlier months at termination.
        const int indietro = pds::intero(busta, bu::BU_NUMERO) == 0 ? 3 : 2;
        const int mesi = cessazione ? indietro : indietro - 2;
        for (int i = 0; i < mesi; ++i) {
            int m = 0;
            int y = 0;
            mesePrecedente(mese + i, anno, indietro, m, y);
            sbSommaQuIRMese(ctx, m, y, a, 0);
        }
        // One QUIRFI row carries the total of all the months summed; the reference month is the
        // oldest of them.
        if (!leggi(a).zero()) {
            int m = 0;
            int y = 0;
            mesePrecedente(mese, anno, indietro, m, y);
            pds::setIntero(nc, ab::AB_NC_MESE_RIFERIMENTO, m);
            pds::setIntero(nc, ab::AB_NC_ANNO_RIFERIMENTO, y);
            fnImpostaRigaPersonalizzazione(ctx, "QUIRFI", 'C', a);
        }
    }
    // 4.
    if (fnQuIRApplicabile(ctx) == 0) return 0;
    // 5. The quota paid now.
    const Dec quota = dec(busta, bu::BU_DIVISORE_QUOTE);
    char b[7] = {};
    if (lettera(nc, ab::AB_NC_QUIR_DIFFERITA) == 'S') {
        if (cessazione) {
            setDec(nc, ab::AB_QUOTA_TFR_1, quota);
            scrivi(b, quota);
            // Termination pays the quota despite the deferral, with the deferred quotas of the
            // same month added to the row. AB_QUOTA_TFR_1 still holds this payslip's quota alone.
            sbSommaQuIRMese(ctx, mese, anno, b, 1);
        } else {
            // Here b stays zero, so the last step removes QUIRCO.
            setDec(nc, ab::AB_QUOTA_TFR_2, quota);
        }
    } else {
        setDec(nc, ab::AB_QUOTA_TFR_1, quota);
        scrivi(b, quota);
    }
    // 6-7.
    setDec(busta, bu::BU_TESORERIA_1, Dec{});
    setDec(busta, bu::BU_TESORERIA_2, Dec{});
    if (!leggi(b).zero())
        fnImpostaRigaPersonalizzazione(ctx, "QUIRCO", 'C', b);
    else
        sbEliminaRighePersonalizzazione(ctx, "QUIRCO");
    return 0;
}

}  // namespace kal::payslip
