#pragma once
// Test support of the desk: the Qt application of the test program (offscreen), and recorders in
// place of the report and message-log presenters.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/toolbox/ais_archivio.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/scrittore_report.hpp"

namespace kal::desk::prova {

// Creates the program's Qt application on first call, on the offscreen platform. In the programs
// that link this support, a validation log that no test asked for fails the running test with its
// messages instead of waiting for a click nobody gives.
void assicuraApplicazioneQt();

// Builds the labour company register /usr/lav/base/lavditte of the data root with one company
// record per (code, name); true when built.
bool creaRegistroDitte(const std::vector<std::pair<int, std::string>>& ditte);

// Builds the payroll's company register /usr/pag/base/ditte as a copy of the labour register as
// it stands (none when there is none; a payroll register already there is kept), and an empty
// payroll employee archive for each company that has none, so that the archive rebuilds of a run
// leave the test's companies as they are.
void creaArchiviPagheDalLavoro();

// Adds to the payroll employee archive of `azienda` (which must be there) one worker per (code,
// surname), all named MARIO; false when one is not added.
bool aggiungiDipendentiPaghe(int azienda,
                             const std::vector<std::pair<int, std::string>>& dipendenti);

// The whole text of a file; empty when it cannot be read.
std::string contenutoFile(const std::string& percorso);

class ReportRegistrato : public ui::PresentatoreReport {
  public:
    ReportRegistrato() { ui::impostaPresentatoreReport(this); }
    ~ReportRegistrato() override { ui::impostaPresentatoreReport(nullptr); }
    void mostra(const std::string& percorso, const std::string& titolo) override {
        mostrati.push_back(contenutoFile(percorso));
    }
    std::vector<std::string> mostrati;  // the file's text at each showing
};

// Records the validation logs shown while it lives; the presenter before it comes back after.
class LogRegistrato : public ui::PresentatoreLog {
  public:
    LogRegistrato() : precedente_(&ui::presentatoreLog()) { ui::impostaPresentatoreLog(this); }
    ~LogRegistrato() override { ui::impostaPresentatoreLog(precedente_); }
    LogRegistrato(const LogRegistrato&) = delete;
    LogRegistrato& operator=(const LogRegistrato&) = delete;
    bool mostra(const std::vector<ui::MessaggioLog>& messaggi, bool bloccante) override {
        mostrati.push_back(messaggi);
        return !bloccante;
    }
    std::vector<std::vector<ui::MessaggioLog>> mostrati;

  private:
    ui::PresentatoreLog* precedente_;
};

// A record of `lunghezza` blanks with each value laid at its offset: the shared code tables
// (qualifications, citizenships, contracts, ...) that the tests build have no layout of their own.
std::string recordTabella(std::size_t lunghezza,
                          const std::vector<std::pair<std::size_t, std::string>>& parti);
// A 2-byte integer as the archives store it.
std::string intero2(int v);
// A table keyed (twice, for the tables read by key 1) on its leading parts, with its records.
void tabella(const std::string& percorso, std::vector<toolbox::ParteChiaveArchivio> chiave,
             const std::vector<std::string>& righe);

}  // namespace kal::desk::prova
