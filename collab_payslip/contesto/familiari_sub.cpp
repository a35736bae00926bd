#include "collab_payslip/contesto/familiari_sub.hpp"

#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/labor/familiari_carico.hpp"

namespace kal::collab {

namespace {

namespace fa = pds::familiari_carico;
namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;

constexpr int MESI = 12;
constexpr int MEMBRI_FINO_AL_2014 = 13;
constexpr int PRIMO_ANNO_DETRFAM = 2015;

void erroreFamiliari(int /*codice*/, const char* testo) {
    sbErroreSub(testo);
}

bool segnato(char c) {
    return c != ' ' && c != '\0';
}

}  // namespace

int fnLeggiFamiliariACaricoSub(char* anagrafica, const char* busta, int collaboratore, int anno,
                               char* buffer, int modo) {
    return labor::fnLeggiFamiliariACarico(anagrafica, pds::intero(busta, sb::SB_ANNO),
                                          pds::intero(busta, sb::SB_MESE), collaboratore, anno,
                                          buffer, modo == 3, erroreFamiliari);
}

int fnNumeroFamiliariSub(const char* anagrafica) {
    return pds::intero(anagrafica, sd::SD_ANNO) < PRIMO_ANNO_DETRFAM ? MEMBRI_FINO_AL_2014
                                                                     : fa::FAMILIARI;
}

int fnFamiliareTipoACaricoMese(const char* familiari, const char* anagrafica, int mese,
                               char codice) {
    if (mese < 0 || mese >= MESI) return 0;
    for (int k = 0; k < fnNumeroFamiliariSub(anagrafica); ++k)
        if (labor::fnParentelaFamiliare(anagrafica, familiari, k) == codice &&
            segnato(pds::lettera(familiari, fa::FA_MESI_FAMILIARE, k * MESI + mese)))
            return 1;
    return 0;
}

int fnMassimoFigliACaricoMese(const char* familiari, const char* anagrafica) {
    const bool inLuogo = pds::lettera(anagrafica, sd::SD_FIGLIO_IN_LUOGO_CONIUGE) == 'S';
    int massimo = 0;
    for (int m = 0; m < MESI; ++m) {
        int figli = 0;
        for (int k = 0; k < fnNumeroFamiliariSub(anagrafica); ++k)
            if (labor::fnParentelaFamiliare(anagrafica, familiari, k) == 'F' &&
                segnato(pds::lettera(familiari, fa::FA_MESI_FAMILIARE, k * MESI + m)))
                ++figli;
        if (inLuogo && segnato(pds::lettera(familiari, fa::FA_MESI_FIGLIO_CONIUGE, m))) ++figli;
        if (figli > massimo) massimo = figli;
    }
    return massimo;
}

int fnPrimoMeseACarico(const char* anagrafica, const char* familiari, const char* mesi,
                       TipoFamiliareSub tipo) {
    for (int m = 0; m < MESI; ++m) {
        if (!segnato(mesi[m])) continue;
        bool aCarico = false;
        switch (tipo) {
        case TipoFamiliareSub::Coniuge:
            aCarico = pds::lettera(anagrafica, sd::SD_CONIUGE_A_CARICO) == 'S' &&
                      segnato(pds::lettera(familiari, fa::FA_MESI_CONIUGE, m));
            break;
        case TipoFamiliareSub::FiglioInLuogo:
            aCarico = pds::lettera(anagrafica, sd::SD_FIGLIO_IN_LUOGO_CONIUGE) == 'S' &&
                      segnato(pds::lettera(familiari, fa::FA_MESI_FIGLIO_CONIUGE, m));
            break;
        case TipoFamiliareSub::Figli:
            aCarico = fnFamiliareTipoACaricoMese(familiari, anagrafica, m, 'F') != 0;
            break;
        case TipoFamiliareSub::Altri:
            aCarico = fnFamiliareTipoACaricoMese(familiari, anagrafica, m, 'A') != 0;
            break;
        }
        if (aCarico) return m + 1;
    }
    return 0;
}

}  // namespace kal::collab
