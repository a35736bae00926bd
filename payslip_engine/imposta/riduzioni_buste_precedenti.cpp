#include "payslip_engine/imposta/riduzioni_buste_precedenti.hpp"

#include <cstdio>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_totali.hpp"
#include "payslip_engine/imposta/imposta_lorda.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace lf = labor::files;
using core::Dec;

constexpr const char* MESI[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                  "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                  "Settembre", "Ottobre",  "Novembre", "Dicembre"};

struct Riduzioni {
    CalcoloBustaContext* ctx;
    Dec totale;
};

}  // namespace

Dec fnRiduzioneIncentivoBusta(CalcoloBustaContext* ctx, const char* busta) {
    char imponibile[7];
    char quota[7];
    pds::dec(busta, bu::BU_IMPONIBILE_IRPEF).salva(imponibile, 7);
    sbQuotaEsenteIncentivo(ctx, busta, ctx->datiSupplementariDipendente, imponibile, quota, 0, 1);
    return Dec::carica(quota, 7);
}

int fnVisitaBustaRiduzione(char* v, void* dati) {
    auto* s = static_cast<Riduzioni*>(dati);
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    Dec riduzione;
    // A payslip whose other data hold no applied reduction has it worked out from its taxable
    // income; one whose data hold it has it in the year's figures already.
    if (lf::fnLAVAccessoAltriDatiBustaW32(v, altri.data(), 1, 0) == 0 &&
        pds::dec(altri.data(), ab::AB_QUOTA_ESENTE_INCENTIVO).zero())
        riduzione = fnRiduzioneIncentivoBusta(s->ctx, v);
    const int mese = pds::intero(v, bu::BU_MESE);
    char testo[64];
    std::snprintf(testo, sizeof testo, "Importo riduzione busta %s %04d",
                  mese >= 1 && mese <= 12 ? MESI[mese - 1] : "", pds::intero(v, bu::BU_ANNO));
    s->totale = fnPassoSubtotale(s->ctx, 'V', s->totale, riduzione, testo);
    return 1;
}

int sbTotaleRiduzioniBustePrecedenti(CalcoloBustaContext* ctx, const char* busta, char* totale) {
    Riduzioni s{ctx, {}};
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool differito =
        (mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    if (differito)
        lf::fnLAVFunzioneStandardLetturaBusteW32(anno - 1, 1, dipendente, "AB", 0, 12, ' ', 0, 0,
                                                 fnVisitaBustaRiduzione, &s);
    else
        lf::fnLAVFunzioneStandardLetturaBusteW32(
            anno, 1, dipendente, "AB", -1, mese, pds::lettera(busta, bu::BU_GENERE),
            pds::intero(busta, bu::BU_NUMERO), 0, fnVisitaBustaRiduzione, &s);
    s.totale.salva(totale, 7);
    return 0;
}

}  // namespace kal::payslip
