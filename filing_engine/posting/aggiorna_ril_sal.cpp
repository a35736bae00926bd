/*
 * Builds an item from the run's parameters, a code and an amount, completes it from the DM10
 * tables and hands it to fnAggiornaTeleRil, which updates the reconciliation record. The
 * suspension and zero-amount tests come first, so neither case reads a table.
 */
#include "filing_engine/posting/aggiorna_ril_sal.hpp"

#include <cstring>

#include "filing_engine/posting/aggiorna_tele_ril.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

int fnAggiornaRilSalEx(const char* parametri, const char* codice, const char* importo,
                       const char* importoAggiuntivo, const char* mtele) {
    if (PostingSospeso) return PostingSospeso;
    if (core::Dec::carica(importo, 7).zero()) return 0;
    VoceDM10 voce;
    std::memset(voce.RecordCodice, ' ', sizeof voce.RecordCodice);
    std::memset(voce.RecordArchivio, ' ', sizeof voce.RecordArchivio);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    if (std::memcmp(codice, "11  ", 4) == 0) {
        // Bounded by the field, so a longer text is cut.
        const std::size_t n = strnlen(codice + 5, sizeof voce.Testo);
        std::memcpy(voce.Testo, codice + 5, n);
    }
    std::memcpy(voce.Codice, codice, 4);
    // The lookup supplies the table record from which fnAggiornaTeleRil later takes side, section
    // and flag, so it has to precede that call.
    if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 0) return 0;
    std::memcpy(voce.Importo, importo, 7);
    if (importoAggiuntivo != nullptr) std::memcpy(voce.ImportoAggiuntivo, importoAggiuntivo, 7);
    return fnAggiornaTeleRil(&voce);
}

int fnAggiornaRilSal(const char* parametri, const char* codice, const char* importo,
                     const char* mtele) {
    return fnAggiornaRilSalEx(parametri, codice, importo, nullptr, mtele);
}

}  // namespace kal::filing
