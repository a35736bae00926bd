#include "payslip_engine/cig/avviso_ratei_cig.hpp"

#include "payslip_engine/contesto/messaggi_busta.hpp"

namespace kal::payslip {

int sbAvvisoMaturazioneRateiCig(int* mostrato) {
    if (*mostrato != 0) return 0;
    const int risposta = fnMessaggioBusta(
        0, 0, 0, 12,
        "In presenza di pi\xf9 causali di CIG con diversa impostazione del campo \"Maturazione "
        "ratei\", il calcolo dei ratei non maturati sar\xe0 sempre eseguito con opzione \"3 - In "
        "base ai 15 giorni\".");
    *mostrato = 1;
    return risposta;
}

}  // namespace kal::payslip
