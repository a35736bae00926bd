#include "payslip_engine/testata/tassi_inail_busta.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

void sbTassiInailDipendente(const char* busta, int primo, int secondo, int ditta, int tabella,
                            char* sommaTasso, char* sommaSecondo, char* sommaPremio,
                            int tipoRiferimento) {
    namespace bu = pds::buste;
    labor::BustaInail b;
    if (busta != nullptr) {
        b.anno = pds::intero(busta, bu::BU_ANNO);
        b.mese = pds::intero(busta, bu::BU_MESE);
        b.imponibile = pds::dec(busta, bu::BU_IMPONIBILE_INAIL);
    }
    labor::sbTassiInailPosizione(busta == nullptr ? nullptr : "/usr/pag/base/inail", b, primo,
                                 secondo, ditta, tabella, sommaTasso, sommaSecondo, sommaPremio,
                                 tipoRiferimento);
}

}  // namespace kal::payslip
