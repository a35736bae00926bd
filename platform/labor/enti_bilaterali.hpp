#pragma once
// The bilateral-body rows of the payslips: for each payslip one row per bilateral body the
// employee is enrolled in, kept in the company's archive "/usr/pag/<company>/enbilbus" (layout
// in platform/descriptors/pag/enbilbus.hpp). The caller fills a request with the payslip key and
// the company, and the reader hands each row of that payslip to a visitor.
//
// The visitor is called with a copy of the row (256 bytes) and the caller's data; it answers
// VISITA_PROSEGUI (3) to go on and VISITA_FERMA (2) to end the reading; any other answer goes on.

#include <cstdint>

namespace kal::labor::bilaterali {

constexpr int LUNGHEZZA_RIGA_ENTE = 256;

constexpr int VISITA_FERMA = 2;
constexpr int VISITA_PROSEGUI = 3;

// The request: the payslip key (record letter, year, employee, month, kind, number), the company
// and, when not 0, the one body whose row is wanted. The user fields travel to the visitor
// untouched: the caller's payslip record and any data of its own.
struct StrutturaENBILBUS {
    char TipoRecord;
    int32_t Anno;
    int32_t Dipendente;
    int32_t Mese;
    char Genere;
    int32_t Numero;
    int32_t Ditta;
    int32_t CodiceEnte;
    const char* Busta;
    void* DatiUtente;
};

using VisitatoreENBILBUS = int (*)(char* riga, void* dati);

// Clears the request: blank letters, zero numbers, no body filter, no user fields.
void sbInizializzaStrutturaENBILBUS_W32(StrutturaENBILBUS* struttura);

// The request of the payslip `busta` (a payslip record of "/usr/pag/<company>/buste") of company
// `ditta`: its key and the record itself as the user's payslip.
StrutturaENBILBUS fnRichiestaENBILBUSBusta_W32(const char* busta, int32_t ditta);

// Reads the payslip's rows in body order (only the filter's body when it is set) and calls the
// visitor with each. Result: the number of rows visited; 0 when the payslip has none; -1 when the
// request is missing, its company is not 1 to 9999 or the archive cannot be opened (no message).
int fnLetturaArchivioENBILBUS_W32(const StrutturaENBILBUS* struttura, VisitatoreENBILBUS visitatore,
                                  void* dati);

// The payslip's rows totalled: every amount field of the row layout (each repetition apart)
// summed over the request's rows into the same field of `totali` (a row-layout record the caller
// cleared; its key and code fields are not touched). Result: the rows summed, or -1 as above.
int fnSommaCampiNumericiENBILBUS_W32(const StrutturaENBILBUS* struttura, char* totali);

// The filler of a new row: called with a cleared row that already carries the request's payslip
// key and company, the index of the row being made (0, 1, ...) and the caller's data; it sets the
// row's body code and its other fields and answers 1 to append the row and go on, 0 to end.
using RiempiENBILBUS = int (*)(char* riga, int indice, void* dati);

// Appends the rows the filler makes for the request's payslip (a row already there for the same
// body is rewritten). Result: the number of rows written; -1 when the request is missing, its
// company is not 1 to 9999 or the archive cannot be opened (nothing is written, no message).
int fnAccodaElementiENBILBUS_W32(const StrutturaENBILBUS* struttura, RiempiENBILBUS riempi,
                                 void* dati, int riservato);
// Deletes every row of the request's payslip and company. Result: the number of rows deleted; -1
// as above.
int fnCancellaElementiENBILBUS_W32(const StrutturaENBILBUS* struttura);
// Writes one row (added, or rewritten when its key is there) into the company's archive: 0 done,
// else the error number (-1 for a company out of range or an archive that cannot be opened).
int fnScriviRigaENBILBUS_W32(int ditta, const char* riga);

// The bilateral-body rows of the employees' numeric sheets, "/usr/pag/<company>/enbilnum" (layout
// in platform/descriptors/pag/enbilnum.hpp): one row per body and year, with what the body took
// in the months already carried onto the sheet. The request names the record letter ('N'), the
// year, the employee, the company, the mode the callers pass (2: the employee's rows of the
// year) and, when not 0, the one body whose row is wanted; the user field travels to the visitor.
struct StrutturaENBILNUM {
    char TipoRecord;
    int32_t Anno;
    int32_t Dipendente;
    int32_t Ditta;
    int32_t Modo;
    int32_t CodiceEnte;
    void* DatiUtente;
};

// Clears the request: blank letter, zero numbers, no body filter, no user field.
void sbInizializzaStrutturaENBILNUM_W32(StrutturaENBILNUM* struttura);
// Reads the employee's rows of the year in body order (only the filter's body when it is set)
// and calls the visitor with a copy of each (answers as for the payslip rows). Result: the number
// of rows visited; 0 when there are none; -1 when the request is missing, its company is not 1 to
// 9999 or the archive cannot be opened (no message).
int fnLetturaArchivioENBILNUM_W32(const StrutturaENBILNUM* struttura, VisitatoreENBILBUS visitatore,
                                  void* dati);

}  // namespace kal::labor::bilaterali
