#pragma once
// The tax assistance (730) of the payslip: the employer, as withholding agent, refunds the credits
// and withholds the debts of the employee's 730-4 result from the month of the first 730
// operation, at once or in monthly instalments with their interest; the second advances on
// account are withheld whole in the month the company chose. When the office asks for it, the
// credits are first set against the debts so that only what remains is spread over the plan.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// A 730 credit of the employee's supplementary data. Some of those bytes also carry the worker's
// IBAN, association code and e-mail addresses, so they hold a credit only when they read as an
// amount of the 730-4 result: not negative and in whole cents. Anything else (blanks, text) is no
// credit, 0.
core::Dec creditoSupplementare730(const char* supplementari, const pds::Campo& campo);

// The forty indexes of the 730 amounts: the twenty-two items and the eighteen codes of their
// instalment interest (see the item table in the source).
inline constexpr int INDICI_730 = 40;

// Loads the context's 730 figures from the employee's other data (`altriDati`) and supplementary
// data (`supplementari`) of the payslip's year `anno` (both 2,048-byte records the header load has
// read): the fourteen credits, the other data's character at 134, the number of instalments and
// the first 730 month; the second advances of the company's month (recomputed from the first
// advance in 2013); the instalment and the amount still due of the eighteen debts with a plan,
// cleared when the plan is over or the payslip is not the main one. The amounts carried from the
// previous payslip are left as they are. 0 done; 1 when a record is missing (nothing changed).
// The header load calls it where it loads the tax-assistance figures, before the check of the
// progressive figures, which reduces the amounts still due by the unposted payslips.
int fnCaricaAssistenzaFiscaleTestata(CalcoloBustaContext* ctx, const char* altriDati,
                                     const char* supplementari, int anno);

// The instalment of each debt with a plan for the payslip's month: what is still due spread over
// the instalments left (the last one takes it all). Called after the check of the progressive
// figures.
void sbCalcolaRateAssistenzaFiscale(CalcoloBustaContext* ctx);

// The amount of one 730 index for the payslip's month into `importo`, with the instalment
// interest on it and the interest rate (7-byte decimals, cleared first). For an item: 1 when the
// amount is above zero; for an instalment-interest index: 1 when the interest is (the amount then
// holds the base of the interest). 0 otherwise, also when the general table, which only the ways
// that give an amount read, cannot be read.
int fnImportoAssistenzaFiscaleNumerica(CalcoloBustaContext* ctx, int indice, char* importo,
                                       char* interesse, char* tasso);

// 1 for the instalment-interest personalisations, whose row carries the base as unit value, the
// interest as amount and the rate as percentage; 0 for any other.
int fnCausaleImportoConPercentuale(const char* personalizzazione);

// The instalment interest of `mesi` months: rate = months x the general table's monthly rate;
// interest = amount x rate %, rounded. 0 and 0 when the table cannot be read.
void sbCalcolaInteresseRateazione730(const char* importo, int mesi, char* tasso, char* interesse);
// The same with the monthly rate of the late interest on unpaid amounts.
void sbCalcolaInteresseNonTrattenuto730(const char* importo, int mesi, char* tasso,
                                        char* interesse);

// Sets the 730 credits against the debts of the payslip (the office option "S"; the main payslip
// of the first 730 month, or any payslip of a non-excluded category with `creditoCessazione`).
// With `azzera` the compensated amounts of the new-adjustment data are cleared first. 1 nothing
// to compensate; 0 otherwise; -1 when the employee's data or the office record cannot be read.
int fnCalcolaAssistenzaFiscale730(CalcoloBustaContext* ctx, char* busta, int azzera,
                                  int creditoCessazione);

// One credit against one debt (7-byte decimals in place): 0 when the credit is zero; -1 when it
// covers the debt (debt and instalment become 0); 1 when it covers part of it (the instalment is
// the rest divided by the instalments). Both compensated fields grow by what was set off.
int fnCompensaCreditoDebito(char* credito, char* debito, char* rata, int numeroRate,
                            char* creditoCompensato, char* debitoCompensato);

// After the first 730 month: when the main payslip of that month set credits off against the
// debts and is not yet posted to the numeric sheet, tells the user to update it. 1 told; 0 not;
// -1 when "buste" cannot be opened (the error is shown).
int fnAvvisoCompensazioneAssistenzaFiscale(CalcoloBustaContext* ctx);

// The context's credit to refund of the item (IRPVER, IRPVEC, ADDREG, ADCREG, ADDCOM, ADCCOM,
// AACOMD, AACOMC, TASACC, TASACO, IMPVER, IMPVEC, CEDVER, CEDVEC), as the compensation left it: the
// amount the preparation hands to fnInserisciCausaleAssistenzaFiscale. nullptr for another item.
char* fnImportoCredito730(CalcoloBustaContext* ctx, const char* personalizzazione);

// The 730 credits an earlier payslip of the year not yet carried onto the numeric card refunded
// (its item record `causali`, the '+' rows of each credit's item) come off the context's credits
// still to refund, never below zero: the employee's data still hold them until the monthly update
// posts that payslip, and a later month would refund them again.
void sbTogliRimborsiNonRegistrati730(CalcoloBustaContext* ctx, const char* causali);

// For an end-of-employment additional payslip: 1 when a net 730 credit must be refunded (also
// when the employee's data cannot be read); 0 otherwise, and when the refunds carry an outcome
// code, which with `avvisa` is told once in the operation.
int fnControllaEsitoRimborsiAssistenzaFiscale(CalcoloBustaContext* ctx, int avvisa);

// The 730 credits and debits of the employee's records, netted: the larger total less the
// smaller into its output, the other 0. 1 when a net credit remains.
int fnSaldoCreditiDebiti730(const char* altriDati, const char* supplementari, char* credito,
                            char* debito);

// Clears what the compensation set off (the compensated credits and debts) in the payslip's
// new-adjustment data.
void sbAzzeraCompensazioni730(CalcoloBustaContext* ctx);

// What remains of one credit (`credito`, with its compensated amount `creditoCompensato`) against
// every debt in turn: income tax, first advance, regional, municipal, TAS, municipal advance, IMP,
// CED and its first advance of the declarant, then of the spouse.
void sbCompensaCreditoResiduo(CalcoloBustaContext* ctx, char* credito, char* creditoCompensato);

// The 730-4 receipt question, asked once in the operation when the receipt date precedes the
// hiring: 0 go on (also after a yes, which clears the date), otherwise the answer that stops.
int fnDomandaRicezione730(CalcoloBustaContext* ctx);

// The amounts an insufficient net pay leaves unpaid. 1 when any carried from the previous
// payslip is non-zero.
int fnEsistonoNonTrattenuti730(const CalcoloBustaContext* ctx);
// 1 when a used row carries a late-interest item.
int fnEsistonoRigheInteressiNonTrattenuto(const CalcoloBustaContext* ctx);
// 1 when the personalisation is one of the twenty-two items and the new-adjustment record keeps
// an unpaid amount of it.
int fnControllaCampoIncapienza730(const char* datiConguaglio, const char* personalizzazione);
// The same for the pay item of code `codice`, by the personalisation of its definition in
// "/usr/pag/base/causa"; 0 when the definition cannot be read.
int fnControllaCampoIncapienzaImpostaAssFisc(const char* datiConguaglio, int codice);
// Takes the unpaid amounts (and, for a main payslip, their late interest) of an earlier payslip
// of the same or the previous month into the context; the caller hands the year's earlier
// payslips in key order, so the latest one stays.
void sbRiportaNonTrattenuti730(CalcoloBustaContext* ctx, const char* bustaPrecedente);
// Takes over the unpaid amounts of the employee's earlier payslips of the year, in key order
// (sbRiportaNonTrattenuti730 on each), while the payslip is prepared.
void sbRiportaNonTrattenutiBustePrecedenti(CalcoloBustaContext* ctx);
// Records `importo` of the item `codice` (one of the twenty-two) as not withheld in the
// new-adjustment data, with one month of late interest on it; other codes change nothing.
void sbRegistraNonTrattenuto730(CalcoloBustaContext* ctx, const char* codice, core::Dec importo);
// Clear the twenty-two unpaid amounts, the twenty-two late interests, of the new-adjustment data.
void sbAzzeraNonTrattenuti730(CalcoloBustaContext* ctx);
void sbAzzeraInteressiNonTrattenuti730(CalcoloBustaContext* ctx);
// The 730 withholding rows already on the payslip (their amounts, positive) and the instalment
// interest on those with a plan.
void sbTotaleRigheAssistenzaFiscale(CalcoloBustaContext* ctx, core::Dec* righe,
                                    core::Dec* interessi);
// Adds the carried unpaid amounts to the plans and to the second advances.
void sbAccodaNonTrattenutiAlPiano(CalcoloBustaContext* ctx);
// Settles the month's 730 amounts against the net pay (payslip 887): all withheld when it
// allows, in proportion when it allows part, nothing when it allows none; what is not withheld
// goes to the new-adjustment data as unpaid with one month of late interest, and the rows of the
// withholdings and of the interest are written again.
void sbTrattenuteAssistenzaFiscaleIncapienza(CalcoloBustaContext* ctx);

// The refunds the desk hands over with the operation (the carried amounts of the host record, by
// the index of the table in the source) go into the payslip's '+' rows of their items: the row's
// unit value and amount take the amount, and the carried amount is cleared, so that it is paid
// once. Nothing with `salta` set. Always 0.
int fnRigheAssistenzaFiscale(CalcoloBustaContext* ctx, char* altriDati, int salta);

// 1 when any of the carried refunds that start fnRigheAssistenzaFiscale is set (the regional and
// municipal refunds of the spouse alone do not).
int fnEsistonoRimborsiRiportati(const CalcoloBustaContext* ctx);

// Values the payslip's 730 rows with the month's amounts of their items
// (fnImportoAssistenzaFiscaleNumerica): a withholding row ('-') its instalment, an
// instalment-interest row its base, interest and rate; amounts rounded to the currency. A row
// whose item has nothing for the month is left as it is.
void sbRigheAssistenzaFiscaleNumerica(CalcoloBustaContext* ctx);

// The monthly update of the employee's 730 figures from a payslip carried onto the numeric card
// (its item record `causali`): what its '-' rows withheld of each plan is added to the plan's
// amount already withheld and leaves the item's debt still owed (the second advances' too), and
// what its '+' rows refunded leaves the credit still to refund, never below zero, in the
// employee's other data (`altriDati`) and supplementary data (`supplementari`) of the year. The
// instalment interest changes nothing. 1 when a figure changed, else 0.
int fnRiportaAssistenzaFiscaleSuDati(const char* causali, char* altriDati, char* supplementari);

}  // namespace kal::payslip
