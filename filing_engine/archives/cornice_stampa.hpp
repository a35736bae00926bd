#pragma once
// The frame of the declaration prints: the print job fills a print-parameter record and the frame
// walks the companies of the job's selection, sets each one up (folder, company record, currency)
// and hands it to the company routine of the print, which sends its records back to the desk
// through the record's callbacks. The printer is initialised before the first company only.

#include <cstdint>
#include <functional>

namespace kal::filing {

// The print-parameter record (5,676 bytes, the caller's): its fields are those of the catalogue's
// print-parameter layout, and its options record begins with the run's parameter record.
constexpr int LUNGHEZZA_STAMPA_PARAMETRI = 5676;

// The callbacks of the print record: the frame calls slots 2, 3 and 6, the company routines all
// but slot 5.
constexpr int SLOT_AREE_PENDENTI = 0;
constexpr int SLOT_SEZIONE = 1;
constexpr int SLOT_PARTE_PAGINA = 2;
constexpr int SLOT_AVANZA_STAMPA = 3;
constexpr int SLOT_IMPOSTA_RECORD = 4;
constexpr int SLOT_INIZIALIZZA_STAMPANTE = 6;

// The part of the text area that slot 4 copies into a report record.
constexpr int LUNGHEZZA_RECORD_STAMPA = 1024;

// A callback of the print record, which the host desk registers there for the engine to call back
// (the page heads and parts the desk prints): its slot holds the handle
// (kal::core::registraHandle) of a variable of this type. It receives the address of a variable
// holding the record's address and one argument (the page part for slot 2, 0 otherwise).
using CallbackStampa = int32_t (*)(char** stampa, int32_t argomento);

// The callback of slot 4: copies `lunghezza` bytes of `dati` into the report record of the
// record type, or clears that record when `dati` is null.
using CallbackRecordStampa = int32_t (*)(char** stampa, const char* dati, int32_t tipo,
                                         int32_t lunghezza);

// Calls the callback of the slot; 0 when the slot holds no callback.
int fnChiamaCallbackStampa(char* stampa, int slot, int argomento);

// Hands the text area (`lunghezza` bytes, 1,024 unless a print's record is longer) to the report
// record of `tipo` through slot 4, or clears that record when `svuota` is set; 0 when the slot
// holds no callback.
int fnImpostaRecordStampa(char* stampa, int tipo, bool svuota = false,
                          int lunghezza = LUNGHEZZA_RECORD_STAMPA);

// Where a print finds its companies: the payroll area whose company folder must exist, the area
// and archive of the company record, and the year of the currency (0: the job's year).
struct RequisitiStampa {
    const char* areaCartella;
    const char* areaAzienda;
    const char* archivioAzienda;
    int annoValuta = 0;
};

// One company as the company routine of a print receives it.
struct AziendaInStampa {
    int azienda;
    const char* record;  // the company record
    int gestioneEuro;    // currency flag of the company: 1 euro, 0 lire
};

using RoutineStampaAzienda = std::function<int(char* stampa, const AziendaInStampa& azienda)>;

// How a print uses the company routine's results.
enum class UsoRisultati {
    Somma,            // summed over the companies
    FermaSeNegativo,  // a negative result ends the loop
};

// Sets the progress label to " " and, unless the count is below 1, runs the routine for each
// selected company that has its folder and company record, writing the company into the options'
// company field and calling slot 6 before the routine when the company is the first of the list.
// The sum of the results (Somma), or the last result (FermaSeNegativo); 0 when no company ran.
int fnCicloStampaAziende(char* stampa, const RequisitiStampa& requisiti,
                         const RoutineStampaAzienda& routine, UsoRisultati uso);

// The closing part of the company reconciliation prints: with a non-zero sum, print kind "3" and
// no "S" in the options' closing flag, slot 2 with part 1 and then slot 3.
void sbChiusuraStampaQuadratura(char* stampa, int somma);

}  // namespace kal::filing
