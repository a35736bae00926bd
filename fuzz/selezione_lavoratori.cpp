// The wizard's worker selection file, one employee code per line, as the file run reads it for a
// run on a few workers of a company: any bytes give, for each entry, a code from 1 to 32767 or
// none, never a crash; the entries are the lines that hold something, in their order.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "filing_desk/file/selezione_lavoratori.hpp"
#include "fuzz/lavoro_b.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto percorso =
        (kal::fuzz::cartellaLavoro("selezione_lavoratori") / "selezione.sel").string();
    kal::fuzz::scriviFile(percorso, dati, dimensione);
    const std::string testo(reinterpret_cast<const char*>(dati), dimensione);
    // An entry past the lines of the file is none; the entries are at most the lines.
    std::size_t righe = 1;
    for (const char c : testo)
        righe += c == '\n';
    for (int indice = -1; indice <= static_cast<int>(righe) && indice < 64; ++indice) {
        const int codice = kal::desk::fnCodiceDipendenteSelezionato(percorso, indice);
        if (codice < 0 || codice > 32767) std::abort();
        if ((indice < 0 || indice >= static_cast<int>(righe)) && codice != 0) std::abort();
    }
    return 0;
}
