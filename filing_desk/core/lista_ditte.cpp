#include "filing_desk/core/lista_ditte.hpp"

#include <fstream>

#include "platform/env/ambiente.hpp"
#include "platform/labor/svc1.hpp"

namespace kal::desk {

namespace {

constexpr int OPERAZIONE_LEGGI_DITTA = 2;

}  // namespace

std::string fnPathListaDitte(const std::string& cartellaWizard, const std::string& nome) {
    return cartellaWizard + "/" + nome;
}

std::vector<int32_t> fnLeggiListaDitte(const std::string& path, int32_t numeroDitte) {
    std::vector<int32_t> codici;
    for (int32_t i = 0; i < numeroDitte; ++i) {
        const int32_t codice = labor::svc1::fnGestDittaW32(OPERAZIONE_LEGGI_DITTA, i, path.c_str());
        if (codice < 1) break;
        codici.push_back(codice);
    }
    return codici;
}

bool fnScriviListaDitte(const std::string& path, const std::vector<int32_t>& codici) {
    std::ofstream file(env::percorsoReale(path), std::ios::binary | std::ios::trunc);
    if (!file) return false;
    for (int32_t codice : codici)
        file << codice << "\r\n";
    file.flush();
    return static_cast<bool>(file);
}

}  // namespace kal::desk
