#pragma once
// The progress label of a run: the caller passes it as a 32-bit handle of the process-wide handle
// table (0 = none), and the routines set their progress texts on it.

#include <cstdint>
#include <string_view>

namespace kal::filing {

class EtichettaProgresso {
public:
    virtual ~EtichettaProgresso() = default;
    virtual void impostaTesto(std::string_view testo) = 0;
};

// Sets the text on the label behind the handle; nothing when the handle is 0 or not a label.
void sbMostraProgresso(uint32_t finestraProgresso, std::string_view testo);

}  // namespace kal::filing
