#include "collab_payslip/causali/aliquote_2022_sub.hpp"

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
using core::Dec;

constexpr int ANNO_RECUPERO = 2022;
constexpr int MARZO = 3, APRILE = 4;
const Dec ALIQUOTA_NUOVA = Dec::daScalato(3'503'000);     // 35.03 %
const Dec ALIQUOTA_PRECEDENTE = Dec::daScalato(3'423'000);  // 34.23 %
// The 0.80 points of difference: shared 0.533 to the company and 0.267 to a collaborator who
// bears a share of the contributions, all to the company otherwise.
const Dec QUOTA_AZIENDA = Dec::daScalato(53'300);
const Dec QUOTA_COLLABORATORE = Dec::daScalato(26'700);
const Dec DIFFERENZA = Dec::daScalato(80'000);

struct Recupero {
    Dec azienda, collaboratore;
    bool marzoConRecupero = false;
};

Dec quota(const char* busta, Dec punti) {
    return fnArrotondatoSub(
        Dec::dividi(pds::dec(busta, sb::SB_IMPONIBILE_ARROTONDATO) * punti, Dec::daIntero(100)), 0);
}

int sommaRecupero(char* busta, void* dati) {
    auto* r = static_cast<Recupero*>(dati);
    if (pds::dec(busta, sb::SB_ALIQUOTA_TOTALE) != ALIQUOTA_PRECEDENTE) return 1;
    if (!pds::dec(busta, sb::SB_ALIQUOTA_COLLABORATORE).zero()) {
        r->azienda += quota(busta, QUOTA_AZIENDA);
        r->collaboratore += quota(busta, QUOTA_COLLABORATORE);
    } else {
        r->azienda += quota(busta, DIFFERENZA);
    }
    return 1;
}

int marzoConRecupero(char* busta, void* dati) {
    if (pds::dec(busta, sb::SB_CONTRIBUTO_AGGIUNTIVO_AZIENDA).zero() &&
        pds::dec(busta, sb::SB_CONTRIBUTO_AGGIUNTIVO_COLLABORATORE).zero())
        return 1;
    static_cast<Recupero*>(dati)->marzoConRecupero = true;
    return 2;
}

}  // namespace

void sbCatchUpAliquota2022Sub(CalcoloBustaSubContext* /*ctx*/, char* busta) {
    const int mese = pds::intero(busta, sb::SB_MESE);
    if (pds::intero(busta, sb::SB_ANNO) != ANNO_RECUPERO || (mese != MARZO && mese != APRILE) ||
        pds::lettera(busta, sb::SB_GENERE) != 'B' || pds::intero(busta, sb::SB_NUMERO) != 0 ||
        pds::dec(busta, sb::SB_ALIQUOTA_TOTALE) != ALIQUOTA_NUOVA)
        return;
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    Recupero r;
    if (mese == APRILE) {
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(ANNO_RECUPERO, MARZO, collaboratore,
                                                           "B", 0, MARZO, ' ', 0, 0,
                                                           marzoConRecupero, &r);
        if (r.marzoConRecupero) return;
    }
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        ANNO_RECUPERO, 1, collaboratore, "AB", -1, mese, 'B', 0, 0, sommaRecupero, &r);
    pds::setDec(busta, sb::SB_CONTRIBUTO_AGGIUNTIVO_AZIENDA, r.azienda);
    pds::setDec(busta, sb::SB_CONTRIBUTO_AGGIUNTIVO_COLLABORATORE, r.collaboratore);
}

}  // namespace kal::collab
