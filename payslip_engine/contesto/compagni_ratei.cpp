#include "payslip_engine/contesto/compagni_ratei.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace rb = pds::rbuste;
namespace lf = labor::files;
using core::Dec;

// The RBuste element of the employer's INPS contributions.
constexpr int ELEMENTO_CONTRIBUTI = 2;
// The SBuste data run past the 2,048 bytes of a record.
constexpr std::size_t DIMENSIONE_SBUSTE = 4096;

// The amount paired with a slot's amount, 154 bytes further in the cost record: for the first
// slot the total of the slots' amounts, for the others the third amount of the slot before.
Dec importoAbbinato(const char* rbuste, int slot) {
    return slot == 0 ? pds::dec(rbuste, rb::RB_TOTALE_ELEMENTI)
                     : pds::dec(rbuste, rb::RB_IMPORTO_A3, slot - 1);
}

}  // namespace

int sbRicalcolaImportiCompagniBusta(const char* /*anagrafica*/, int /*ditta*/,
                                    const char* /*chiave*/, char* /*altriDati*/,
                                    char* /*nuovoConguaglio*/, char* /*rbuste*/, char* /*sbuste*/,
                                    const char* /*contributi*/, int /*trenta*/, int /*modo*/,
                                    CalcoloBustaContext* /*ctx*/) {
    sbErroreBusta(99,
                  "Aggiornamento dei dati collegati alla busta interrotto: la routine "
                  "sbRicalcolaImportiCompagniBusta non e' ancora disponibile.");
    return 1;
}

int fnAggiornaCompagniBustaDopoRatei(CalcoloBustaContext* ctx, const char* chiave,
                                     char* altriDati) {
    if (ctx == nullptr || chiave == nullptr) return 0;
    std::vector<char> conguaglio(DIMENSIONE_RECORD, '\0');
    std::vector<char> rbuste(DIMENSIONE_RECORD, '\0');
    std::vector<char> sbuste(DIMENSIONE_SBUSTE, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(chiave, conguaglio.data(), 1, 1) != 0 ||
        lf::fnLAVAccessoDatiArchivioRBusteW32(chiave, rbuste.data(), 1, 1) != 0 ||
        lf::fnLAVAccessoDatiArchivioSBusteW32(chiave, sbuste.data(), 5, 1) != 0)
        return 0;
    if (fnOpzioneDittaDataDipendenteMese(ctx) != 0) return 0;
    Dec contributi;
    for (int k = 0; k < rb::RB_CODICE_ELEMENTO.ripetizioni; ++k)
        if (pds::intero(rbuste.data(), rb::RB_CODICE_ELEMENTO, k) == ELEMENTO_CONTRIBUTI)
            contributi += pds::dec(rbuste.data(), rb::RB_IMPORTO_ELEMENTO, k) +
                          importoAbbinato(rbuste.data(), k);
    char totale[7];
    contributi.salva(totale, 7);
    if (sbRicalcolaImportiCompagniBusta(ctx->anagraficaDipendente, std::atoi(ctx->codiceDittaTesto),
                                        chiave, altriDati, conguaglio.data(), rbuste.data(),
                                        sbuste.data(), totale, 30, 1, ctx) != 0)
        return 1;
    const bool scritti =
        lf::fnLAVAccessoDatiArchivioRBusteW32(chiave, rbuste.data(), 3, 1) == 0 &&
        lf::fnLAVAccessoDatiNuovoConguaglioW32(chiave, conguaglio.data(), 3, 1) == 0 &&
        lf::fnLAVAccessoDatiArchivioSBusteW32(chiave, sbuste.data(), 7, 1) == 0;
    return scritti ? 0 : 1;
}

}  // namespace kal::payslip
