#pragma once
// The payslip front's tests run an operation of the front as its command does and read back what
// it printed.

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

}  // namespace kal::app::prova
