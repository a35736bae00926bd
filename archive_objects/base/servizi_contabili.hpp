#pragma once
// The accounting service library the archive classes call by name: the routines that keep the
// customers' and suppliers' accounts and master data in step. The library is outside this system:
// a program that has one installs its routines here; a routine that is not installed is a missing
// entry point, which the caller reports as a failure of its own.

#include <cstdint>
#include <functional>

namespace kal::archivi {

struct ServiziContabili {
    // Aligns the variations archive open at `fdVariazioni` with a master record of 2,048
    // characters (the routine may change it); -1 on failure with its message in `messaggio`
    // (512 characters), any other value its outcome.
    std::function<int32_t(int32_t azienda, char* recordAnagrafica, int32_t fdVariazioni,
                          char* messaggio)>
        WfnAllineaDatiVariazioni;
};

// Installs the process-wide routines (empty members: not installed).
void impostaServiziContabili(ServiziContabili servizi);
const ServiziContabili& serviziContabili();

}  // namespace kal::archivi
