// Company lists ("ditte_esempio.lst", the wizard's lists: one company code a line) over any
// bytes: the check of the unattended run and the readers of the jobs agree on the list. A list
// the check accepts gives its companies to every reader, and a list it refuses is refused with
// the file named.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/desk/opzioni_opk.hpp"
#include "filing_desk/core/lista_ditte.hpp"
#include "fuzz/cartella_fuzz.hpp"

namespace {

const std::filesystem::path& cartella() {
    return kal_fuzz::cartellaPrivata("lista_ditte");
}

using kal_fuzz::fallisci;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string lista = (cartella() / "ditte.lst").string();
    {
        std::ofstream out(lista, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    }
    std::string errore;
    const auto verificate = kal::desk_host::fnVerificaListaDitte(lista, errore);
    const int contate = kal::desk_host::fnNumeroDitteLista(lista);
    const std::vector<int32_t> lette = kal::desk::fnLeggiListaDitte(lista, contate + 1);
    if (static_cast<int>(lette.size()) != contate)
        fallisci("the jobs' readers count the list apart");
    for (const int32_t codice : lette)
        if (codice < 1 || codice > 9999) fallisci("a company code out of range is read");
    if (!verificate) {
        if (errore.find(lista) == std::string::npos) fallisci("a refused list is not named");
        return 0;
    }
    if (*verificate != contate) fallisci("the check and the readers count the list apart");
    // Written anew, the list reads the same.
    if (!kal::desk::fnScriviListaDitte(lista, lette)) fallisci("a list cannot be written");
    if (kal::desk::fnLeggiListaDitte(lista, contate + 1) != lette)
        fallisci("a list written reads otherwise");
    return 0;
}
