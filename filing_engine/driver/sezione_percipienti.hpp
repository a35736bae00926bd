#pragma once
// The other payees of a run of the monthly computation: the tax archives that the payee section
// reads stay open for the whole run (letters "P" and "T"), and each company's payments of the
// month become its payee record of atele and its "PC" worker records.

#include <cstdint>

#include "filing_engine/driver/impostazioni_sezioni.hpp"
#include "filing_engine/run/esito_calcolo.hpp"

namespace kal::filing {

// The payee registry and the payment archive of the folder set that the installation holds,
// opened for reading when the run computes the payees and closed when the run ends. Opening them
// also gives atele the index by company and month that the payee records use. One run at a time
// holds them: the company steps of the run find them through `correnti`.
class ArchiviPercipientiRun {
  public:
    explicit ArchiviPercipientiRun(bool percipienti);
    ~ArchiviPercipientiRun();
    // The archives of the run in progress; none outside a run.
    static const ArchiviPercipientiRun* correnti();
    ArchiviPercipientiRun(const ArchiviPercipientiRun&) = delete;
    ArchiviPercipientiRun& operator=(const ArchiviPercipientiRun&) = delete;

    // Both archives are open: without either the run computes no payees.
    bool aperti() const { return fdAnagrafica_ >= 0 && fdPagamenti_ >= 0; }
    int insieme() const { return insieme_; }
    int anagrafica() const { return fdAnagrafica_; }
    int pagamenti() const { return fdPagamenti_; }

  private:
    const ArchiviPercipientiRun* precedenti_;
    int insieme_ = 0;
    int fdAnagrafica_ = -1;
    int fdPagamenti_ = -1;
};

// The payee section of one company, after its person sections: the payments of the month copied
// into the work archive HOME/terzi, the company's payee record of atele and the "PC" records.
// Nothing runs when the letter computes no payees or the run's tax archives are not open. A run
// without person sections (letter "P") first deletes the company's payee records of atele of the
// month and checks the sender data into the run's log. The work archive is deleted on every path.
void sbCalcolaSezionePercipienti(char* parametri, int azienda, const ImpostazioniSezioni& imp,
                                 uint32_t finestra, EsitoCalcolo& esito);

}  // namespace kal::filing
