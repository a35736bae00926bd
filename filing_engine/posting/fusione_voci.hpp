#pragma once
// How a posting is merged into its declaration record: one rule per section, with the field
// where the record keeps the code, the text key it matches on, the fields the posting writes or
// adds, and the worker's section indicator it sets.

#include <array>
#include <span>

#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::filing {

// What a merge step takes from the posting.
enum class DatoVoce {
    Importo,
    Imponibile,
    ImportoAggiuntivo,
    Giorni,
    OreCentesimi,  // Ore x 100
    NumeroLavoratori,
    ImportoRiferimentoCentesimi,  // ImportoRiferimento x 100
    ImportoRiferimentoUnita,      // ImportoRiferimento as it stands
    Conteggio,
    Qualificatore,
    Testo,              // as many characters as the step's width
    ValoreRiferimento,  // 4 bytes, copied unchanged
    Riferimento,        // 16 characters
    Codice,             // 4 characters
    Valore1,
    Valore2,
};

enum class OperazioneFusione { Nessuna, Somma, Assegna };
enum class FormaCampo { Decimale, Intero, Caratteri };

// A step writes or adds one field of the record (the occurrence `ripetizione` of a repeated one),
// with the field's own width.
struct PassoFusione {
    OperazioneFusione operazione = OperazioneFusione::Nessuna;
    const pds::Campo* campo = nullptr;
    DatoVoce dato = DatoVoce::Importo;
    FormaCampo forma = FormaCampo::Decimale;
    int ripetizione = 0;
};

// The merges that are more than a list of steps.
enum class FusioneSpeciale {
    Nessuna,
    PeriodoPrecedente,  // section 12: reference period, cause and position of the earlier period
    Slot125,            // section 125: five dated tele_p entries
    Slot143,            // six tele_p slots
    GruppoD,            // section 129: the item's group code
    GruppoH,            // sections 137, 138: the item's group code
    Incentivo,          // sections 140, 10140: the incentive code, the amount split by sign
    Temporaneo,         // sections 10124, 10140: the temporary fields
    Valori9003,         // section 9003: the two integers
};

struct RegolaSezione {
    int sezione = 0;
    const pds::Campo* codice = nullptr;  // where the record keeps the code; null none
    const pds::Campo* testo = nullptr;   // text key matched with Testo; null none
    int indicatore = -1;                 // position of IndicatoriSezioniLavoratore; -1 none
    std::array<PassoFusione, 7> passi{};
    FusioneSpeciale speciale = FusioneSpeciale::Nessuna;
    FusioneSpeciale speciale2 = FusioneSpeciale::Nessuna;
};

// The rule of a section in a pass (section 201 has one per pass); null for a section without one.
const RegolaSezione* regolaSezione(int sezione, int passo);

// Every rule, for the tests of the table.
std::span<const RegolaSezione> regoleSezioni();

// Merges the posting into RecordArchivio: leaves out what the code record says the item does
// not carry, applies the section's rule and sets its indicator. Only RecordArchivio changes: the
// quantities and amounts of the posting are left as the caller set them, so that a posting can
// be re-used. 1 merged; 0 when the record had no room for the item (nothing was added).
int sbSommaVoceInRecord(VoceDM10* voce);

// Section 143: six slots of the tele_p record, each a 2-character code with its base, a mark and
// an amount. 1 when added, 0 when every slot holds another item (nothing is added).
int sbAccumulaVoceTeleP143(const VoceDM10* voce, char* record);

// Section 140: the 3-character incentive code of the worker.
void sbCodiceQualificaIncentivo(const VoceDM10* voce, char* destinazione);

}  // namespace kal::filing
