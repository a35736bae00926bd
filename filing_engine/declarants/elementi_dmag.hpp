#pragma once
// The pay elements of an agricultural worker's month ("/usr/lav/%04d/exdmag"): one row per element
// type and classification of the worker's "MC" record, built from the payslip, the employee
// master and the supplementary record; equal elements of one worker record merge into one row.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The element row is handled in a buffer of this size.
constexpr int LUNGHEZZA_ELEMENTO_DMAG = 2048;

// Labour types of an element (offset 91).
constexpr char LAVORO_OTD = '1';
constexpr char LAVORO_OTI = '2';

// Named fields of the element row (offsets).
namespace dmagr {
constexpr int DMAGR_ANNO = 0;
constexpr int DMAGR_MESE = 2;
constexpr int DMAGR_MATRINPS = 4;
constexpr int DMAGR_CFDIP = 14;
constexpr int DMAGR_NUMELE = 30;
constexpr int DMAGR_PROREC = 32;
constexpr int DMAGR_ZONAT = 34;
constexpr int DMAGR_TIPCONTRC = 36;
constexpr int DMAGR_CATE = 39;
constexpr int DMAGR_AREA = 41;
constexpr int DMAGR_LIV = 42;
constexpr int DMAGR_TIPRETR_R = 44;
constexpr int DMAGR_CODDIP = 45;  // payroll employee code
constexpr int DMAGR_RETRIB = 47;
constexpr int DMAGR_ISTAT = 54;
constexpr int DMAGR_DASS = 60;
constexpr int DMAGR_DADALIC = 64;
constexpr int DMAGR_DIMISS = 68;
constexpr int DMAGR_PARTTIME = 69;
constexpr int DMAGR_ORE_INTERE = 70;
constexpr int DMAGR_TIPRETR_T = 77;
constexpr int DMAGR_FLAG_DIP_1874 = 78;
constexpr int DMAGR_FLAG_DIP_1948 = 79;
constexpr int DMAGR_ULTERIORE = 80;
constexpr int DMAGR_CODAGIO = 87;
constexpr int DMAGR_PT_BUSTA = 89;
constexpr int DMAGR_FLAG_BUSTA = 90;
constexpr int DMAGR_TIPO_LAVORO = 91;
constexpr int DMAGR_GIORNI = 92;
constexpr int DMAGR_ORE_DECIMALI = 99;
constexpr int DMAGR_CODCOM = 106;
constexpr int DMAGR_TERZA_QUANTITA = 110;
constexpr int DMAGR_FLAG_SUPPL_1620 = 117;
constexpr int DMAGR_FLAG_OTI_684 = 118;
constexpr int DMAGR_ANTICIPAZ = 119;
constexpr int DMAGR_ASSLAVGOR = 120;
constexpr int DMAGR_PERPT12 = 121;
constexpr int DMAGR_INCASSGIO = 150;
constexpr int DMAGR_RETEGI12 = 201;
constexpr int DMAGR_FLAG_SUPPL_2041 = 208;
constexpr int DMAGR_NMC = 209;
constexpr int DMAGR_RETRPERS = 216;
// The row's unique key: year to element number.
constexpr int LUNGHEZZA_CHIAVE = 34;
}  // namespace dmagr

// Starts an element from the worker's "MC" record `mtele`: key, element number 1, labour type,
// "N" at 68 and 78, then the dates of `sbDateElementoDmag`.
void sbPreparaElementoDmag(const char* mtele, char* elemento, char tipoLavoro,
                           const char* parametri, const char* dipendente, const char* busta);

// Hiring date, termination date and resignation flag of the element from the payslip; a
// hiring date after the termination gives way to the employee master's date at 205.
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

// The ISTAT code (6 characters at 91 of "/usr/base/alici1") of a municipality; 1 found, 0 when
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

// True when the supplementary flag at 304 is "S" and the payslip's month is not after its end
// (year at 307, month at 305; zero means no end).
bool fnIsFlagSupplementareInVigore(const char* busta, const char* supplementare);

}  // namespace kal::filing
