#include "payslip_engine/testata/data_riferimento_busta.hpp"

#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace pr = pds::pres;

}  // namespace

void sbDataPresenzaRiferimento(int anno, int mese, int giorno, int dipendente, int32_t* data) {
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return;
    std::vector<char> record(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    if (record.size() < static_cast<std::size_t>(pr::tracciato.lunghezza)) return;
    chiaveGiornoFoglio(record.data(), dipendente, anno, mese, giorno);
    // The days of the month are keyed day by day with every employee of that day: the other
    // employees' days are passed over, the walk ends with the month.
    for (int rc = presenze.leggiDaChiave(record); rc == 0; rc = presenze.leggiSuccessivo(record)) {
        const char* r = record.data();
        if (pds::lettera(r, pr::PR_TIPO) != 'A' || pds::intero(r, pr::PR_ANNO) != anno ||
            pds::intero(r, pr::PR_MESE) != mese)
            break;
        if (pds::intero(r, pr::PR_DIPENDENTE) != dipendente) continue;
        if (pds::lettera(r, pr::PR_GIORNO_RIFERIMENTO) != 'S') continue;
        const int trovato = pds::intero(r, pr::PR_GIORNO);
        if (core::dataValida(anno, mese, trovato)) *data = core::numeroGiorno(anno, mese, trovato);
        return;
    }
}

void sbDataRiferimentoBusta(CalcoloBustaContext* ctx, int32_t* data) {
    char* busta = ctx->recordBusta;
    *data = pds::data(busta, bu::BU_DATA);
    const bool presenze =
        pds::lettera(ctx->recordDitta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    if (presenze && pds::lettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'S' &&
        pds::data(busta, bu::BU_PERIODO_FINE) == 0) {
        const int anno = ctx->annoRiferimento;
        const int mese = ctx->meseRiferimento;
        if (core::dataValida(anno, mese, 1))
            pds::setData(busta, bu::BU_PERIODO_FINE,
                         core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno)));
    }
    if (pds::data(busta, bu::BU_PERIODO_FINE) != 0) *data = pds::data(busta, bu::BU_PERIODO_FINE);
    if (presenze) {
        const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
        const int giorno = inizio != 0 ? core::dataDaNumero(inizio).giorno : 0;
        sbDataPresenzaRiferimento(ctx->annoRiferimento, ctx->meseRiferimento, giorno,
                                  pds::intero(busta, bu::BU_DIPENDENTE), data);
    }
}

}  // namespace kal::payslip
