#include "platform/labor/assoggettamento_cassa_edile.hpp"

namespace kal::labor::svc5 {

int fnAssegnaNumeroAssoggettamentoCassaEdile_W32(int codice) {
    return codice >= '1' && codice <= '5' ? codice - '0' : 0;
}

}  // namespace kal::labor::svc5
