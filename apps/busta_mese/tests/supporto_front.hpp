#pragma once
// The payslip front's tests run an operation of the front as its command does and read back what
// it printed and the payslip it stored.

#include <functional>
#include <string>

namespace kal::app::prova {

struct Esecuzione {
    int esito = 0;
    std::string testo;
};

// Runs one operation of the front as its command does: the engine's messages become time-stamped
// lines on the standard output, which is captured with the front's own lines; web mode is on
// while it runs.
Esecuzione eseguiCatturando(const std::function<int()>& operazione);

// The stored 2024 base payslip number 0 of the employee and month in company 1's archive; empty
// when it cannot be read.
std::string bustaMemorizzata(int dipendente, int mese);

}  // namespace kal::app::prova
