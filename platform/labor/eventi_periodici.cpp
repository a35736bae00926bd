#include "platform/labor/eventi_periodici.hpp"

#include "platform/descriptors/pag/ripres.hpp"

namespace kal::labor::svc5 {

namespace rp = pds::ripres;

const int MAX_NUM_EV_PERIOD = rp::EVENTI_PERIODICI;

int getSpzEventiPerW32(int indice, int campo) {
    if (indice < 0 || indice >= MAX_NUM_EV_PERIOD) return -1;
    switch (campo) {
        case 0:
            return rp::RP_EVP_INIZIO.offsetDi(indice);
        case 1:
            return rp::RP_EVP_FINE.offsetDi(indice);
        case 2:
            return rp::RP_EVP_CODICE.offsetDi(indice);
        default:
            return -1;
    }
}

}  // namespace kal::labor::svc5
