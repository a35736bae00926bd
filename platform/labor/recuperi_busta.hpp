#pragma once
// The recoveries of the payroll services (archive "recbus" of the company's payroll folder): the
// amounts a payslip paid that later payslips take back. A reader is asked for the recoveries of
// one payslip, or of every payslip of an employee's month, and hands each record to a visitor.

namespace kal::labor::recuperi {

// What the reader looks for. `modo` 4 reads every payslip of the employee's month (the payslip
// kind and number are not compared); any other mode the one payslip. `inCorso` 'S' reads only
// the recoveries in force; blank reads them all.
struct StrutturaRECBUS {
    char tipo;
    int dipendente;
    int anno;
    int mese;
    char genere;
    int numero;
    char inCorso;
    int ditta;
    int modo;
};

inline constexpr int LETTURA_MESE = 4;
// The visitor's answers: stop the reading, or go on with the next record.
inline constexpr int RECBUS_FERMA = 2;
inline constexpr int RECBUS_CONTINUA = 3;

// A structure that asks for nothing yet: blank letters, zero numbers.
void sbInizializzaStrutturaRECBUS_W32(StrutturaRECBUS* s);

// Hands each recovery record the structure asks for (a 256-byte record of "recbus") to the
// visitor, with `dati`, until the visitor answers RECBUS_FERMA. The number of records handed
// over; 0 also when the company keeps no recoveries archive; -1 when the archive is there but
// cannot be read, or an argument is missing.
int fnLetturaArchivioRECBUS_W32(const StrutturaRECBUS* s, int (*visitatore)(const char*, void*),
                                void* dati);

}  // namespace kal::labor::recuperi
