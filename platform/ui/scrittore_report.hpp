#pragma once
// ScrittoreReport: the report writer of a run. It collects the lines of a report into a text file
// of its own folder and shows the file to the user when asked.
//
// The file lies in the work folder (setting "HOME"; the system's temporary folder without it) and
// is replaced when opened: each run starts a new report. Lines are given as the routines build
// them (code page 1252) and stored as a person reads them, in UTF-8 (a line already in UTF-8 keeps
// its characters), one per line, with "\r\n" as the line end of the suite's text files.
//
// Showing goes through the process-wide report presenter: a window in the desk (FinestraReport),
// the terminal in unattended runs, a recorder in tests.

#include <cstdio>
#include <string>
#include <string_view>

namespace kal::ui {

class PresentatoreReport {
  public:
    virtual ~PresentatoreReport() = default;
    // Shows the report file `percorso` under the title `titolo`; returns when the user is done.
    virtual void mostra(const std::string& percorso, const std::string& titolo) = 0;
};

// Installs the presenter (null: the report window). The caller keeps ownership.
void impostaPresentatoreReport(PresentatoreReport* presentatore);
PresentatoreReport& presentatoreReport();

class ScrittoreReport {
  public:
    ScrittoreReport() = default;
    ~ScrittoreReport();
    ScrittoreReport(const ScrittoreReport&) = delete;
    ScrittoreReport& operator=(const ScrittoreReport&) = delete;

    // Opens the report named `nomeFile` ("cReport.log") anew; 0 done, -1 when the file cannot be
    // created. A writer already open is closed first.
    int Apri(const std::string& nomeFile);
    // Appends one line; the second argument is the line's kind, 0 for plain text. -1 when the
    // writer is not open or the line cannot be written.
    int ScriviRiga(std::string_view testo, int genere = 0);
    // Closes the file and hands it to the presenter; -1 when nothing was opened.
    int MostraReport();

    const std::string& percorso() const { return percorso_; }
    bool aperto() const { return file_ != nullptr; }
    int righe() const { return righe_; }

  private:
    void chiudi();

    std::FILE* file_ = nullptr;
    std::string percorso_;
    int righe_ = 0;
};

}  // namespace kal::ui
