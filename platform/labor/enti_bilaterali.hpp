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

// Reads the payslip's rows in body order (only the filter's body when it is set) and calls the
// visitor with each. Result: the number of rows visited; 0 when the payslip has none; -1 when the
// request is missing, its company is not 1 to 9999 or the archive cannot be opened (no message).
int fnLetturaArchivioENBILBUS_W32(const StrutturaENBILBUS* struttura, VisitatoreENBILBUS visitatore,
                                  void* dati);

}  // namespace kal::labor::bilaterali
