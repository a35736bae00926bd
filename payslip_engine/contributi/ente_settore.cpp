#include "payslip_engine/contributi/ente_settore.hpp"

#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace tb = pds::tabae;

constexpr std::string_view ENTE_SPETTACOLO = "0001";

}  // namespace

int fnIndiceEnteSpettacoloSettore(int settore) {
    if (settore == 0) return -1;
    char record[DIMENSIONE_RECORD];
    if (fnLeggiTabellaBusta(settore, 0, 'A', "/usr/pag/base/tabae", record, 0) != 1) return -1;
    for (int k = 0; k < tb::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++k) {
        char codice[4];
        labor::svc5::fnRimappaCodiceEnteW32(pds::posto(record, tb::TB_CODICE_ENTE_MAPPATO, k),
                                            codice);
        if (std::string_view(codice, sizeof codice) == ENTE_SPETTACOLO) return k;
    }
    return -1;
}

int fnEnteDaTabellaSettore(const char* anagrafica, const char* busta) {
    if (busta == nullptr) return -1;
    if (anagrafica != nullptr && pds::lettera(anagrafica, pds::dip::DIP_SPETTACOLO) != 'S')
        return -1;
    return fnIndiceEnteSpettacoloSettore(pds::intero(busta, pds::buste::BU_SETTORE));
}

}  // namespace kal::payslip
