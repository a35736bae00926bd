#include "collab_payslip/testata/buste_non_aggiornate_sub.hpp"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;

// What an earlier payslip withheld of a surtax comes off what is still due of its plan (never
// below zero), and the whole instalments it makes count as withheld, so that the plan's month
// asks only for the instalments no payslip has taken yet.
void rateTrattenute(CalcoloBustaSubContext::PianoRate& piano, const char* busta,
                    std::string_view voce) {
    Dec trattenuto;
    fnImportoCausaliBustaRegistrataSub(busta, {&voce, 1}, true, trattenuto, '-');
    piano.residuo -= trattenuto;
    if (piano.residuo.segno() < 0) piano.residuo = Dec{};
    if (trattenuto.zero() || piano.importo.zero()) return;
    piano.giaTrattenute +=
        static_cast<int32_t>(Dec::dividi(trattenuto, piano.importo).parteIntera());
}

}  // namespace

int fnProgressiviBusteNonAggiornateSub(CalcoloBustaSubContext* ctx, int anno) {
    if (fnBustePrecedentiAssistenzaFiscaleSub(ctx) != 0) return 1;
    const char* b = ctx->busta;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbRifiutaCalcoloSub(ctx,
                            fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return 1;
    }
    const int collaboratore = pds::intero(b, sb::SB_COLLABORATORE);
    const int mese = pds::intero(b, sb::SB_MESE);
    const char genere = pds::lettera(b, sb::SB_GENERE);
    const int numero = pds::intero(b, sb::SB_NUMERO);
    const bool recupera = pds::lettera(ctx->anagrafica, sd::SD_STATO) != '5';
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    pds::setIntero(r.data(), sb::SB_MESE, 1);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* x = r.data();
        if (pds::lettera(x, sb::SB_TIPO) != 'B' || pds::intero(x, sb::SB_ANNO) != anno ||
            pds::intero(x, sb::SB_COLLABORATORE) != collaboratore ||
            pds::intero(x, sb::SB_MESE) > mese)
            break;
        const int meseR = pds::intero(x, sb::SB_MESE);
        const char genereR = pds::lettera(x, sb::SB_GENERE);
        const int numeroR = pds::intero(x, sb::SB_NUMERO);
        const bool stessoMese = meseR == mese;
        if (stessoMese && genereR == genere && numeroR >= numero) continue;
        if ((genereR != 'A' && genereR != 'B') || pds::lettera(x, sb::SB_STATO_PAGAMENTO) == 'E' ||
            pds::lettera(x, sb::SB_AGGIORNATA) == 'S' ||
            labor::files::fnLAVAccessoAltriDatiBustaW32(x, altri.data(), 1, 1) != 0)
            continue;
        const bool precede = meseR < mese || genereR == genere;
        if (precede) {
            rateTrattenute(ctx->rateAddCom, x, "COMUN");
            rateTrattenute(ctx->rateAddReg, x, "REGION");
            rateTrattenute(ctx->rateAccCom, x, "COMACC");
        }
        if (genereR == 'B' &&
            ((numeroR > 0 && stessoMese && numeroR < numero) || (numeroR == 0 && meseR < mese)))
            ctx->imponibileINPSProgressivo += pds::dec(x, sb::SB_IMPONIBILE_INPS);
        // An additional payslip of the month carries its own rounding, not the base payslip's.
        if (!(genereR == 'B' && stessoMese && genere == 'A'))
            ctx->importoRiportato = pds::dec(x, sb::SB_DIFFERENZA_ARROTONDAMENTO);
        if (recupera && (meseR < mese || numeroR < numero))
            ctx->importoDaRecuperare = pds::dec(x, sb::SB_DA_RIPORTARE);
        if (genereR == 'B' && (genere != 'A' || pds::lettera(b, sb::SB_FLAG_HOST) != '1' ||
                               meseR < mese || (genereR == genere && numeroR < numero)))
            ctx->residuoCreditoGiorni = pds::dec(x, sb::SB_CREDITO_RESIDUO);
    }
    return 0;
}

}  // namespace kal::collab
