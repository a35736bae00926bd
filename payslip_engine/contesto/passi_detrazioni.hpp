#pragma once
// The logged arithmetic of the deduction formulas: each step is the calculation log's operation
// on 7-byte decimals, filed under the formula's section with its level marker ("", "&", "&&",
// "&&&", "@") and the operands' descriptions. Section -1 computes the same values and logs nothing.

#include <string>

#include "payslip_engine/contesto/log_calcoli.hpp"
#include "platform/core/decimale.hpp"

namespace kal::payslip {

class PassiDetrazioni {
  public:
    PassiDetrazioni(LogCalcoliBinding binding, int sezione);

    int sezione() const { return sezione_; }
    // Drops the section's lines, so that the computation replaces them.
    void azzeraSezione();
    // A free line of text in the section.
    void scrivi(const std::string& testo);

    core::Dec piu(const char* marcatore, core::Dec a, const char* da, core::Dec b, const char* db,
                  const char* dr);
    core::Dec meno(const char* marcatore, core::Dec a, const char* da, core::Dec b, const char* db,
                   const char* dr);
    core::Dec per(const char* marcatore, core::Dec a, const char* da, core::Dec b, const char* db,
                  const char* dr);
    core::Dec diviso(const char* marcatore, core::Dec a, const char* da, core::Dec b,
                     const char* db, const char* dr);
    // a x percentuale / 100.
    core::Dec percentuale(const char* marcatore, core::Dec a, const char* da, core::Dec p,
                          const char* dp, const char* dr);
    // The value copied, described.
    core::Dec sposta(const char* marcatore, core::Dec a, const char* da, const char* dr);
    // a x n and a / n with a whole n named by `testoN`.
    core::Dec perIntero(const char* marcatore, core::Dec a, const char* da, int n,
                        const char* testoN, const char* dr);
    core::Dec divisoIntero(const char* marcatore, core::Dec a, const char* da, int n,
                           const char* testoN, const char* dr);

  private:
    LogCalcoliBinding binding_;
    int sezione_;
};

}  // namespace kal::payslip
