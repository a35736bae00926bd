#pragma once
// Coded information items of the worker written from a payslip: one item of a code for the
// worker of a declaration record, with its text, month and year of reference and amounts, and
// the payslip's own sources of such items (the pay items 10625, the section-30 results of the
// payslip). Items are "KC" records of the company's tele_rv (fnAggiornaVoceTeleRV).

namespace kal::filing {

// Writes one item for the worker of `teleR` (the worker key at 0-35 of the tele_r record): code
// (4 characters), text (at most 30 characters; blanks when null), reference year and month,
// base amount 38 (`primoImporto`, when given) and amount 147 (7-byte decimals). With
// `riconcilia` a written item is also recorded in the reconciliation under its code, with
// `secondoImporto` as the further amount when given and not zero. 0 and nothing written when the
// amount is zero or the record cannot be cleared; else the filing's result (above 0 written).
int fnScriviVoceTeleRVLavoratore(const char* parametri, const char* teleR, const char* codice,
                                 const char* testo, int anno, int mese, const char* primoImporto,
                                 const char* importo, const char* secondoImporto, int riconcilia);

// What the payslip visitor below needs: the run parameters and the worker's tele_r record.
struct VociTeleRVBusta {
    const char* parametri = nullptr;
    const char* teleR = nullptr;
};

// Payslip visitor (`dati` a VociTeleRVBusta): each pay item 10625 of the payslip's pay-item
// record with an amount gives an item "L107" with the text "N", the payslip's year and month and
// that amount, not reconciled. Always 1 (go on).
int sbVociTeleRV10625(char* busta, void* dati);

// The payslip's section-30 result rows (busres30 of the company): a row's amount at 54 gives an
// item "M047", its amount at 61 an item "L328", both of the row's year (12) and month (14), with
// the row's 16 characters at 24 as text when its integer at 14 is above 3, else "N"; not
// reconciled. Nothing when the rows cannot be read.
void sbVociTeleRVDaBusRes30(const char* parametri, const char* busta, const char* teleR);

}  // namespace kal::filing
