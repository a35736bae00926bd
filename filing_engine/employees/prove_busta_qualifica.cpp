/*
 * Answers yes/no questions about a payslip, a qualification record and an employee's supplementary
 * data. Two of the tests look only at the buffer they receive, while the other two first read
 * their data into a local one. A null pointer or a failed read counts as 0, so a caller cannot
 * tell "no" from "not readable".
 */
#include "filing_engine/employees/prove_busta_qualifica.hpp"

#include <vector>

#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dc = pds::dipc;
namespace tq = pds::tabqu;

constexpr int TIPO_SENZA_AGEVOLAZIONE = 9;
// The supplementary C data as the plain read gives them (the first part of the record).
constexpr int LUNGHEZZA_DATI_C = 2048;

}  // namespace

int fnIsBustaAggiuntivaC(const char* busta) {
    if (busta == nullptr) return 0;
    return pds::inizia(busta, bu::BU_GENERE, "A") && pds::inizia(busta, bu::BU_BASE_N, "N") &&
                   pds::inizia(busta, bu::BU_CONTRIBUTIVA, "C")
               ? 1
               : 0;
}

int fnIsQualificaM038(const char* qualifica) {
    if (qualifica == nullptr) return 0;
    const long codice = pds::intero(qualifica, tq::TQ_CODICE);
    if (codice == 136 || codice == 137) return 1;
    // Other codes pass on the amount alone: code 140 with amount 0 gives 0, with 1.50 it gives 1.
    return pds::dec(qualifica, tq::TQ_ALIQUOTA_AGEVOLAZIONE).zero() ? 0 : 1;
}

int fnIsAgevolazioneDipc(int anno, int dipendente) {
    std::vector<char> dati(LUNGHEZZA_DATI_C, 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dati.data(), anno, dipendente, labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    // Both values must agree: 3 with type 2 gives 1, but 3 with type 9 gives 0.
    return pds::intero(dati.data(), dc::DC_AGEVOLAZIONE) != 0 &&
                   pds::intero(dati.data(), dc::DC_TIPO_AGEVOLAZIONE) != TIPO_SENZA_AGEVOLAZIONE
               ? 1
               : 0;
}

int fnIsQualificaConAgevolazione(const char* busta) {
    if (busta == nullptr) return 0;
    std::vector<char> qualifica(tq::tracciato.lunghezza, 0);
    if (fnPreparaDatiQualifica(busta, nullptr, qualifica.data()) != 1) return 0;
    // A single 'S' is enough, whatever its place among the repetitions.
    for (int i = 0; i < tq::TQ_AGEVOLAZIONE.ripetizioni; ++i)
        if (pds::inizia(qualifica.data(), tq::TQ_AGEVOLAZIONE, "S", i)) return 1;
    return 0;
}

}  // namespace kal::filing
