#include "payslip_engine/contributi/bonus_part_time.hpp"

#include <cstdio>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;

// Months counted from year 0, so that two months compare as numbers.
int indiceMese(int anno, int mese) {
    return anno * 12 + (mese - 1);
}

}  // namespace

int fnPeriodoPartTimeAgevolato(const CalcoloBustaContext* /*ctx*/, const char* supplementari,
                               const char* busta) {
    if (pds::lettera(supplementari, da::DA_VARIAZIONE_PART_TIME) != 'S') return 0;
    const int meseInizio = pds::intero(supplementari, da::DA_MESE_VARIAZIONE);
    const int annoInizio = pds::intero(supplementari, da::DA_ANNO_VARIAZIONE);
    const core::DataCivile fine =
        core::dataDaNumero(pds::data(supplementari, da::DA_FINE_RAPPORTO));
    if (meseInizio == 0 || annoInizio == 0 || fine.anno == 0) return 0;
    const int mese = indiceMese(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
    return mese >= indiceMese(annoInizio, meseInizio) && mese <= indiceMese(fine.anno, fine.mese)
               ? 1
               : 0;
}

void sbInserisciCausaleBonusPartTime(CalcoloBustaContext* ctx, const char* supplementari,
                                     const char* busta) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0) return;
    if (fnPeriodoPartTimeAgevolato(ctx, supplementari, busta) != 1) return;
    int n = fnTrovaRigaPersonalizzazione(ctx, "BONUSP");
    for (int i = 0; i < riga_causale::NUMERO_RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) <= 0) n = i;
    if (n < 0) return;
    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    if (fnLeggiCausalePersonalizzazione("BONUSP", definizione) == 1 &&
        fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, pds::causa::CA_CODICE)) == 0) {
        sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
        pds::setLettera(riga(ctx, n), pds::riga_causale_busta::RCB_BLOCCATA, 0);
    }
    sbCompattaRigheCausali(ctx);

    const core::DataCivile fine =
        core::dataDaNumero(pds::data(supplementari, da::DA_FINE_RAPPORTO));
    if (fine.anno == pds::intero(busta, bu::BU_ANNO) &&
        fine.mese == pds::intero(busta, bu::BU_MESE)) {
        char testo[300];
        std::snprintf(
            testo, sizeof testo,
            "In data %02d/%02d/%04d matura il requisito anagrafico per l'accesso alla "
            "pensione di vecchiaia.\nDal giorno successivo, cesser\xe0 l'applicazione del "
            "BONUS per il part-time agevolato.",
            fine.giorno, fine.mese, fine.anno);
        fnMessaggioBusta(0, 0, 0, 12, testo);
    }
}

}  // namespace kal::payslip
