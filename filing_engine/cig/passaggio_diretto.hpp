#pragma once
// The previous employments of an employee kept in the company's payroll folder
// ("/usr/pag/%04d/dipprec", records of kind 'N' keyed by kind, year, employee and a counter): a
// direct transfer is one flagged 'S' (32) that names the other company (707) and its employee
// number (709).

namespace kal::filing {

// The bytes of a previous-employment record that fnEsistePassaggioDiretto copies out.
constexpr int LUNGHEZZA_RECORD_PASSAGGIO = 1024;

// One direct transfer: the company and the employee number the worker came from.
struct PassaggioDiretto {
    int azienda;
    int dipendente;
};

// 1 when the employee's previous employments of `anno` in `azienda` hold a direct transfer (the
// first one copied into `record` when given, at most LUNGHEZZA_RECORD_PASSAGGIO bytes); 0 when
// none, or after "Errore <%d> in apertura archivio: %s" when the archive cannot be opened.
int fnEsistePassaggioDiretto(int azienda, int anno, int dipendente, char* record);

// Writes into `passaggi` (room for `massimo`) the employee's direct transfers of `anno` in key
// order; the number written. 0 also when the archive cannot be opened, without a message: the
// recoveries that look at the other companies' payslips then simply have none to look at.
int fnPassaggiDirettiDipendente(int azienda, int anno, int dipendente, PassaggioDiretto* passaggi,
                                int massimo);

}  // namespace kal::filing
