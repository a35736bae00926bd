#pragma once
// A change of a company's stored payslips (a payslip saved, opened for a variation, its variation
// undone, deleted; the month's batch) made whole: after it the archives hold the payslips of
// before or those of after, never a part of each, also when the change fails half way or the
// process is killed.
//
// - The company's computation lock is held alone for the whole change: no other save, batch or
//   monthly computation of the company runs meanwhile (the second is refused, never both done
//   with one lost).
// - The writes to the company's archives ("lav/NNNN", "pag/NNNN") are held in the run scope of
//   the company until the change is committed: a change that fails is rolled back, a process
//   killed before the commit leaves the archives as they were.
// - The commit writes the archives one by one. Before it, the archives it writes are copied as
//   they stand and a list of them ("<data root>/pag/NNNN/ripristino/elenco") is put on disk; it
//   goes when the commit has ended. A list found by the next change of the company means a
//   commit cut short: the copies are put back first, and the archives hold the payslips of
//   before.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/isam/blocco_azienda.hpp"

namespace kal::app {

class RegistrazioneIntera {
  public:
    // Takes the company's lock, puts back what a commit cut short left and opens the company's
    // run scope; the outcome is printed to `uscita` when it cannot.
    RegistrazioneIntera(int ditta, std::FILE* uscita);
    // What is not committed is rolled back.
    ~RegistrazioneIntera();
    RegistrazioneIntera(const RegistrazioneIntera&) = delete;
    RegistrazioneIntera& operator=(const RegistrazioneIntera&) = delete;

    // The change may begin: the lock is held and the scope open.
    bool avviata() const { return avviata_; }
    // Commits what the change wrote so far, whole, and goes on in the scope: 0, or -1 after the
    // failure is printed (the archives then hold the payslips of before, or the next change of
    // the company puts them back).
    int consegna();
    // Drops what the change wrote since its last commit.
    void annulla();

  private:
    int ditta_;
    std::FILE* uscita_;
    std::unique_ptr<isam::BloccoAzienda> blocco_;
    bool avviata_ = false;
};

// The folder of the copies of a company ("<data root>/pag/NNNN/ripristino").
std::string cartellaRipristino(int ditta);

// Puts back the copies a commit cut short left in the company's folder: 0 nothing to do, 1 the
// archives put back, -1 they could not be (the reason printed to `uscita`).
int ripristinaRegistrazioneInterrotta(int ditta, std::FILE* uscita);

// The change running in the process (null when none): the month's batch of payslips saved one
// after the other commits each of them on its own.
RegistrazioneIntera* registrazioneInCorso();

}  // namespace kal::app
