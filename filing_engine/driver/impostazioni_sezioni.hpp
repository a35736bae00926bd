#pragma once
// What a run computes, from its section letter and module mask: the declaration sections whose
// records of the month are deleted first (1 employees, 2 collaborators, 3 other payees,
// 4 ex-INPDAP, 5 ex-ENPALS, 6 ex-DMAG), the person sections computed worker by worker
// (1 employees, 2 collaborators) and the other declarant kinds that run.

#include <vector>

namespace kal::filing {

// Module mask bits that enable the ex-ENPALS section.
constexpr int MASCHERA_EX_ENPALS_1 = 0x10;
constexpr int MASCHERA_EX_ENPALS_2 = 0x20;

struct ImpostazioniSezioni {
    std::vector<int> sezioniCancellate;  // in order
    std::vector<int> sezioniPersone;     // in order
    // The payees run only while the run's tax archives are open (ArchiviPercipientiRun).
    bool percipienti = false;
    bool exInpdap = false;
    bool exEnpals = false;
    bool exDmag = false;
};

// Letters: "D" employees, "C" collaborators, "T" all kinds, "P" other payees, "I" ex-INPDAP,
// "E" ex-ENPALS, "M" ex-DMAG. Ex-INPDAP records are never deleted here (the ex-INPDAP step
// rebuilds its own), and ex-ENPALS records only with one of the ex-ENPALS mask bits. Any other
// letter is a run with no section.
ImpostazioniSezioni fnImpostazioniSezioni(char lettera, int mascheraModuli);

}  // namespace kal::filing
