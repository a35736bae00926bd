#pragma once
// Archives of a test data root built from the catalogued layouts, and the records the engine's
// readers look for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing::prova {

// Builds every archive of area "lav" of the catalogue in the company's folder.
void creaArchiviAzienda(int azienda);
// The company's records of the labour area ("/usr/lav/base/lavditte") and of the unified registry
// ("/usr/base/unica"), the archives built when missing.
void aggiungiAzienda(int azienda, std::string_view nome1, std::string_view nome2);

// The company of a monthly run with the archives every declarant kind's section reads: its
// labour-area and registry records, the company records (atele), the labour-area INPS positions,
// a sender record, the company's declaration archives and the F1 sections.
void preparaAziendaDriver(int azienda, std::string_view nome1, std::string_view nome2);

// A progress label that keeps every text it was given.
struct EtichettaRaccolta : EtichettaProgresso {
    std::vector<std::string> testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
    bool mostrato(const std::string& t) const {
        return std::find(testi.begin(), testi.end(), t) != testi.end();
    }
};

// A monthly run of company 1 over a test data root: the scripted prompt, the report, the progress
// label and the selection file the run reads. Derived fixtures build their archives in SetUp and
// then call `preparaCorsa`.
class FixtureCorsaMensile : public ::testing::Test {
  protected:
    void preparaCorsa();
    void TearDown() override;
    // The run over the parameter record `parametri`.
    RisultatoConMessaggi calcolaMese(std::string& parametri, int maschera = 0);

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    testing::RegistroReport registro_;
    EtichettaRaccolta etichetta_;
    uint32_t finestra_ = 0;
    std::string selezione_;
};

}  // namespace kal::filing::prova
