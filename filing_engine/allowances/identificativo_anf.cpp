/*
 * Chooses the applicant code for an allowance item and writes it into the item's text. Both entry
 * points settle which year's supplementary master counts, let richiedenteAnno take it from the
 * held master or read it, and leave the fallback on the worker code to scrivi.
 */
#include "filing_engine/allowances/identificativo_anf.hpp"

#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;

namespace da = pds::dipa;
constexpr int ANNO_DL79 = 2021;

// Spaces and zero bytes both count as blank, so a field never filled in a zeroed record is blank
// too.
bool vuoto(const char* codice) {
    for (int k = 0; k < LUNGHEZZA_IDENTIFICATIVO_ANF; ++k)
        if (codice[k] != ' ' && codice[k] != '\0') return false;
    return true;
}

// The applicant code of the employee's master of `anno`: the held one when it is of that year,
// else the one read; null when it cannot be read.
const char* richiedenteAnno(const char* supplementari, int anno, std::vector<char>& letto) {
    if (pds::intero(supplementari, da::DA_ANNO) == anno)
        return pds::posto(supplementari, da::DA_CODICE_FISCALE_VOCI);
    // The returned pointer looks into this buffer, which is why the caller owns it and must keep
    // it until the code is written.
    letto.assign(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            letto.data(), anno, pds::intero(supplementari, da::DA_NUMERO), lf::MODO_LEGGI, 0) != 0)
        return nullptr;
    return pds::posto(letto.data(), da::DA_CODICE_FISCALE_VOCI);
}

void scrivi(char* voce, const char* codice, const char* chiaveLavoratore) {
    // The null test comes first, because vuoto reads all 16 characters.
    if (codice == nullptr || vuoto(codice))
        codice = pds::posto(chiaveLavoratore, pds::mtele::MT_LAVORATORE);
    std::memcpy(pds::posto(voce, pds::tele_rv_voce::RVV_TESTO), codice,
                LUNGHEZZA_IDENTIFICATIVO_ANF);
}

}  // namespace

void sbImpostaIdentificativoANF(int mese, int anno, const char* supplementari,
                                const char* chiaveLavoratore, char* voce) {
    // March 2021 gives 2020, July 2021 gives 2021.
    const int annoAssegno = mese <= 6 ? anno - 1 : anno;
    std::vector<char> letto;
    scrivi(voce, richiedenteAnno(supplementari, annoAssegno, letto), chiaveLavoratore);
}

void sbImpostaIdentificativoANF_DL79(const char* supplementari, const char* chiaveLavoratore,
                                     char* voce) {
    const char* codice = pds::posto(supplementari, da::DA_CODICE_FISCALE_VOCI);
    std::vector<char> letto;
    // A 2021 master that cannot be read leaves the held master's code in place, whereas
    // sbImpostaIdentificativoANF goes straight to the worker code.
    if (pds::intero(supplementari, da::DA_ANNO) != ANNO_DL79) {
        const char* del2021 = richiedenteAnno(supplementari, ANNO_DL79, letto);
        if (del2021 != nullptr) codice = del2021;
    }
    scrivi(voce, codice, chiaveLavoratore);
}

}  // namespace kal::filing
