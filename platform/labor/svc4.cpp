#include "platform/labor/svc4.hpp"

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/descriptors/tracciato.hpp"

namespace kal::labor::svc4 {

namespace {

constexpr int PRIMO_ANNO_EURO = 2002;
// The descriptor whose numbered layouts are those of the catalogue.
constexpr const char* DESCRITTORE_DICHIARAZIONI = "lavmente";

}  // namespace

int fnSettaGestioneEuro_LireW32(int /*ditta*/, int anno, int* flag) {
    const int euro = anno >= PRIMO_ANNO_EURO ? 1 : 0;
    if (flag != nullptr) *flag = euro;
    return euro;
}

int fnLAVAzzeraBufferConLimiteW32(char* record, int lunghezza, int numeroLayout) {
    if (record == nullptr || lunghezza <= 0) return 1;
    const pds::Tracciato* tracciato = pds::trovaLayout(numeroLayout);
    if (tracciato == nullptr) return 1;
    std::vector<char> vuoto(tracciato->lunghezza);
    pds::recordVuoto(*tracciato, vuoto.data());
    const int copiati = std::min(lunghezza, tracciato->lunghezza);
    std::memcpy(record, vuoto.data(), copiati);
    std::memset(record + copiati, 0, lunghezza - copiati);
    return 0;
}

int fnLAVAzzeraBufferConLimiteExW32(const char* descrittore, char* record, int lunghezza,
                                    int numeroLayout) {
    if (descrittore == nullptr || strcasecmp(descrittore, DESCRITTORE_DICHIARAZIONI) != 0) return 1;
    return fnLAVAzzeraBufferConLimiteW32(record, lunghezza, numeroLayout);
}

}  // namespace kal::labor::svc4
