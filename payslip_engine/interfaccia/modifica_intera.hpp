#pragma once
// The change of a company's archives that one operation of the host on a payslip makes (a pay
// item entered, the statements of a new payslip deleted, the exit from the payslip's window):
// while the object lasts the company's archives stay open and what the operation writes is held,
// and its end writes it as one set. When a read or a write of an archive failed meanwhile, even
// where the step that met it went on, or the commit fails, nothing of it is written: every
// archive stays as it was before the operation, and the user is told; an unsaved payslip whose
// held writes the operation made is then held again, for its save to write them. Within a change
// that a caller already holds, the object does nothing of its own and that caller commits.

#include "platform/isam/ambito_calcolo.hpp"

namespace kal::payslip {

class ModificaIntera {
  public:
    // `hostRecord` names the company; `operazione` says what is done in the message of a failure
    // ("durante <operazione>").
    ModificaIntera(const char* hostRecord, const char* operazione);
    ModificaIntera(const ModificaIntera&) = delete;
    ModificaIntera& operator=(const ModificaIntera&) = delete;

    // Ends the change: true when what the operation wrote reached the archives; false when it was
    // dropped whole (the user told why).
    bool concludi();

  private:
    isam::AmbitoModifica ambito_;
    long guasti_;
    const char* operazione_;
};

}  // namespace kal::payslip
