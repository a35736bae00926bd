#include "filing_desk/core/log_applicazione.hpp"

#include <memory>
#include <string>

namespace kal::desk {

namespace {

constexpr const char* NOME_LOG = "log_Pag";
constexpr const char* AREA_LOG = "Pag";
constexpr const char* NOME_PROGRAMMA = "KalFilingDesk";

std::unique_ptr<LogProcedura> condiviso;

}  // namespace

LogProcedura& fnLogApplicazione() {
    if (condiviso == nullptr) {
        condiviso = std::make_unique<LogProcedura>();
        condiviso->Abilitato(true);
        condiviso->NomeProgramma(NOME_PROGRAMMA);
        condiviso->Apri(NOME_LOG, AREA_LOG);
    }
    return *condiviso;
}

void sbRilasciaLogApplicazione() {
    condiviso.reset();
}

void sbTraccia(std::string_view oggetto, std::string_view procedura, std::string_view testo) {
    std::string traccia;
    traccia.reserve(oggetto.size() + procedura.size() + testo.size() + 1);
    traccia.append(oggetto).append(".").append(procedura).append(testo);
    fnLogApplicazione().Scrivi(traccia);
}

}  // namespace kal::desk
