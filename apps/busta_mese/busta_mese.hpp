#pragma once
// One new payslip of an installation computed through the payslip engine's exported operation,
// as a payroll program asks for it, with a host of its own that answers the engine's requests.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/core/decimale.hpp"

namespace kal::app {

struct RichiestaBusta {
    int ditta = 0;
    int dipendente = 0;
    int anno = 0;
    int mese = 0;
    // The operation kind: "IMM" a payslip not stored yet; "DIP", "DIP1", "DIP3" the stored
    // payslip of the month computed again from the current master data; "DIP2" the same, saved;
    // "BIM" the stored payslip processed again from the archive over its stored pay items and
    // companions (the engine takes it out of the archive while it works on it, so the front
    // always saves it).
    const char* operazione = "IMM";
    // A payslip computed to its end is then saved (registered with its companions).
    bool salva = false;
    // The end of the employment as the header of a termination payslip takes it: the last day
    // of the employment and the letter of its kind ('2' a resignation); none when 0.
    int32_t cessazione = 0;
    char tipoFineRapporto = ' ';
};

// What a caller hands the engine for one operation: its grid of 40 free rows (each with period
// flag 'N') and its host callback, each reached through its handle (released when the host goes),
// the environment record that holds the grid's handle, and the designated pointer (in web mode the
// engine takes it as the grid itself, otherwise as the environment record).
struct OspiteBusta {
    // Web mode as the environment says (KALWEBMODE).
    explicit OspiteBusta(payslip::BustaHostCallback rispondi);
    OspiteBusta(payslip::BustaHostCallback rispondi, bool modoWeb);
    ~OspiteBusta();
    OspiteBusta(const OspiteBusta&) = delete;
    OspiteBusta& operator=(const OspiteBusta&) = delete;

    std::unique_ptr<payslip::TabellaRigheCausali> righe;
    std::vector<char> ambiente;
    payslip::BustaHostCallback callback = nullptr;
    uint32_t handleRighe = 0;
    uint32_t handleCallback = 0;
    void* puntatoreAmbiente = nullptr;
};

// What a host action of the engine needs, as this front names it when it cannot carry the action
// out (it has none of the payroll program's windows, statement programs or attendance sheets);
// nullptr for the actions it carries out: the further payslip of the month (0), the question on
// a base payslip under the day-count option (1), the master data aligned in the payslip (4), the
// building workers' fund data as shown (5), the family members as counted (9), the proposed
// deduction days (24) and the payslip the batch registered (36).
const char* azioneNonDisponibile(int32_t azione);

// What the engine asks with a host action, in the consultant's words: the window or the choice it
// would open, as azioneNonDisponibile names it, or the question this front answers.
const char* richiestaDelMotore(int32_t azione);

// Prints the line that says what the engine asked with the action and what the front answered:
// "Richiesta del motore: azione 5, la finestra dei dati della Cassa Edile: confermati i dati
// proposti".
void stampaRichiestaDelMotore(std::FILE* uscita, int32_t azione, const char* risposta);

// The answer to an action this front cannot carry out: says on `uscita` which action, what it
// needed and for which payslip of the host record, and gives the engine the answer it takes for
// an action not done, with which it stops the payslip before registering anything of it.
int32_t rifiutaAzione(const char* record, int32_t azione, std::FILE* uscita);

// The mode-0 host record (host::DIMENSIONE bytes) of the request's new payslip as a payroll
// program sends it: the company, the euro currency, the callback's handle, the payslip, other-data
// and new-adjustment slots cleared by their layouts, the base payslip number 0 of the employee and
// month paid on the month's last day, and the request's operation kind.
std::vector<char> richiestaNuovaBusta(const RichiestaBusta& richiesta, uint32_t handleCallback);

// Computes the base payslip number 0 of the request (amounts in euro, paid on the last day of the
// month) with the request's operation kind and prints to `uscita` the engine's messages, the host's
// requests, the outcome, the used pay-item rows and the figures the payslip holds. The engine's
// answer: 0 computed, non-zero when the payslip was refused or could not be completed (the messages
// say where it stopped). Only the kind "DIP2" registers the payslip, or the save the request
// asks for (a payslip computed to its end; non-zero when the save did not register it).
int calcolaBustaMese(const RichiestaBusta& richiesta, std::FILE* uscita);

// Fills a mode-1 host record (host::DIMENSIONE bytes, cleared by the caller) with the company,
// the euro currency and the month's stored base payslip number 0 of the request's employee with
// its other data, new-adjustment data, RBuste, SBuste and building-fund records, read from the
// current company folder. False when the payslip is not stored.
bool caricaBustaMemorizzataMese(const RichiestaBusta& richiesta, char* record);

// The month's stored base payslip number 0: "RIAPRI" opens it for a variation through the
// engine and prints its rows and figures, "ANNULLA" undoes its variation from the HOME folder's
// copies, "CANCELLA" opens it for a variation and deletes it with everything that hangs on it.
// Prints the engine's messages and the outcome; 0 done, 1 not.
int operaSuBustaMese(const RichiestaBusta& richiesta, const char* azione, std::FILE* uscita);

// A consultant's correction of one pay item of the month's stored payslip: "INSERISCI" adds the
// item on the first free row of the grid, "MODIFICA" changes the quantity of the item's row,
// "ELIMINA" removes the item's row.
struct CorrezioneCausale {
    const char* azione = nullptr;
    int causale = 0;
    core::Dec quantita;
};

// The month's stored base payslip number 0 opened for a variation as the payroll program opens
// it, the correction made through the engine's own pay-item operations (the code typed checked
// first, as the grid checks it), the payslip computed again by those operations and saved. Prints
// the engine's messages, the payslip before and after and the outcome. 0 the payslip corrected
// and registered; 1 refused (the engine's message says why) or not registered, and then nothing
// of it is to be kept.
int correggiCausaleBustaMese(const RichiestaBusta& richiesta, const CorrezioneCausale& correzione,
                             std::FILE* uscita);

// The employees of the company with a stored base payslip number 0 of the month, in key order;
// empty when the company's payslip archive cannot be opened or read, and then `errore`, when
// given, gets the record manager's error (0 when the archive was read).
std::vector<int> dipendentiConBustaMese(int ditta, int anno, int mese, int* errore = nullptr);

// The month's batch immission of the company: every stored base payslip number 0 of the month
// processed again by the engine ("BIM") and saved, one employee after the other, each printed as
// `calcolaBustaMese` prints it, then the count of payslips registered and not. The number of
// payslips not registered (0 all done); -1, with the archive and its error printed and nothing
// done, when the company's payslip archive cannot be opened or read.
int immettiMeseAzienda(const RichiestaBusta& richiesta, std::FILE* uscita);

}  // namespace kal::app
