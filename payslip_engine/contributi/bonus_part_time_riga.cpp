#include "payslip_engine/contributi/bonus_part_time_riga.hpp"

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/bonus_part_time_mensilita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;

// The day of `data` when it falls in the month before its last day, else 0.
int giornoPrimaDellaFine(int32_t data, int anno, int mese, int giorni) {
    if (data == 0) return 0;
    const core::DataCivile d = core::dataDaNumero(data);
    return d.anno == anno && d.mese == mese && d.giorno < giorni ? d.giorno : 0;
}

}  // namespace

void sbCalcolaBonusPartTime(CalcoloBustaContext* ctx, const char* anagrafica,
                            const char* supplementari, const char* busta, const char* conguaglio,
                            int n) {
    Dec paga = dec(supplementari, da::DA_BASE_MENSILE);
    if (paga.zero()) paga = dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
    // A building worker's pay lost also carries the fund's percentage that the payslip's fund
    // table adds to the pay.
    if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0)
        paga += perc(paga, leggi(ctx->tabelle.cassaEdile.percentualeAggiuntiva));

    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    const int giorni = fnGiorniMese(mese, anno);
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    const int32_t finePeriodo = pds::data(supplementari, da::DA_FINE_RAPPORTO);
    if (giornoPrimaDellaFine(cessazione, anno, mese, giorni) != 0 ||
        giornoPrimaDellaFine(finePeriodo, anno, mese, giorni) != 0) {
        const int giorno = core::dataDaNumero(cessazione != 0 ? cessazione : finePeriodo).giorno;
        paga = dividi(paga, Dec::daIntero(giorni)) * Dec::daIntero(giorno);
    }

    Dec partTime = dec(anagrafica, di::DIP_PERCENTUALE_PART_TIME);
    if (partTime.zero() && !dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE).zero()) {
        char p[7];
        scrivi(p, dividi(dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE) * cento(),
                         dec(anagrafica, di::DIP_ORE_TEMPO_PIENO)));
        base::KalArrot(p, 0, 2, 7, 3, '*');
        partTime = leggi(p);
    }
    const Dec bonus = cento() - partTime;

    char aliquota[7] = {};
    sbAliquotaIvsDatoriale(ctx, anagrafica, supplementari, busta, conguaglio, aliquota);
    const Dec unitario = arrotonda(perc(perc(paga, bonus), leggi(aliquota)), 0);
    char* r = riga(ctx, n);
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitario);
    setDec(r, rcb::RCB_IMPORTO, unitario);
    if (unitario.zero()) fnEliminaRigaCausale(ctx, n);
}

}  // namespace kal::payslip
