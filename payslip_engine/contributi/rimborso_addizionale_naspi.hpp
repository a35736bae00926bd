#pragma once
// The refund of the NASpI additional contribution when a fixed-term relationship becomes
// open-ended: the contributions of the relationship's last months, paid through its payslips and
// declared through the UniEmens M7 items, are given back in the base payslip of the refund month
// that the supplementary master names.

#include <cstdint>

#include "payslip_engine/contesto/log_calcoli.hpp"

namespace kal::payslip {

// The refund into `rimborso` (7-byte decimal) of the payslip of company `ditta`; the
// supplementary master `supplementari` and the dipc data are those the contribution has read.
// The youth-incentive warning is shown once per run through `flagMessaggioGiovani`.
void sbRimborsoContributoAddizionaleNASpI(LogCalcoliBinding binding, char* busta,
                                          const char* anagrafica, const char* supplementari,
                                          const char* dipc, char* rimborso, int bustaMemorizzata,
                                          int* flagMessaggioGiovani, int ditta);

// The two latest starts of the person's relationships: employee codes and dates (day numbers).
struct DateRapporti {
    int32_t dipendenteUltimo = 0;
    int32_t dipendenteSecondo = 0;
    int32_t dataUltima = 0;
    int32_t dataSeconda = 0;
};
void sbAzzeraDateRapporti(DateRapporti* date);
void sbAggiornaDateRapporti(DateRapporti* date, int dipendente, int32_t data);
// Visitor of the earlier-period records: an earlier relationship offers its start. Always 3.
int fnVisitaDipPrecRapporto(char* record, void* dati);

// The start date (`inizio`, 0 when none) and the employee code of the relationship whose
// contributions are refunded.
void fnInizioRapportoDaRimborsare(const char* busta, const char* anagrafica, int ditta,
                                  int32_t* inizio, int* dipendente);
// 1 when the open-ended payslip continues an earlier payslip of the same hiring date.
int fnBustaPrecedenteStessoValore(const char* busta, const char* anagrafica);
// 1 for a payslip of January to July 2013 under the L.92/2012 hiring incentive.
int fnIsIncentivoL92Gennaio_Luglio2013(const char* supplementari, const char* busta);

// The worker's M7 contribution of the month from the UniEmens items, at the highest renewal
// counter of the month, which raises `massimo` (a month whose counter is below it gives zero).
// 1 items found, 0 none (or no declaration of the month), -1 the archive does not open.
int fnContributoAddizionaleUniemensMese(int ditta, const char* anagrafica, int mese, int anno,
                                        int* massimo, char* importo);
// The same amount added to `totale` (when given) and logged.
void sbSommaContributoAddizionaleUniemens(const LogCalcoliBinding* binding, int ditta,
                                          const char* anagrafica, int mese, int anno, int* massimo,
                                          char* totale);
// 1 for the item codes "M7XX" and "M701" to "M799".
int fnIsCausaleM7XX(const char* codice);

// Raises `massimo` to the highest renewal counter of the month's payslips after `busta`.
void fnLeggiMassimoRinnoviMese(const char* busta, int* massimo);
// The refund already given by the month's payslips before `busta`, net of the exempt quotas.
void sbImportoRimborsatoStessoMese(const char* busta, char* totale, LogCalcoliBinding binding);
int fnVisitaBustaRimborsoStessoMese(char* busta, void* dati);
// Adds to `totale` the renewal increments of the month's payslips after `busta`.
void sbSommaIncrementiBusteSuccessive(const char* busta, char* totale, LogCalcoliBinding binding);
int fnVisitaBustaIncremento(char* busta, void* dati);

}  // namespace kal::payslip
