#include "payslip_engine/regole_comuni/altre_indennita_tfr.hpp"

#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

using namespace valori;
namespace sb = pds::sbuste;

void sbImponibileRitenutaAltraIndennita(char* imponibile, char* base, const char* aliquota,
                                        const char* importo, char codicePrevidenziale) {
    const Dec a = leggi(importo);
    if (codicePrevidenziale == '1') {
        scrivi(imponibile, a - perc(a, leggi(aliquota)));
        scrivi(base, a);
        return;
    }
    scrivi(imponibile, a);
    scrivi(base, Dec{});
}

void sbAdeguaCampiImponibileERitenuteAltreIndennitaTFR(const char* /*nonUsato*/, char* sbuste,
                                                       const char* aliquota, const char* importo,
                                                       char codicePrevidenziale) {
    if (sbuste == nullptr || aliquota == nullptr || importo == nullptr) return;
    const char stato = pds::lettera(sbuste, sb::SB_STATO_ALTRE_INDENNITA_TFR);
    if (stato != 'S' && stato != 'N') return;
    char imponibile[7], base[7];
    sbImponibileRitenutaAltraIndennita(imponibile, base, aliquota, importo, codicePrevidenziale);
    aggiungi(sbuste, sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR, leggi(imponibile));
    aggiungi(sbuste, sb::SB_BASE_INPS_ALTRE_INDENNITA_TFR, leggi(base));
}

}  // namespace kal::payslip
