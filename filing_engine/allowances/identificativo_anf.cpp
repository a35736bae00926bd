#include "filing_engine/allowances/identificativo_anf.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;

// Supplementary master of the employee.
constexpr int SU_NUMERO = 2;
constexpr int SU_ANNO = 1821;
constexpr int SU_RICHIEDENTE = 2017;
// Worker key record and item.
constexpr int CHIAVE_LAVORATORE = 16;
constexpr int VO_IDENTIFICATIVO = 458;
constexpr int ANNO_DL79 = 2021;

bool vuoto(const char* codice) {
    for (int k = 0; k < LUNGHEZZA_IDENTIFICATIVO_ANF; ++k)
        if (codice[k] != ' ' && codice[k] != '\0') return false;
    return true;
}

// The applicant code of the employee's master of `anno`: the held one when it is of that year,
// else the one read; null when it cannot be read.
const char* richiedenteAnno(const char* supplementari, int anno, std::vector<char>& letto) {
    if (core::caricaInt16(supplementari + SU_ANNO) == anno) return supplementari + SU_RICHIEDENTE;
    letto.assign(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            letto.data(), anno, core::caricaInt16(supplementari + SU_NUMERO), lf::MODO_LEGGI, 0) !=
        0)
        return nullptr;
    return letto.data() + SU_RICHIEDENTE;
}

void scrivi(char* voce, const char* codice, const char* chiaveLavoratore) {
    if (codice == nullptr || vuoto(codice)) codice = chiaveLavoratore + CHIAVE_LAVORATORE;
    std::memcpy(voce + VO_IDENTIFICATIVO, codice, LUNGHEZZA_IDENTIFICATIVO_ANF);
}

}  // namespace

void sbImpostaIdentificativoANF(int mese, int anno, const char* supplementari,
                                const char* chiaveLavoratore, char* voce) {
    const int annoAssegno = mese <= 6 ? anno - 1 : anno;
    std::vector<char> letto;
    scrivi(voce, richiedenteAnno(supplementari, annoAssegno, letto), chiaveLavoratore);
}

void sbImpostaIdentificativoANF_DL79(const char* supplementari, const char* chiaveLavoratore,
                                     char* voce) {
    const char* codice = supplementari + SU_RICHIEDENTE;
    std::vector<char> letto;
    if (core::caricaInt16(supplementari + SU_ANNO) != ANNO_DL79) {
        const char* del2021 = richiedenteAnno(supplementari, ANNO_DL79, letto);
        if (del2021 != nullptr) codice = del2021;
    }
    scrivi(voce, codice, chiaveLavoratore);
}

}  // namespace kal::filing
