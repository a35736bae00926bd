#pragma once
// The bridge between a print job, its report engine and the print entry points of the declaration
// engine: the job opens its format here, fills the one print-parameter record of the process with
// the seven print callbacks and its run data, and calls the engine's entry point, which walks the
// companies and calls the callbacks back; each callback drives the report engine the job handed
// over. The job then ends the report here.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "filing_engine/archives/cornice_stampa.hpp"

namespace kal::ui {
class AreaStampa;
class DialogoStampante;
class MotoreStampa;
}  // namespace kal::ui

namespace kal::desk {

// The print-parameter record as the engine reads it (5,676 bytes).
using RecordStampaParametri = std::array<char, filing::LUNGHEZZA_STAMPA_PARAMETRI>;

// The process's print-parameter record, refilled by every print.
RecordStampaParametri& StampaParametri();
// Zeroes it: each print starts from a record holding nothing of the previous print's (its
// worker list, its counts).
void sbAzzeraStampaParametri();
// Writes the handles of the seven callbacks, in slot order, into the record.
void sbImpostaCallbackStampa(char* stampa);

// Holds the job's report engine; null releases the one held.
void sbImpostaMotoreStampa(std::shared_ptr<ui::MotoreStampa> motore);
ui::MotoreStampa* fnMotoreStampaTenuto();

// Chooses the printer (in an unattended run from `sezione` of "opk_stampanti.ini" in the data
// root, else through the dialog), opens the format and starts printing. False after its message
// (none when the user cancelled the dialog).
bool fnApriFormatoStampa(ui::DialogoStampante& dialogo, const std::string& percorsoFormato,
                         uint32_t finestra, bool opk, std::string_view sezione);
// Ends the document and closes the report of the held engine; tells where a PDF file was
// written. Always false (callers do not use it).
bool fnChiudiStampa();

// The record file of a record type of the engine's prints; empty for any other type.
std::string fnFileRecordPerTipo(int tipo);
bool fnAreaHaCampi(const ui::AreaStampa& area);
// The height kept free at the page foot while sections are printed: the page parts' and the foot
// areas' heights.
int32_t fnAltezzaRiservata(ui::MotoreStampa& motore);
// Whether a block of the areas named, started where the page stands, would go past the page's
// foot (its foot areas' height kept free); never on an empty page, so that a block taller than a
// page still prints. An exact fit stays.
bool fnBloccoOltrePagina(ui::MotoreStampa& motore, std::initializer_list<const char*> aree);

// The seven callbacks, in slot order.
int32_t fnStampaAreePendenti(char** stampa, int32_t);
int32_t fnStampaSezionePerTipo(char** stampa, int32_t tipo);
int32_t fnStampaPartePagina(char** stampa, int32_t numero);
int32_t fnAvanzaStampa(char** stampa, int32_t);
int32_t fnImpostaRecordStampa(char** stampa, const char* dati, int32_t tipo, int32_t lunghezza);
int32_t fnTerminaStampaCallback(char** stampa, int32_t);
int32_t fnInizializzaStampante(char** stampa, int32_t);

}  // namespace kal::desk
