/*
 * Walks the worker's pay items and posts an item for those whose definition carries a given class
 * and whose amount is not zero. Both public functions go through postaVociClasse and differ in
 * class, item code, base amount and period of reference. The first takes the period from the
 * payslip and works only when the run parameters are of 2022; the second has a fixed period and
 * takes its base from the payslip's further data.
 */
#include "filing_engine/posting/voci_indennita_2022.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voce_tele_rv_riconciliata.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_CAUSA = 2048;

// Posts `codice` for each item of the personalisation with an amount; `base` and the period of
// reference as given.
int postaVociClasse(const char* parametri, const char* causali, const char* mtele,
                    const char* classe, const char* codice, int anno, int mese, const char* base) {
    namespace cb = pds::cbuste;
    // Stays 0 when no item matches, so a caller cannot tell that case from a posting that gave 0.
    int esito = 0;
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int voce = pds::intero(causali, cb::CB_CODICE, i);
        if (voce == 0) break;
        const char* importo = pds::posto(causali, cb::CB_IMPORTO, i);
        // Tested before the definition is read, so empty items cost no read.
        if (core::Dec::carica(importo, LD).zero()) continue;
        // Six bytes are compared without a terminator, so `classe` must have at least six
        // characters. An item whose definition cannot be read is passed over and the walk goes on.
        if (fnLeggiCausa(voce, causa.data()) != 1 ||
            std::memcmp(pds::posto(causa.data(), pds::causa::CA_CLASSE), classe, 6) != 0)
            continue;
        esito = fnPostaVoceTeleRVBase(parametri, mtele, codice, "N", anno, mese, base, importo,
                                      nullptr);
        // The failing result is what the caller gets, even after good postings: results 1, 1, -1
        // return -1, and later items are not tried.
        if (esito < 1) break;
    }
    return esito;
}

}  // namespace

int fnPostaVociINDENN(const char* parametri, const char* busta, const char* causali,
                      const char* mtele) {
    if (parametri == nullptr || busta == nullptr || causali == nullptr || mtele == nullptr)
        return 0;
    if (annoParametri(parametri) != 2022) return 0;
    namespace bu = pds::buste;
    return postaVociClasse(parametri, causali, mtele, "INDENN", "L031",
                           pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                           nullptr);
}

int fnPostaVociINDEN2(const char* parametri, const char* causali, const char* mtele,
                      const char* sbuste) {
    if (parametri == nullptr || causali == nullptr || mtele == nullptr) return 0;
    std::vector<char> base(LD, '\0');
    // The base is a valid decimal zero when there are no further data. Where there are several
    // items, each is posted with this same base, not with a share of it.
    core::Dec{}.salva(base.data(), LD);
    if (sbuste != nullptr)
        std::memcpy(base.data(), pds::posto(sbuste, pds::sbuste::SB_BASE_INDEN2), LD);
    return postaVociClasse(parametri, causali, mtele, "INDEN2", "L033", 2022, 11, base.data());
}

}  // namespace kal::filing
