#pragma once
// The accounting service library the archive classes call by name: the routines that keep the
// customers' and suppliers' accounts and master data in step. The library is outside this system:
// a program that has one installs its routines here; a routine that is not installed is a missing
// entry point, which the caller reports as a failure of its own.

#include <cstdint>
#include <functional>
#include <string>

#include "archive_objects/base/errore.hpp"

namespace kal::archivi {

struct ServiziContabili {
    // Aligns the variations archive open at `fdVariazioni` with a master record of 2,048
    // characters (the routine may change it); -1 on failure with its message in `messaggio`
    // (512 characters), any other value its outcome.
    std::function<int32_t(int32_t azienda, char* recordAnagrafica, int32_t fdVariazioni,
                          char* messaggio)>
        WfnAllineaDatiVariazioni;

    // Keeping the master data in step with the accounts just written (the accounts' entry
    // points) and the accounts with the master data just written ("_CFAna_Ape"). Every
    // `messaggio` is a 512-character buffer; a negative answer is a failure described there.
    using Init = std::function<int32_t(int32_t azienda, int32_t codiceOperativo, int32_t uno,
                                       char* messaggio)>;
    using Apri = std::function<int32_t(int32_t azienda, int32_t uno, char* messaggio)>;
    using Sincronizza =
        std::function<int32_t(int32_t azienda, int32_t codice, int32_t tipo, int32_t forza,
                              int32_t uno, int32_t codiceOperativo, char* messaggio)>;
    using Cancella = std::function<int32_t(int32_t azienda, int32_t codice, int32_t tipo,
                                           int32_t uno, int32_t codiceOperativo, char* messaggio)>;
    Init WfnInitSyncCF, WfnInitSync_CFAna_Ape;
    Apri WfnOpenArcSyncCF, WfnOpenArcSync_CFAna_Ape;
    Sincronizza WfnSyncAnagraficaCF, WfnSyncAnagrafica_CFAna_Ape;
    Cancella WfnDeleteSyncAnagraficaCF;
    std::function<void()> WCloseArcSyncCF, WCloseArcSync_CFAna_Ape;
    std::function<void(int16_t fd)> WSetFDSyncCF_Ape_R;

    // The deviations between periods written into a record of 2,048 characters from its three
    // closing balances, at the positions given (closing balances 1, 2, 3, then the deviations
    // 1-2 amount and percentage, 2-3 amount and percentage).
    std::function<void(char* record, int32_t saldo1, int32_t saldo2, int32_t saldo3,
                       int32_t scostamento12, int32_t percentuale12, int32_t scostamento23,
                       int32_t percentuale23)>
        WsbCntCalcolaScostamentoPeriodiCliFor;
};

// The message buffer of a call to the services.
inline constexpr std::size_t LUNGHEZZA_MESSAGGIO_SERVIZI = 512;

// Calls an entry point with a fresh message buffer: a negative answer is recorded in the
// collector as a failure numbered 1001 with the buffer's text and `codice`; a missing entry
// point raises ErroreArchivio.
template <class Funzione, class... Argomenti>
int32_t chiamaServizio(const Funzione& f, const char* nome, cError& errore,
                       const std::string& membro, uint32_t codice, Argomenti... argomenti);

// Installs the process-wide routines (empty members: not installed).
void impostaServiziContabili(ServiziContabili servizi);
const ServiziContabili& serviziContabili();

template <class Funzione, class... Argomenti>
int32_t chiamaServizio(const Funzione& f, const char* nome, cError& errore,
                       const std::string& membro, uint32_t codice, Argomenti... argomenti) {
    if (!f)
        throw ErroreArchivio(ERR_ARCHIVIO, std::string("la libreria dei servizi contabili (") +
                                               nome + ") non e' installata");
    std::string messaggio(LUNGHEZZA_MESSAGGIO_SERVIZI, ' ');
    const int32_t risposta = f(argomenti..., messaggio.data());
    if (risposta < 0) errore.AddIsamError(membro, 1001, messaggio, "", "", codice);
    return risposta;
}

}  // namespace kal::archivi
