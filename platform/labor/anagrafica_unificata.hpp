#pragma once
// The employee's master and supplementary data of a year read together, as the payslip engine's
// private frames and the employee preparation need them.

namespace kal::labor::files {

// Reads the master ("dip") and the supplementary data ("dipa") of employee `numero` of year
// `anno` in the current company folder (2,048 bytes each), mode 1 read: 0 when both were read,
// otherwise the first failing reader's answer (both buffers are then cleared).
int fnLAVAccessoUnificatoAnagraficaDipendenteW32(char* anagrafica, char* supplementari, int anno,
                                                 int numero, int modo, int flag);

}  // namespace kal::labor::files
