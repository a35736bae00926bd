#pragma once
// Archives of a test data root built from the catalogued layouts, and the records the engine's
// readers look for.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/progresso.hpp"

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

}  // namespace kal::filing::prova
