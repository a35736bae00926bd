#pragma once
// The outcome of a run of the monthly computation, as the steps record theirs. The rule: the run
// keeps the first failure that any step records; a later success, or a later failure, never
// replaces it, so that the caller learns that the run failed even when the last company went well.

namespace kal::filing {

class EsitoCalcolo {
  public:
    // Records the outcome of a step (0 done) and hands it back, so the caller can test it.
    int registra(int esito) {
        if (esito != 0 && primoErrore_ == 0) primoErrore_ = esito;
        return esito;
    }
    // 0 when every recorded step succeeded, else the first failure.
    int esito() const { return primoErrore_; }

  private:
    int primoErrore_ = 0;
};

}  // namespace kal::filing
