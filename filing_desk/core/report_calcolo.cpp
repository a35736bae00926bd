#include "filing_desk/core/report_calcolo.hpp"

#include <string>

#include "filing_desk/core/routine_motore.hpp"

namespace kal::desk {

namespace {

std::unique_ptr<ui::ScrittoreReport> corrente;

}  // namespace

ui::ScrittoreReport* fnScrittoreReportCorrente() {
    return corrente.get();
}

void sbImpostaScrittoreReportCorrente(std::unique_ptr<ui::ScrittoreReport> scrittore) {
    corrente = std::move(scrittore);
}

void sbRigaReportCallback(const char* testo, int lunghezza) {
    if (corrente == nullptr) return;
    std::string riga(lunghezza > 0 ? static_cast<size_t>(lunghezza) : 0, ' ');
    const auto copia = routineMotore().sbAddressToStringW32;
    if (!riga.empty() && testo != nullptr) {
        if (copia != nullptr)
            copia(testo, riga.data(), lunghezza);
        else
            riga.assign(testo, riga.size());
    }
    corrente->ScriviRiga(riga, 0);
}

}  // namespace kal::desk
