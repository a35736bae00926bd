#pragma once
// The print entry points of the declaration engine that the print and reset jobs call, bound by
// name in the engine library; a name the library does not export stays null, and the job refuses to
// print. Tests install a table of their own.

#include <cstdint>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/run/risultato_con_messaggi.hpp"

namespace kal::desk {

struct RoutineStampa {
    // The company reconciliation print by item code of the companies of the print record.
    void (*sbStampaQuadraturaAziW32)(char* stampa) = nullptr;
    // The same with the detail by pay-item cause.
    void (*sbStampaQuadraturaAziCauW32)(char* stampa) = nullptr;
    // The per-worker reconciliation over a range of months of the companies (of the workers
    // of the worker list, for one company).
    void (*sbStampaQuadraturaDipW32)(char* stampa) = nullptr;
    // The virtual agricultural declaration of the companies' farm workers over a range of months
    // (of one agricultural position, when given).
    int32_t (*sbStampaDmagVirtualeW32)(char* stampa) = nullptr;
    // The CF03 payment detail of the companies' workers (of the worker list, for one company).
    void (*sbStampaDettaglioVersamentoCF03W32)(char* stampa) = nullptr;
    // The building-sector reduction (L207) arrears of the companies, by INPS position.
    void (*sbStampaArretratiRiduzioneEdiliziaL207W32)(char* stampa) = nullptr;
    // The R668 arrears of the companies' workers (of the position of the options, when given).
    void (*sbStampaArretratiR668W32)(char* stampa) = nullptr;
    // The L.190/2014 exemption over a range of months of the companies' workers (of the worker
    // list, for one company): kind 1 worker by worker, kind 2 the state-aid summary.
    void (*sbStampaEsoneroLegge190_2014W32)(char* stampa, int32_t prospetto) = nullptr;
    // The former-ENPALS reconciliation of the companies' entertainment positions: of the archive
    // the options name (by link, 1) or built from the declarations (0).
    void (*ExEnpals_sbStampaQuadraturaW32)(char* stampa, int32_t soloStampa) = nullptr;
    // The virtual DM10 statement of each INPS position of the companies.
    void (*sbStampaDm10Virtuale)(char* stampa) = nullptr;
    // The check of the two-year exemption of April 2017 over the listed companies; its lines go
    // to the numbered report through the callback.
    filing::RisultatoConMessaggi (*fnVerificaEsoneroContributiW32)(
        char* parametri, int32_t numeroDitte, const char* pathListaDitte,
        uint32_t finestraProgresso, int32_t* contatoreMessaggi,
        filing::CallbackRigaReport callbackRiga) = nullptr;
    // Deletes the computed months of the period and kind of the parameters for the listed
    // companies.
    void (*sbAzzeramentoMensilizzazioneW32)(char* parametri, int32_t numeroDitte,
                                            const char* pathListaDitte,
                                            uint32_t finestraProgresso) = nullptr;
};

const RoutineStampa& routineStampa();
// Installs a table (the caller keeps it alive); null puts the engine library's back.
void impostaRoutineStampa(const RoutineStampa* routine);

}  // namespace kal::desk
