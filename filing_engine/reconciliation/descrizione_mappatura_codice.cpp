/*
 * Turns an item code into the text shown for its declaration section. The two pay-data
 * pseudo-codes are answered from fixed texts; other codes go from the DM10 table record to its
 * section number and from there to the mapping's description. For a short list of codes the table
 * record's own short text then replaces that description. The output is a blank-padded field
 * without a terminator.
 */
#include "filing_engine/reconciliation/descrizione_mappatura_codice.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mapdm.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_CODICE = 4;

// The codes whose own short description names their section better than the mapping.
constexpr std::string_view codiciConDescrizioneBreve[] = {"S119", "S121", "S122", "S123",
                                                          "S124", "S125", "S126"};

// Copies no more than the shorter of the two lengths, so a long text is cut at the window's width;
// what lies beyond a short text keeps the blanks already there.
void copia(char* uscita, int lunghezza, const char* testo, int lunghezzaTesto) {
    std::memcpy(uscita, testo, static_cast<std::size_t>(std::min(lunghezza, lunghezzaTesto)));
}

}  // namespace

void sbSezioneUniEmens_DescrizioneMappaturaDaCodiceDM10(const char* codice, char* uscita,
                                                        int lunghezza) {
    if (uscita == nullptr || lunghezza <= 0) return;
    // Blanking comes before the checks on the code, so every later early return leaves a blank
    // field and not the caller's old text.
    std::memset(uscita, ' ', static_cast<std::size_t>(lunghezza));
    if (codice == nullptr || codice[0] == '\0') return;
    // Comparisons and lookups work on four characters, so a shorter code is padded: "10" becomes
    // "10  " and meets the pseudo-code test below.
    char chiave[LUNGHEZZA_CODICE + 1] = {' ', ' ', ' ', ' ', '\0'};
    std::memcpy(chiave, codice, std::min<std::size_t>(std::strlen(codice), LUNGHEZZA_CODICE));
    if (std::memcmp(chiave, "    ", LUNGHEZZA_CODICE) == 0) return;
    if (std::memcmp(chiave, "10  ", LUNGHEZZA_CODICE) == 0) {
        static constexpr char testo[] = "Contributo - Dati retributivi";
        copia(uscita, lunghezza, testo, sizeof testo - 1);
        return;
    }
    if (std::memcmp(chiave, "11  ", LUNGHEZZA_CODICE) == 0) {
        static constexpr char testo[] = "Variazioni retributive - Dati retributivi";
        copia(uscita, lunghezza, testo, sizeof testo - 1);
        return;
    }
    // A code missing from the tables leaves the description blank, without a message.
    if (fnEsisteCodiceDM10(chiave, 0) != 1) return;
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    std::memcpy(voce.Codice, chiave, LUNGHEZZA_CODICE);
    std::vector<char> recordCodice(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    if (fnLeggiTabellaCodiceDM10(&voce, recordCodice.data()) != 1) return;

    // The reader fills the archive's whole record: room for the longest catalogued record.
    std::vector<char> mappatura(pds::MAX_LUNGHEZZA_RECORD, ' ');
    if (fnLeggiMappaturaDM(pds::intero(recordCodice.data(), pds::codm10::CDM_SEZIONE),
                           mappatura.data()) == 0)
        copia(uscita, lunghezza, pds::posto(mappatura.data(), pds::mapdm::MD_DESCRIZIONE),
              pds::mapdm::MD_DESCRIZIONE.lunghezza);

    for (std::string_view c : codiciConDescrizioneBreve)
        if (c == std::string_view(chiave, LUNGHEZZA_CODICE)) {
            // Blanked again because the mapping's description may be longer than the short one,
            // and its tail would otherwise show behind it.
            std::memset(uscita, ' ', static_cast<std::size_t>(lunghezza));
            copia(uscita, lunghezza, pds::posto(recordCodice.data(), pds::codm10::CDM_CHIAVE2),
                  pds::codm10::CDM_CHIAVE2.lunghezza);
        }
}

}  // namespace kal::filing
