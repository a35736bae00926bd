#pragma once
// The chart of accounts as the customer and supplier classes use it: the amounts of a balance
// record the accounting program hands them, and the deviations between the three periods of
// their balance block.

#include <cstdint>

#include "archive_objects/base/oggetti_esterni.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

class SaldiPianoDeiConti : public PianoDeiConti {
  public:
    SaldiPianoDeiConti();
    ~SaldiPianoDeiConti() override;

    // The balance record is the caller's: no archive is opened, whatever the company, and
    // there is no failure of an archive to report.
    void ImpostaError(Collettore) override {}
    void ImpostaProgress(std::shared_ptr<cProgress>) override {}
    void ImpostaCodiceAzienda(int32_t) override {}
    void ImpostaOttimizzaCicli(bool) override {}
    void ImpostaBufferRecord(const std::string& buffer) override;
    // 1 debits, 2 credits, 3 opening, 4 closing, 9 effective closing balance; another kind
    // raises ErroreArchivio.
    core::Dec FldProgressivi(int tipo) override;
    void CloseArchivio() override {}

  private:
    toolbox::AISRecord record_;
};

// Writes into the record the deviations between the periods from the closing balances at
// `saldo1`, `saldo2` and `saldo3` (zero-based positions): at `scostamento12` period 1's closing
// balance less period 2's, at `percentuale12` that difference as a percentage of period 2's
// balance taken without its sign (0 when period 2 closed at 0), rounded to the cent; the same for
// periods 2 and 3. The rest of the record stays as it was.
void calcolaScostamentoPeriodi(char* record, int32_t saldo1, int32_t saldo2, int32_t saldo3,
                               int32_t scostamento12, int32_t percentuale12, int32_t scostamento23,
                               int32_t percentuale23);

}  // namespace kal::archivi
