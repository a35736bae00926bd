/*
 * Yes/no tests on payslips, qualification records and an employee's supplementary data, each
 * answering 1 or 0. They keep no state between calls. A null record pointer gives 0, and so does a
 * supplementary record that cannot be read.
 */
#include "filing_engine/monthly/prove_busta_qualifica.hpp"

#include <vector>

#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

constexpr int BU_CONTRIBUTIVA = 109;
constexpr int QU_CODICE_AGEVOLAZIONE = 1;
constexpr int QU_ALIQUOTA_AGEVOLAZIONE = 190;
constexpr int DC_AGEVOLAZIONE = 1775;
constexpr int DC_TIPO_AGEVOLAZIONE = 2035;
constexpr int TIPO_SENZA_AGEVOLAZIONE = 9;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int QU_PRIMA_AGEVOLAZIONE = 233;
constexpr int QU_ULTIMA_AGEVOLAZIONE = 249;

}  // namespace

int fnIsBustaAggiuntivaC(const char* busta) {
    if (busta == nullptr) return 0;
    return busta[pds::buste::BU_GENERE.offset] == 'A' &&
                   busta[pds::buste::BU_BASE_N.offset] == 'N' && busta[BU_CONTRIBUTIVA] == 'C'
               ? 1
               : 0;
}

int fnIsQualificaM038(const char* qualifica) {
    if (qualifica == nullptr) return 0;
    const int codice = core::caricaInt16(qualifica + QU_CODICE_AGEVOLAZIONE);
    // These two codes are enough by themselves; with any other code the rate at 190 decides, and
    // any value but zero counts.
    if (codice == 136 || codice == 137) return 1;
    return core::Dec::carica(qualifica + QU_ALIQUOTA_AGEVOLAZIONE, 7).zero() ? 0 : 1;
}

int fnIsAgevolazioneDipc(int anno, int dipendente) {
    std::vector<char> dati(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dati.data(), anno, dipendente, labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    // Both fields must agree: a non-zero value at 1775 with type 9 at 2035 gives 0, while the same
    // value with type 0 gives 1.
    return core::caricaInt16(dati.data() + DC_AGEVOLAZIONE) != 0 &&
                   core::caricaInt16(dati.data() + DC_TIPO_AGEVOLAZIONE) != TIPO_SENZA_AGEVOLAZIONE
               ? 1
               : 0;
}

int fnIsQualificaConAgevolazione(const char* busta) {
    if (busta == nullptr) return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD, 0);
    if (fnPreparaDatiQualifica(busta, nullptr, qualifica.data()) != 1) return 0;
    // Both ends are included, so 17 one-byte flags are checked and the first 'S' settles the
    // answer.
    for (int i = QU_PRIMA_AGEVOLAZIONE; i <= QU_ULTIMA_AGEVOLAZIONE; ++i)
        if (qualifica[i] == 'S') return 1;
    return 0;
}

}  // namespace kal::filing
