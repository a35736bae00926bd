#pragma once
// The declaration engine's routines that the payslip engine calls, bound by name in the
// declaration engine's library. The two engines are not linked to each other: the library is
// loaded on first use, from beside the payslip engine's own library or, in a program that holds
// the payslip routines itself, from beside the platform library, else by its plain name. Both
// engines use the one platform library of the process, so they share one record manager.

namespace kal::payslip {

// The routine the declaration engine exports under `nome`; null, after a diagnostic, when its
// library cannot be loaded or does not export the name.
void* fnRoutineMotoreDenuncia(const char* nome);

}  // namespace kal::payslip
