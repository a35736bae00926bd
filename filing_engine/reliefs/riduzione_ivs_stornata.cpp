/*
 * Looks for a negative copy of a pay item on the other payslips of the same month. Both public
 * functions end in stornataPerDipendente, one for each employee record of the person, the other
 * for the payslip's own record. It starts a payslip walk that calls visitaBusta, and the two share
 * a ContestoStorno passed as an untyped pointer. The visitor's return value steers the walk: 1
 * goes on, 2 stops at the first match.
 */
#include "filing_engine/reliefs/riduzione_ivs_stornata.hpp"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "filing_engine/cig/rapporti_persona.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_CAUSALI = 2048;
constexpr int MASSIMO_RAPPORTI = 100;
constexpr int VISITA_AVANTI = 1;
constexpr int VISITA_FERMA = 2;

struct ContestoStorno {
    const char* busta;  // the payslip in work, left out
    int causale;
    bool trovato = false;
};

// Year and month are not compared, because the walk is already asked for the payslip's own month;
// employee, kind and number tell the payslips apart within it.
bool stessaBusta(const char* a, const char* b) {
    return pds::intero(a, bu::BU_DIPENDENTE) == pds::intero(b, bu::BU_DIPENDENTE) &&
           pds::lettera(a, bu::BU_GENERE) == pds::lettera(b, bu::BU_GENERE) &&
           pds::intero(a, bu::BU_NUMERO) == pds::intero(b, bu::BU_NUMERO);
}

int visitaBusta(char* busta, void* dati) {
    auto& c = *static_cast<ContestoStorno*>(dati);
    if (stessaBusta(busta, c.busta)) return VISITA_AVANTI;
    std::vector<char> causali(LUNGHEZZA_CAUSALI, '\0');
    // A payslip whose pay items cannot be read is passed over, so it counts as holding no
    // reversal.
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0)
        return VISITA_AVANTI;
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = static_cast<int>(pds::intero(causali.data(), cb::CB_CODICE, i));
        // The first zero code closes the list; slots after it are not examined.
        if (codice == 0) break;
        // Only the sign matters, not the size: -5.00 cancels a positive item of 20.00 as well,
        // while zero does not.
        if (codice == c.causale && pds::dec(causali.data(), cb::CB_IMPORTO, i).segno() < 0) {
            c.trovato = true;
            return VISITA_FERMA;
        }
    }
    return VISITA_AVANTI;
}

bool stornataPerDipendente(int azienda, int numero, const char* busta, int causale) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    ContestoStorno contesto{busta, causale};
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso.c_str(), anno, mese, numero, "AB", 0, mese, ' ', 0, 0, visitaBusta, &contesto);
    return contesto.trovato;
}

}  // namespace

int fnRiduzioneIVSStornataAltraBusta(int azienda, const char* dipendente, const char* busta,
                                     int causale) {
    if (dipendente == nullptr || busta == nullptr) return 0;
    int numeri[MASSIMO_RAPPORTI];
    const int quanti = fnRapportiStessaPersona(azienda, dipendente, numeri, MASSIMO_RAPPORTI);
    // The first record with a reversal settles the answer; with no records found the loop does not
    // run and the result is 0.
    for (int k = 0; k < quanti; ++k)
        if (stornataPerDipendente(azienda, numeri[k], busta, causale)) return 1;
    return 0;
}

int fnRiduzioneIVSStornataAltraBustaDip(int azienda, const char* dipendente, const char* busta,
                                        int causale) {
    if (dipendente == nullptr || busta == nullptr) return 0;
    return stornataPerDipendente(azienda, pds::intero(busta, bu::BU_DIPENDENTE), busta, causale)
               ? 1
               : 0;
}

}  // namespace kal::filing
