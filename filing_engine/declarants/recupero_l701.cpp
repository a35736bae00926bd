/*
 * Posts the recovery amount once category, termination reason and amount all qualify, and then
 * lists the worker if the contribution type falls outside L2 to L7.
 */
#include "filing_engine/declarants/recupero_l701.hpp"

#include <cstring>
#include <string_view>

#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/posting/posta_voce_codice.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

namespace ab = pds::abuste;
namespace dp = pds::dip;

bool tipoContribuzioneL2L7(const char* tipo) {
    return tipo[0] == 'L' && tipo[1] >= '2' && tipo[1] <= '7';
}

}  // namespace

void sbPostaRecuperoL701(const char* parametri, const char* mtele, const char* dipendente,
                         const char* busta, const char* altriDati, const char* qualifica) {
    // Only these two records may be missing; the others must be supplied by the caller.
    if (dipendente == nullptr || altriDati == nullptr) return;
    char categoria[2];
    std::memcpy(categoria, pds::posto(dipendente, dp::DIP_CATEGORIA), sizeof categoria);
    // The employee's category is already in `categoria` as the fallback, and the two-character
    // field has no terminator, so it is handled by its size.
    sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                         pds::posto(altriDati, ab::AB_CATEGORIA), categoria);
    if (fnIsCategoriaSpettacoloSC_SR_SI_ST(categoria) == 0 &&
        fnIsCategoriaSpettacoloSY_SX_SZ(categoria) == 0)
        return;
    if (fnIsCausaleCessazione1A_6A(dipendente, dp::DIP_CAUSALE_CESSAZIONE.offset) == 0) return;
    // A zero amount ends here, so it produces neither a posting nor a list entry.
    if (pds::dec(altriDati, ab::AB_IMPORTO_RECUPERO_L701).zero()) return;

    sbPostaVoceCodiceImporti(parametri, mtele, busta, qualifica, "L701", nullptr,
                             pds::posto(altriDati, ab::AB_IMPORTO_RECUPERO_L701), nullptr);
    // The contribution type does not hold back the posting above, it only decides the list: a
    // worker of type L1 or L8 is both posted and listed, one of type L5 only posted.
    if (!tipoContribuzioneL2L7(pds::posto(mtele, pds::mtele::MT_TIPO_CONTRIBUZIONE))) {
        const DatiLavoratoreLista dati{pds::intero(dipendente, dp::DIP_NUMERO),
                                       pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
                                       pds::posto(dipendente, dp::DIP_COGNOME),
                                       pds::posto(dipendente, dp::DIP_NOME)};
        fnScriviLavTmp(&dati, LISTA_RECUPERO_L701);
    }
}

}  // namespace kal::filing
