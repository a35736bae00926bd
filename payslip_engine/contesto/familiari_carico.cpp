#include "payslip_engine/contesto/familiari_carico.hpp"

#include <vector>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/detra.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace fa = pds::familiari_carico;
namespace dip = pds::dip;

constexpr int MESI = 12;

int annoBusta(const char* busta) {
    return busta != nullptr ? pds::intero(busta, pds::buste::BU_ANNO) : 0;
}

int meseBusta(const char* busta) {
    return busta != nullptr ? pds::intero(busta, pds::buste::BU_MESE) : 0;
}

}  // namespace

int fnFiglioMaggiorenneMese(const char* busta, int anno, int mese, int nascita, char flag,
                            char flag2, int* conta, int* compiuti21) {
    return labor::fnFiglioMaggiorenne(busta != nullptr ? annoBusta(busta) : anno,
                                      busta != nullptr ? meseBusta(busta) : mese, anno, mese,
                                      nascita, flag, flag2, conta, compiuti21);
}

int fnLeggiFamiliariACarico(char* anagrafica, const char* busta, int dipendente, int anno,
                            char* buffer, int tipoCalcolo) {
    return labor::fnLeggiFamiliariACarico(anagrafica, annoBusta(busta), meseBusta(busta),
                                          dipendente, anno, buffer,
                                          tipoCalcolo == 2 || tipoCalcolo == 3, sbErroreBusta);
}

int fnFamiliareACaricoMese(char* anagrafica, const char* busta, int mese, char parentela,
                           int tipoCalcolo) {
    if (anagrafica == nullptr || mese < 0 || mese >= MESI) return 0;
    std::vector<char> buffer(static_cast<std::size_t>(fa::tracciato.lunghezza));
    if (fnLeggiFamiliariACarico(anagrafica, busta, pds::intero(anagrafica, dip::DIP_NUMERO),
                                pds::intero(anagrafica, dip::DIP_ANNO_FAMILIARI), buffer.data(),
                                tipoCalcolo) != 0)
        return 0;
    const int membri =
        pds::intero(anagrafica, dip::DIP_ANNO) < 2015 ? pds::detra::FAMILIARI : fa::FAMILIARI;
    for (int i = 0; i < membri; ++i) {
        if (fnParentelaFamiliare(anagrafica, buffer.data(), i) == parentela &&
            pds::lettera(buffer.data(), fa::FA_MESI_FAMILIARE, i * MESI + mese) != ' ')
            return 1;
    }
    return 0;
}

}  // namespace kal::payslip
