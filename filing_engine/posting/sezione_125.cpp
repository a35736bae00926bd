/*
 * Records a posting in one of the five slots of the worker's record. The posting's date is worked
 * out first, since code and date together identify an entry; the scan then ends at the first slot
 * that is free or holds the same pair, so slots fill from the front.
 */
#include "filing_engine/posting/sezione_125.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_CODICE = 4;

// Spaces and zero bytes both count as blank, so a zeroed slot and a space-filled one are both
// free.
bool codiceVuoto(const char* codice) {
    for (int i = 0; i < LUNGHEZZA_CODICE; ++i)
        if (codice[i] != ' ' && codice[i] != '\0') return false;
    return true;
}

// The entry's date of the posting.
int32_t dataVoce(const VoceDM10* voce) {
    // Valore1 2023 with Valore2 2 gives 28 February 2023; a month outside 1-12 gives 0, no date.
    if (std::memcmp(voce->Codice, "CF03", LUNGHEZZA_CODICE) == 0) {
        const int anno = voce->Valore1, mese = voce->Valore2;
        if (mese < 1 || mese > 12) return 0;
        return core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    }
    std::vector<char> dipendente(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            dipendente.data(), voce->Anno, voce->Dipendente, labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    return pds::data(dipendente.data(), pds::dip::DIP_DATA_ASSUNZIONE);
}

}  // namespace

int sbAccumulaVoceTeleP125(const VoceDM10* voce, char* record) {
    const Dec importo = Dec::carica(voce->Importo, LUNGHEZZA_DECIMALE_VOCE);
    if (codiceVuoto(voce->Codice) || importo.zero()) return 0;
    const int32_t data = dataVoce(voce);
    for (int i = 0; i < NUMERO_VOCI_SEZIONE_125; ++i) {
        const CampoVoce125 c = codiceVoce125(i), d = dataVoce125(i), v = importoVoce125(i);
        char* codice = pds::posto(record, c.campo, c.ripetizione);
        const bool libero = codiceVuoto(codice);
        if (!libero && !(std::memcmp(codice, voce->Codice, LUNGHEZZA_CODICE) == 0 &&
                         pds::data(record, d.campo, d.ripetizione) == data))
            continue;
        std::memcpy(codice, voce->Codice, LUNGHEZZA_CODICE);
        pds::setData(record, d.campo, data, d.ripetizione);
        // Adds to what the slot holds, so a free slot must come with a zero amount.
        pds::setDec(record, v.campo, pds::dec(record, v.campo, v.ripetizione) + importo,
                    v.ripetizione);
        return 1;
    }
    return -1;
}

}  // namespace kal::filing
