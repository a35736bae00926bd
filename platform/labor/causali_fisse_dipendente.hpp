#pragma once
// The employee's fixed pay items of the year, kept in the company's archive
// "<company folder>/dipcau" (layout in platform/descriptors/pag/dipcau.hpp). The caller prepares a
// request with the company folder ("/usr/pag/%04d") and the employee's key taken from the
// employee record (its letter at 1, year at 1821, number at 2), and the reader hands each item of
// that employee, in list order, to a visitor.
//
// The visitor is called with a copy of the item record (128 bytes) and the caller's data; it
// answers VISITA_PROSEGUI (3) to go on and VISITA_FERMA (2) to end the reading; any other answer
// goes on.

#include <cstdint>

namespace kal::labor::svc5 {

constexpr int LUNGHEZZA_CAUSALE_FISSA = 128;
constexpr int LUNGHEZZA_CARTELLA_DITTA = 64;

constexpr int VISITA_CAUSALE_FERMA = 2;
constexpr int VISITA_CAUSALE_PROSEGUI = 3;

// The request. `Anagrafica` is the caller's employee record, handed over untouched for the
// visitors that need it; the reader does not read it.
struct StrutturaArchDipCau {
    char Cartella[LUNGHEZZA_CARTELLA_DITTA];
    char TipoRecord;
    int32_t Anno;
    int32_t Dipendente;
    const char* Anagrafica;
};

using VisitatoreDipCau = int (*)(char* causale, void* dati);

// Clears the request: empty folder, blank letter, zero year and employee, no employee record.
void sbInizializzaStruttura_ArchDipCauW32(StrutturaArchDipCau* struttura);

// Fills the request for the employee of `anagrafica` (letter at 1, number at 2, year at 1821) in
// the payroll folder of company `ditta`. Result: 0, or -1 when the company is not 1 to 9999 or
// the record is missing (the request is then left cleared).
int fnImpostaStruttura_ArchDipCauW32(StrutturaArchDipCau* struttura, int ditta,
                                     const char* anagrafica);

// Reads the employee's items and calls the visitor with each. Result: the number of items
// visited (0 when the employee has none); -1 when the request is missing or has no folder, or the
// archive cannot be opened.
int fnLetturaArchivioDipCAU_W32(const StrutturaArchDipCau* struttura, VisitatoreDipCau visitatore,
                                void* dati);

}  // namespace kal::labor::svc5
