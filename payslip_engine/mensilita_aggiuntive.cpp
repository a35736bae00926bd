#include "payslip_engine/mensilita_aggiuntive.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace bu = pds::buste;

namespace {
constexpr char LETTERE[] = "TQDSN";
}  // namespace

int fnIndiceBustaAggiuntiva(char lettera) {
    if (lettera == '\0') return -1;
    const char* p = std::strchr(LETTERE, lettera);
    return p == nullptr ? -1 : static_cast<int>(p - LETTERE);
}

int fnTipiBusteAggiuntiveMese(CalcoloBustaContext* ctx) {
    std::memset(ctx->mensilita.bustaAggiuntiva, ' ', sizeof ctx->mensilita.bustaAggiuntiva);
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return 0;
    }
    const char* busta = ctx->recordBusta;
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
    const std::span<char> immagine(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE})
        pds::copia(r.data(), busta, *c);
    pds::setLettera(r.data(), bu::BU_GENERE, 'A');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* t = r.data();
        if (pds::lettera(t, bu::BU_TIPO) != 'B' || pds::lettera(t, bu::BU_GENERE) != 'A' ||
            pds::intero(t, bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(t, bu::BU_MESE) != pds::intero(busta, bu::BU_MESE) ||
            pds::intero(t, bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE))
            break;
        const char lettera = pds::lettera(t, bu::BU_SOTTOGENERE);
        const int i = fnIndiceBustaAggiuntiva(lettera);
        if (i >= 0) ctx->mensilita.bustaAggiuntiva[i] = lettera;
    }
    return 0;
}

}  // namespace kal::payslip
