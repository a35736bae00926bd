#pragma once
// A sickness that goes on from one month into the next can move into another band of the
// contract's waiting-day scale: the amounts the month before paid for its waiting days are then
// carried into the payslip's STRCAR item.

#include <cstdint>

#include "platform/core/decimale.hpp"

#include <vector>

namespace kal::payslip {

struct CalcoloBustaContext;

// What one check of a continued event found.
struct DatiStrEvento {
    int stato = 0;  // 0 nothing to do, 1 the band changed, 2 the threshold was crossed
    int giorniPrima = 0;
    int giorniTotali = 0;
    int32_t inizio = 0;
    int32_t fine = 0;
    core::Dec importi[3];  // STRCAR, STRIND, STRINT
    core::Dec totali[3];   // the days or hours behind each amount
    core::Dec percentualeFascia;
    core::Dec percentualePagata;
    int ditta = 0;
};

void sbAzzeraDatiStr(DatiStrEvento* dati);

// The band of the waiting-day scale of the indemnity record (kind '3') that `giorni` fall in:
// 1, 2 or 3 for the first day limit they do not exceed, with that band's percentage into
// `percentuale`; 0 above the third limit.
int fnFasciaImportoContratto(int giorni, core::Dec* percentuale, const char* contratto);

// The value of `quantita` at the columns of item `indice` of the pay-item record: at its unit
// value (reduced to its percentage when one is set), else at its amount per unit of quantity.
void sbValoreQuantitaCausale(core::Dec quantita, const char* causali, int indice,
                             core::Dec* valore);

// The band test of the waiting days of an event from `inizio` to `fine` that the payslip
// month's summary continues under the same code: the state, days and percentage into `dati`.
// 0 when the indemnity record or the continuation is missing.
int fnFasciaEventoCarenza(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine,
                          const char* riepilogo, int codice, const char* evento,
                          DatiStrEvento* dati);

// The day band of the carry-over rules of the indemnity record: 1 up to the first limit, 2 within
// the second band's range, 3 outside it and above the third band's floor, else 0.
int fnFasciaGiorniContratto(int giorni, const char* contratto);

// 1 when the employee is paid by the hour on monthly hours of his own (a type-I part-timer), or is
// an hourly worker of class '3' without monthly hours; else 0.
int fnOreMensiliTipoI(const char* anagrafica, const char* qualifica);

// The sickness statement ('M' or 'N' of "buste") of the payslip with exactly these dates into
// `prospetto` (2,048 bytes): 1 found, else 0.
int fnCertificatoMalattiaBusta(const char* busta, int32_t inizio, int32_t fine, char* prospetto);

// The days of the statements linked to a short statement: mode 'N' those of the same certificate
// and the relapses that follow it in its month; mode 'R' the waiting days of the month before's
// payslips and the sickness statements of that month that ended within 30 days of its start.
int fnGiorniCertificatiCollegati(const char* prospetto, char modo);

// The band test of a sickness of the month before (from `inizio`, paid to `fineVecchia`) that
// the payslip month's summary continues under the same code. 0 when the indemnity record or the
// continuation is missing.
int fnFasciaEventoContinuato(CalcoloBustaContext* ctx, int32_t inizio, int32_t fineVecchia,
                             int codice, const char* evento, DatiStrEvento* dati);

// The definition of item `codice` of "/usr/pag/base/causa"; false when it cannot be read.
bool leggiDefinizione(int codice, std::vector<char>& definizione);
// The days (end - start + 1) of the payslip's waiting-day items MCAREN and CARRIM.
int giorniCarenzaBusta(const char* causali);

}  // namespace kal::payslip
