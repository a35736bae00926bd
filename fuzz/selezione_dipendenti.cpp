// The payslip batch run's selection file ("calccc_seldip" in the work folder): employee codes of
// four bytes each, low byte first. Any bytes select exactly the employees of their whole codes,
// never a crash; the bytes after the last whole code select nobody.

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "fuzz/lavoro_b.hpp"
#include "payslip_engine/interfaccia/selezione_dipendenti.hpp"

namespace {

int32_t codice(const uint8_t* b, std::size_t n) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<uint32_t>(b[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto percorso =
        (kal::fuzz::cartellaLavoro("selezione_dipendenti") / "calccc_seldip").string();
    kal::fuzz::scriviFile(percorso, dati, dimensione);

    std::vector<int32_t> codici;
    for (std::size_t i = 0; i + 4 <= dimensione; i += 4)
        codici.push_back(codice(dati + i, 4));
    const auto selezionato = [&](int32_t c) {
        for (const int32_t x : codici)
            if (x == c) return true;
        return false;
    };

    std::vector<int32_t> prove = {0, 1, -1, std::numeric_limits<int32_t>::min(),
                                  std::numeric_limits<int32_t>::max()};
    for (std::size_t i = 0; i < codici.size() && i < 64; ++i) {
        prove.push_back(codici[i]);
        prove.push_back(codici[i] + (codici[i] < std::numeric_limits<int32_t>::max() ? 1 : -1));
    }
    if (const std::size_t resto = dimensione % 4; resto > 0)
        prove.push_back(codice(dati + dimensione - resto, resto));
    for (const int32_t c : prove) {
        const int trovato = kal::payslip::fnDipendenteInSelezione(c, percorso.c_str());
        if (trovato != (selezionato(c) ? 1 : 0)) std::abort();
    }
    if (kal::payslip::fnDipendenteInSelezione(1, nullptr) != 0) std::abort();
    return 0;
}
