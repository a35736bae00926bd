#include "payslip_engine/testata/periodi_finestra.hpp"

#include <cstdint>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_causale.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

namespace {

namespace fca = pds::finestra_causale;
namespace sb = pds::sbuste;
using core::Dec;

constexpr int COPPIE = 3;

}  // namespace

void sbAzzeraPeriodiFinestra(char* datiSBuste) {
    if (datiSBuste == nullptr) return;
    const pds::Campo* seconde[COPPIE] = {&sb::SB_ECCEDENZA_1, &sb::SB_ECCEDENZA_2,
                                         &sb::SB_ECCEDENZA_3};
    for (int k = 0; k < COPPIE; ++k) {
        pds::setData(datiSBuste, sb::SB_EVENTO_INIZIO, 0, k);
        pds::setData(datiSBuste, sb::SB_EVENTO_FINE, 0, k);
        pds::setDec(datiSBuste, sb::SB_EVENTO_IMPORTO, Dec{}, k);
        pds::setDec(datiSBuste, *seconde[k], Dec{});
    }
}

void sbSuddividiPeriodoPerAnno(int primoAnno, char* finestra) {
    for (int k = 0; k < COPPIE; ++k) {
        pds::setData(finestra, fca::FCA_PERIODO_INIZIO, 0, k);
        pds::setData(finestra, fca::FCA_PERIODO_FINE, 0, k);
    }
    const int32_t inizio = pds::data(finestra, fca::FCA_INIZIO);
    const int32_t fine = pds::data(finestra, fca::FCA_FINE);
    if (inizio == 0 || fine < inizio) return;
    const int annoInizio = core::dataDaNumero(inizio).anno;
    const int annoFine = core::dataDaNumero(fine).anno;
    if (annoInizio == annoFine) return;
    int k = 0;
    for (int anno = annoInizio; anno <= annoFine && k < COPPIE; ++anno) {
        if (anno < primoAnno) continue;
        const int32_t da = anno == annoInizio ? inizio : core::numeroGiorno(anno, 1, 1);
        const int32_t a = anno == annoFine ? fine : core::numeroGiorno(anno, 12, 31);
        pds::setData(finestra, fca::FCA_PERIODO_INIZIO, da, k);
        pds::setData(finestra, fca::FCA_PERIODO_FINE, a, k);
        ++k;
    }
}

void sbCopiaPeriodiDaSBuste(char* finestra, const char* datiSBuste) {
    if (datiSBuste == nullptr) return;
    for (int k = 0; k < COPPIE; ++k) {
        pds::setData(finestra, fca::FCA_PERIODO_INIZIO,
                     pds::data(datiSBuste, sb::SB_EVENTO_INIZIO, k), k);
        pds::setData(finestra, fca::FCA_PERIODO_FINE, pds::data(datiSBuste, sb::SB_EVENTO_FINE, k),
                     k);
        pds::setDec(finestra, fca::FCA_PERIODO_IMPORTO,
                    pds::dec(datiSBuste, sb::SB_EVENTO_IMPORTO, k), k);
    }
}

void sbCopiaPeriodiInSBuste(const char* finestra, char* datiSBuste) {
    if (datiSBuste == nullptr) return;
    for (int k = 0; k < COPPIE; ++k) {
        pds::setData(datiSBuste, sb::SB_EVENTO_INIZIO,
                     pds::data(finestra, fca::FCA_PERIODO_INIZIO, k), k);
        pds::setData(datiSBuste, sb::SB_EVENTO_FINE, pds::data(finestra, fca::FCA_PERIODO_FINE, k),
                     k);
        pds::setDec(datiSBuste, sb::SB_EVENTO_IMPORTO,
                    pds::dec(finestra, fca::FCA_PERIODO_IMPORTO, k), k);
    }
}

}  // namespace kal::payslip
