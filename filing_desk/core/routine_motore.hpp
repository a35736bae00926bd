#pragma once
// The routines of the declaration engine that the monthly declaration job calls, gathered in one
// table. In the program the table is bound by name to the engine library, loaded on first use; a
// name the library does not export yet stays null, and the step that would call it is left out
// (a missing computation routine makes every month of a run a failure).
// Tests install a table of their own to watch the calls.

#include <cstdint>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/run/risultato_con_messaggi.hpp"

namespace kal::desk {

struct RoutineMotore {
    // Brings the senders' archive to the current index layout; 0 done.
    int32_t (*fnADE_AdeguaArchivioCedW32)() = nullptr;
    // 1 when the company already has an EMENS declaration in the month, 0 when not, -1 when the
    // archive cannot be read.
    int32_t (*fnEsisteEmensW32)(int32_t anno, int32_t mese, int32_t azienda) = nullptr;
    // Adds the navigation index to the declaration archives of the listed companies.
    int32_t (*fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32)(int32_t numeroDitte,
                                                                  const char* pathLista) = nullptr;
    // Brings the additional-information rows of the listed companies up to date; 0 done.
    int32_t (*fnAdeguaArchivioTele_RVW32)(int32_t numeroDitte, const char* pathLista,
                                          char* parametri, uint32_t finestraProgresso) = nullptr;
    // Computes one month of the declaration for every listed company.
    filing::RisultatoConMessaggi (*fnCalcoloMensilizzazioneW32)(
        char* parametri, int32_t numeroDitte, const char* pathLista, int32_t numeroDitte2,
        const char* pathLista2, uint32_t finestraProgresso, int32_t* contatoreMessaggi,
        filing::CallbackRigaReport callbackRiga, int32_t mascheraModuli) = nullptr;
    // The check, before a computation, that the substitute tax on severance pay was computed in
    // final form for the listed companies: notes the companies still to compute in the engine's
    // log, shows it, and answers 0 when nothing was noted. The engine writes each company into
    // its copy of the parameter record.
    int32_t (*PAG_fnImpostaSostitutivaTFR_DefinitivoW32)(char* parametri, int32_t numeroDitte,
                                                         const char* pathLista) = nullptr;
    // Merges the weeks and event totals of a worker's UniEmens-CIG elements into the record
    // given (changed in place): above 0 when it merged any.
    int32_t (*UniemensCig_fnMergeSettimaneW32)(int32_t azienda, char* elementoCig) = nullptr;
    // Copies `lunghezza` bytes from an address of the engine into the caller's buffer.
    void (*sbAddressToStringW32)(const void* origine, void* destinazione,
                                 int32_t lunghezza) = nullptr;
};

// The declaration engine's library, found beside the desk's own libraries and loaded once; null,
// after its diagnostic, when it cannot be loaded. The desk's tables of engine routines bind
// their names in it.
void* fnLibreriaMotore();

void* fnSimboloLibreriaMotore(void* libreria, const char* nome);

// Binds a routine of the engine library by name; null when the library or the name is missing.
template <class F>
void legaRoutineMotore(void* libreria, F& routine, const char* nome) {
    routine = libreria != nullptr ? reinterpret_cast<F>(fnSimboloLibreriaMotore(libreria, nome))
                                  : nullptr;
}

// The table in force: the one a test installed, else the engine library's.
const RoutineMotore& routineMotore();

// Installs a table (the caller keeps it alive); null puts the engine library's back.
void impostaRoutineMotore(const RoutineMotore* routine);

}  // namespace kal::desk
