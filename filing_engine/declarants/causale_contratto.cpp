/*
 * Finds the pay item that an employee's agreement assigns to a personalisation. The
 * personalisation selects a slot, the agreement record gives the item code in that slot, and the
 * code leads to the definition in causa. Both public functions share the same slot table, so a
 * change there moves the offset and the item read together.
 */
#include "filing_engine/declarants/causale_contratto.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_RECORD = 2048;
// Used both as the type character in the key and as the table number passed to the read.
constexpr int TIPO_ACCORDO = '3';
constexpr int CODICE_TABELLA_CAUSALI = 32;

namespace tc = pds::tabco;

// The slot of the agreement's pay-item codes (`TC_CAUSALI_INTEGRAZIONE`) of each personalisation,
// and the one of a part-time worker.
struct PosizioneCausale {
    const char* personalizzazione;
    int slot;
    int slotPartTime;
};

// Two codes may share a slot, as HHLMAL and GGLMAL do with 9. Part-time differs only for ITMLDT (7
// becomes 12) and ITMTDT (8 becomes 11).
constexpr PosizioneCausale POSIZIONI[] = {
    {"INMLRP", 0, 0}, {"INRCRP", 1, 1},   {"INAOMT", 2, 2},   {"INFAMT", 3, 3},  {"INMLSP", 4, 4},
    {"INRCSP", 5, 5}, {"INTREM", 6, 6},   {"ITMLDT", 7, 12},  {"ITMTDT", 8, 11}, {"HHLMAL", 9, 9},
    {"GGLMAL", 9, 9}, {"MALDEH", 10, 10}, {"MALDEG", 10, 10},
};

// The slot of the personalisation's pay-item code; -1 for any other personalisation.
int slotCausale(const char* personalizzazione, int partTime) {
    // Exactly six characters are compared, so the caller must pass at least six readable bytes.
    for (const PosizioneCausale& p : POSIZIONI)
        if (std::memcmp(personalizzazione, p.personalizzazione, 6) == 0)
            return partTime != 0 ? p.slotPartTime : p.slot;
    return -1;
}

bool vuoto(const char* campo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (campo[i] != ' ' && campo[i] != '\0') return false;
    return true;
}

}  // namespace

int fnPosizioneCausaleContratto(const char* personalizzazione, int partTime) {
    const int slot = slotCausale(personalizzazione, partTime);
    return slot < 0 ? 0 : tc::TC_CAUSALI_INTEGRAZIONE.offsetDi(slot);
}

int fnLeggiCausaleContratto(const char* personalizzazione, int* codiceVoce, char* definizione,
                            const char* dipendente, int partTime) {
    *codiceVoce = 0;
    // The agreement code is the master's INPS indemnity table, copied into the key as stored.
    const pds::Campo& tabella = pds::dip::DIP_TABELLA_INDENNITA;
    // A field of spaces, zero bytes or both counts as no agreement.
    if (vuoto(pds::posto(dipendente, tabella), tabella.lunghezza)) return 0;
    std::vector<char> accordo(tc::tracciato.lunghezza, ' ');
    *pds::posto(accordo.data(), tc::TC_TIPO) = TIPO_ACCORDO;
    std::memcpy(pds::posto(accordo.data(), tc::TC_CONTRATTO), pds::posto(dipendente, tabella),
                tc::TC_CONTRATTO.lunghezza);
    *pds::posto(accordo.data(), tc::TC_LIVELLO) = 'I';
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, TIPO_ACCORDO, "/usr/pag/base/tabco",
                                            accordo.data(), 1) != 1)
        return 0;
    const int slot = slotCausale(personalizzazione, partTime);
    if (slot < 0) return 0;
    *codiceVoce = pds::intero(accordo.data(), tc::TC_CAUSALI_INTEGRAZIONE, slot);
    // From here on a result of 0 can leave a non-zero code in codiceVoce, for example when the
    // item's definition is not found.
    if (*codiceVoce < 1) return 0;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(*codiceVoce, 0, CODICE_TABELLA_CAUSALI,
                                            "/usr/pag/base/causa", causa.data(), 1) != 1)
        return 0;
    // The caller's buffer is written only on success; on every 0 it keeps its former content.
    std::memcpy(definizione, causa.data(), LUNGHEZZA_RECORD);
    return 1;
}

}  // namespace kal::filing
