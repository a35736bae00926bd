#include "payslip_engine/bus_res30.hpp"

#include "payslip_engine/archivi_lavoro.hpp"

namespace kal::payslip {

int fnProssimoNumeroBusRes30(const char* percorso, const char* busta) {
    return fnProssimoNumeroLavoro(percorso, busta, bus_res30::PROGRESSIVO);
}

int fnConfermaOCancellaBusRes30Busta(const char* percorso, const char* busta, int cancella) {
    return fnConfermaOCancellaLavoroBusta(percorso, busta, bus_res30::STATO, cancella);
}

}  // namespace kal::payslip
