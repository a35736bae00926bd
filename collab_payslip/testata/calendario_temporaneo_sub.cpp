#include "collab_payslip/testata/calendario_temporaneo_sub.hpp"

#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/labor/calendario_nazionale.hpp"

namespace kal::collab {

namespace {
namespace cal = pds::calenda;
// The temporary calendar treats its Saturdays as days off, as calendar code 1 does.
constexpr int SABATI_LIBERI = 1;
}  // namespace

void sbRiempiCalendarioTemporaneoSub(char* record, int anno) {
    labor::sbRiempiCalendarioNazionale(record, anno, SABATI_LIBERI, 0, 0);
}

void sbCreaCalendarioTemporaneoSub(char* record, int anno) {
    std::memset(record, 0, LUNGHEZZA_CALENDARIO_TEMPORANEO);
    sbRiempiCalendarioTemporaneoSub(record, anno);
}

int fnGiornoFestivoSub(int giorno, const char* calendario, int mese) {
    if (mese < 1 || mese > 12 || giorno < 1) return 0;
    const char* celle = pds::posto(calendario, cal::CA_GRIGLIA, mese - 1);
    int contati = 0;
    for (int i = 0; i < cal::CELLE_MESE; ++i) {
        if (celle[i] == 'N') continue;
        if (++contati == giorno) return celle[i] == 'F' ? 1 : 0;
    }
    return 0;
}

}  // namespace kal::collab
