#include "payslip_engine/contesto/bus_confs.hpp"

#include "payslip_engine/contesto/archivi_lavoro.hpp"

namespace kal::payslip {

void sbChiaveBusConfs(const char* busta, char lettera, char* record) {
    sbChiaveBusta(busta, record, lettera);
}

int fnAzzeraRecordBusConfs(char* record) {
    return fnAzzeraRecordLavoro(7, record, bus_confs::LUNGHEZZA);
}

int fnScriviRecordBusConfs(const char* percorso, const char* record) {
    return fnScriviRecordLavoro(percorso, record);
}

int fnCancellaRecordBusConfsBusta(const char* percorso, const char* busta, char lettera) {
    return fnCancellaRecordLavoroBusta(percorso, busta, -1, ' ', nullptr, lettera);
}

int fnScorriRecordBusConfs(const char* percorso, const char* busta, char lettera) {
    return fnProssimoNumeroLavoro(percorso, busta, pds::busconfs::BF_PROGRESSIVO.offset, -1, 0,
                                  lettera);
}

int fnLeggiRecordBusConfsSuccessivo(const char* percorso, const char* busta, char lettera,
                                    int* handle, char* record, int chiave) {
    return fnLeggiLavoroSuccessivo(percorso, busta, handle, record, chiave,
                                   pds::busconfs::BF_56.offset, pds::busconfs::BF_56.lunghezza,
                                   lettera);
}

}  // namespace kal::payslip
