#pragma once
// The pay elements of an agricultural worker's month ("/usr/lav/%04d/exdmag"): one row per element
// type and classification of the worker's "MC" record, built from the payslip, the employee
// master and the supplementary record; equal elements of one worker record merge into one row.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The element row is handled in a buffer of this size.
constexpr int LUNGHEZZA_ELEMENTO_DMAG = 2048;

// Labour types of an element (DMAGR_TIPO_LAVORO of the row).
constexpr char LAVORO_OTD = '1';
constexpr char LAVORO_OTI = '2';

// Starts an element from the worker's "MC" record `mtele`: key, element number 1, labour type,
// "N" in the resignation flag and the first employee-master flag, then the dates of
// `sbDateElementoDmag`.
void sbPreparaElementoDmag(const char* mtele, char* elemento, char tipoLavoro,
                           const char* parametri, const char* dipendente, const char* busta);

// Hiring date, termination date and resignation flag of the element from the payslip; a
// hiring date after the termination gives way to the employee master's own date of the
// relationship (DIP_DATA_INIZIO_RAPPORTO).
void sbDateElementoDmag(char* elemento, const char* busta, const char* dipendente);

// "N" in every flag of the element that the builder copies for each type.
void sbInizializzaFlagElementoDmag(char* elemento);

// Clears the two per-worker message flags (tariff zone, lost/theoretical pay): the builder calls
// it when it starts a worker.
void sbAzzeraMessaggiLavoratoreDmag();
// The flag that stops the lost/theoretical-pay message from repeating for the worker.
int* fnFlagMessaggioRetribuzioneDmag();

// Builds the element of type `tipo` from the amounts of the payslip and writes it (merged into an
// equal element of the worker record when there is one). `ore` is the third quantity, or null;
// `eventoFigurativo` the 20-byte figurative-event cell, or null; `datiS` the payslip's S-archive
// record, or null. Nothing is written when the payslip's other data cannot be read.
void sbScriviElementoRetributivoDmag(
    char* elemento, char partTimeBusta, char partTimeElemento, char tipo, core::Dec paga,
    core::Dec giorni, const core::Dec* ore, core::Dec ulteriore, core::Dec ulterioriGiorni,
    const char* parametri, const char* busta, const char* dipendente, const char* supplementare,
    const char* azienda, int flagImporti, const char* eventoFigurativo, const char* datiS);

// The number of the element within its worker record: the number of the equal row already in
// "exdmag" (copied into `elemento`, *unito set to 1), else one more than the last one, 1 for the
// first row or when the archive cannot be opened.
int fnNumeroElementoDmag(const char* parametri, const char* azienda, char* elemento,
                         const char* busta, int* unito);

// Routes the amounts of the element into days, hours and pay.
void sbAccumulaImportiElementoDmag(char* elemento, const char* busta, char partTimeBusta,
                                   char partTimeElemento, char tipo, core::Dec paga,
                                   core::Dec giorni, const core::Dec* ore, core::Dec ulteriore,
                                   core::Dec ulterioriGiorni, const char* dipendente,
                                   const char* azienda, int unito, int flagImporti,
                                   const char* datiS, const char* parametri);

// Writes the row into the company's "exdmag": added, or rewritten when its key exists. A failed
// open is shown and the row is lost.
void sbScriviRigaExDmag(const char* parametri, const char* azienda, const char* elemento);

// The ISTAT code (ALICODISTAT of "/usr/base/alici1") of a municipality; 1 found, 0 when
// the archive or the code is missing (the output is left as it was).
int fnLeggiCodiceIstatComune(const char* comune, char* istat);

// Truncates the 7-byte decimal `importo` to its whole part, toward zero.
void sbParteInteraDecimale(char* importo);

// The first month of a quarter (3 x quarter - 2), 0 for a quarter of 0 or less.
int fnPrimoMeseTrimestre(int trimestre);
// 1 when the run's period is at or after the first month of the quarter of `anno`.
int fnPeriodoDaTrimestre(const char* parametri, int anno, int trimestre);
// fnPeriodoDaTrimestre with the quarter after.
int fnPeriodoDopoTrimestre(const char* parametri, int anno, int trimestre);

// True when the supplementary flag DA_RECUPERO_FONDO is "S" and the payslip's month is not after
// its end (DA_ANNO_FINE_LUGLIO_2013, DA_MESE_FINE_LUGLIO_2013; zero means no end).
bool fnIsFlagSupplementareInVigore(const char* busta, const char* supplementare);

}  // namespace kal::filing
