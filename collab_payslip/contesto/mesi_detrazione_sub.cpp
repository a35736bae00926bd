#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"

#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

namespace {
namespace sb = pds::sub_buste;
}  // namespace

void sbMesiDetrazioneBustaSub(char* testo, const char* busta) {
    for (int m = 0; m < 12; ++m)
        testo[m] = pds::lettera(busta, *sb::mesiDetrazione[m]) == 'X' ? 'X' : ' ';
}

const char* fnNomeMeseSub(int mese) {
    static constexpr const char* nomi[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                           "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                           "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    return mese >= 1 && mese <= 12 ? nomi[mese - 1] : "";
}

int fnContaMesiSub(const char* testo) {
    int n = 0;
    for (int m = 0; m < 12; ++m)
        if (testo[m] == 'X') ++n;
    return n;
}

int sbMesiDetrazioneAltreBusteSub(CalcoloBustaSubContext* ctx) {
    ctx->mesiDetrazioneFissati = 0;
    char propri[12];
    sbMesiDetrazioneBustaSub(propri, ctx->busta);
    std::memcpy(ctx->mesiDetrazione, propri, 12);
    std::memcpy(ctx->mesiDetrazioneCopia, propri, 12);
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return 0;
    }
    const int anno = pds::intero(ctx->busta, sb::SB_ANNO);
    const int collaboratore = pds::intero(ctx->busta, sb::SB_COLLABORATORE);
    const int mese = pds::intero(ctx->busta, sb::SB_MESE);
    const int numero = pds::intero(ctx->busta, sb::SB_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    pds::setIntero(r.data(), sb::SB_MESE, 1);
    pds::setLettera(r.data(), sb::SB_GENERE, 'B');
    pds::setIntero(r.data(), sb::SB_NUMERO, 0);
    char ultimo[12] = {};
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), sb::SB_TIPO) != 'B' ||
            pds::intero(r.data(), sb::SB_COLLABORATORE) != collaboratore ||
            pds::intero(r.data(), sb::SB_ANNO) != anno || pds::intero(r.data(), sb::SB_MESE) > mese)
            break;
        if (pds::lettera(r.data(), sb::SB_GENERE) != 'B') continue;
        // The payslip itself and the later ones of its month.
        if (pds::intero(r.data(), sb::SB_MESE) == mese &&
            pds::intero(r.data(), sb::SB_NUMERO) >= numero)
            continue;
        ctx->mesiDetrazioneFissati = 0;
        sbMesiDetrazioneBustaSub(ultimo, r.data());
        for (int m = 0; m < 12; ++m) {
            if (ultimo[m] == 'X' && propri[m] == 'X') {
                ctx->mesiDetrazioneFissati = 1;
                ctx->mesiDetrazioneCopia[m] = ' ';
                break;
            }
        }
    }
    if (ctx->mesiDetrazioneFissati == 1)
        for (int m = 0; m < 12; ++m)
            if (ultimo[m] == 'X') ctx->mesiDetrazione[m] = 'X';
    return 0;
}

}  // namespace kal::collab
