#include "collab_payslip/interfaccia/scansioni_buste_sub.hpp"

#include <vector>

#include <fmt/format.h>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/interfaccia/cornice_esportazione_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;

bool baseOAggiuntiva(const char* busta) {
    const char genere = pds::lettera(busta, sb::SB_GENERE);
    return genere == 'A' || genere == 'B';
}

void erroreApertura(int errore) {
    sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", errore));
}

}  // namespace

bool fnBustaDaRiportareSub(const char* busta) {
    return baseOAggiuntiva(busta) && pds::lettera(busta, sb::SB_STATO_PAGAMENTO) != 'E' &&
           pds::lettera(busta, sb::SB_AGGIORNATA) != 'S';
}

int fnBustePrecedentiNonAggiornateSub(CalcoloBustaSubContext* ctx) {
    bool trovata = false;
    if (!sbScorriBustePrecedentiSub(ctx->busta, [&trovata](const char* x) {
            trovata = fnBustaDaRiportareSub(x);
            return !trovata;
        })) {
        erroreApertura(isam::get_iserrno());
        return 1;
    }
    return trovata ? 1 : 0;
}

int fnBusteDopoFineCollaborazioneSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        erroreApertura(buste.errore());
        return 0;
    }
    const core::DataCivile fine = core::dataDaNumero(pds::data(b, sb::SB_DATA_CESSAZIONE));
    const int anno = pds::intero(b, sb::SB_ANNO);
    const int collaboratore = pds::intero(b, sb::SB_COLLABORATORE);
    const int mese = pds::intero(b, sb::SB_MESE);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, fine.anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    pds::setIntero(r.data(), sb::SB_MESE, fine.mese + 1);
    pds::setLettera(r.data(), sb::SB_GENERE, 'B');
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* x = r.data();
        const int suoAnno = pds::intero(x, sb::SB_ANNO);
        if (pds::lettera(x, sb::SB_TIPO) != 'B' || suoAnno > anno ||
            pds::intero(x, sb::SB_COLLABORATORE) != collaboratore)
            break;
        if (suoAnno == anno && pds::intero(x, sb::SB_MESE) >= mese) break;
        if (baseOAggiuntiva(x)) return 1;
    }
    return 0;
}

int32_t fnVerificaAggiornamento(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        return fnBustePrecedentiNonAggiornateSub(ctx);
    });
}

}  // namespace kal::collab
