#include "filing_engine/archives/progresso.hpp"

#include <string>

namespace kal::filing {

void sbMostraProgresso(uint32_t finestraProgresso, std::string_view testo) {
    labor::sbImpostaTestoFinestra(finestraProgresso, std::string(testo).c_str());
}

}  // namespace kal::filing
