#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/labor/calendario_nazionale.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LAYOUT_CALENDARIO = 10;

}  // namespace

void sbCreaCalendarioPredefinito(int anno, int codice, int meseSantoPatrono, int giornoSantoPatrono,
                                 char* record) {
    labor::sbRiempiCalendarioNazionale(record, anno, codice, meseSantoPatrono, giornoSantoPatrono);
}

int fnCalendarioPredefinito(int anno, int codice, char* record) {
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record, LUNGHEZZA_CALENDARIO,
                                                   LAYOUT_CALENDARIO) != 0)
        return 1;
    sbCreaCalendarioPredefinito(anno, codice, 0, 0, record);
    return 0;
}

}  // namespace kal::filing
