#pragma once
// The new payslip (mode 0 of the payslip operation): the empty records, the employee's
// preparation, the dispatch on the operation kind and the immission of a payslip that does not
// exist yet.

namespace kal::payslip {

struct CalcoloBustaContext;
struct ArgomentiPasso;

inline constexpr int DIMENSIONE_RECORD_VUOTO = 3000;

// The three empty records of descriptor "pagbus02" (payslip layout 0, other data 24, new
// adjustment 27), each a 3,000-byte buffer. 0 ready; 1 when the descriptor gives no empty record.
int fnPreparaRecordVuotiBusta(CalcoloBustaContext* ctx, char* busta, char* altriDati,
                              char* nuovoConguaglio);

// The employee's preparation of a new payslip: company set-up, deduction-table year, master and
// supplementary data of the payslip's year, and the checks of an additional payslip against the
// master. 1 ready; 0 stop (the step that stopped has said why).
int fnPreparaDipendenteBusta(CalcoloBustaContext* ctx, char* altriDati);

// Immission of a new payslip ("IMM", "DIP1"): 1 the payslip is calculated; 0 the immission
// stopped (the failing step has shown its message); -99 the calculation asks to go on as a
// rebuild "DIP1".
int fnImmissioneBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                      char* datiBusteCE);

// The adjustment marks of a new or rebuilt payslip from the host's marks, the linked payslips
// and the adjustment kind. With `avvisoPassaggioDiretto` an additional payslip of
// option 'T' for a worker transferred to another company says it carries no tax adjustment and
// takes blank marks (the rebuild takes the host's marks without the notice). Always true: every
// step it takes is built.
bool fnImpostaSegniConguaglioBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a,
                                   bool avvisoPassaggioDiretto);

// Mode 0 with the first operation buffer (a pay-item record of the payslip carrying the note
// lines). 0 when the frame goes on to its final steps; 1 when the payslip was not completed (or
// the kind deletes the temporary payslip), and the frame ends after copying the grid back.
int fnGestioneNuovaBusta(CalcoloBustaContext* ctx, char* bufferOperazione);

// The operation kinds mode 0 dispatches on: "IMM", "BIM" (three letters), "DIP1", "DIP2",
// "DIP3", "CANC" and "DIP" followed by a NUL. Any other text is refused before anything runs.
bool fnTipoOperazioneNuovaBusta(const char* tipo);

}  // namespace kal::payslip
