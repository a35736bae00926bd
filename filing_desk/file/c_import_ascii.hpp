#pragma once
// The import of a fixed-width declaration file into the company's archives: for each company of
// the file the unified register, the labour company archive and the company folder; for each of
// its workers the worker register, the INPS position and the declaration of the month (the
// worker's month record, the company period record, the sender record of the period and, for an
// employee, the pay data with the previous month's pair). A report tells, company by company and
// worker by worker, what was imported, what was already there and what failed.
//
// A line the reader refuses (a blank tax code, a month that does not exist) is reported with its
// number and field, and a refused company line takes its workers with it. Each worker's records
// are written as one set: a worker whose writing fails leaves none of his records behind.

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "filing_desk/file/lettore_file_ascii.hpp"

namespace kal::desk {

inline constexpr int LARGHEZZA_REPORT_IMPORT = 80;

class cImportAscii {
  public:
    // The progress of the run: phase 1 the sender, 2 a company (its name), 3 a worker (his kind,
    // surname and name).
    using Avanzamento = std::function<void(int fase, const std::string& messaggio)>;
    // The line the run has come to, from 1 (the handler may read it; the run goes on from its own
    // count).
    using CambioRiga = std::function<void(std::int32_t& numeroRiga)>;
    // A run that could not be made.
    using ListaErrori = std::function<void()>;

    cImportAscii() = default;
    ~cImportAscii();
    cImportAscii(const cImportAscii&) = delete;
    cImportAscii& operator=(const cImportAscii&) = delete;

    // Keeps the file to import, read forward only; the caller keeps it open.
    void InitImport(std::istream& file);
    void TerminateImport();
    // Imports the whole file: true when the run was made (also when some company or worker
    // failed: the report says which); false when there was no file.
    bool Importa();
    // Writes the report into "cImportAscii.log" of the work folder and shows it.
    void ShowReport();

    void OnMsgProgress(Avanzamento avanzamento) { avanzamento_ = std::move(avanzamento); }
    void OnNumRigaChange(CambioRiga cambio) { cambioRiga_ = std::move(cambio); }
    void OnErrorList(ListaErrori errori) { listaErrori_ = std::move(errori); }
    const std::vector<std::string>& righeReport() const { return report_; }
    // The lines read by the runs so far.
    int righeLette() const { return righeLette_; }

  private:
    void sbImportaMittente(const file_ascii::RigaFile& riga);
    void sbImportaAzienda(const file_ascii::AziendaFile& azienda);
    void sbIntestazioneAzienda(int codice, const file_ascii::RigaFile& azienda);
    void sbAggiungiRiga(std::string riga);
    void sbLineaReport(char sinistra, char riempimento, char destra);
    // The line `numero` taken up: the current line of a failure's report, told to the handler.
    void sbRigaCorrente(int numero);

    std::istream* file_ = nullptr;
    Avanzamento avanzamento_;
    CambioRiga cambioRiga_;
    ListaErrori listaErrori_;
    std::vector<std::string> report_;
    int righeLette_ = 0;
    // The labour area's accounting year, read when the file is handed over: the year of the
    // companies' currency setting.
    std::int32_t annoContabile_ = 0;
    int rigaCorrente_ = 0;  // the line being imported, for a failure's report line
};

// The kind of a worker as the progress shows it: "Dipendente", "Collaboratore", "Percipiente" for
// "D", "C", "P"; empty otherwise.
std::string fnDescrizioneTipoLavoratore(std::string_view tipo);

}  // namespace kal::desk
