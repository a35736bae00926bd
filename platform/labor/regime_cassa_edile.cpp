#include "platform/labor/regime_cassa_edile.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/bustece.hpp"

namespace kal::labor::svc5 {

namespace {

constexpr int PRIMO_ANNO_NUOVO_CALCOLO = 2021;
constexpr char TIPO_DATI_CASSA_EDILE = 'F';
// Mark of the building-fund data: blank when the rows were never computed under the new
// calculation.
constexpr int BE_NUOVO_CALCOLO = 1781;

}  // namespace

int fnIsNewCalcoloContributiCassaEdile_W32(const char* record, int /*ditta*/) {
    if (record == nullptr) return 0;
    if (core::caricaInt16(record + pds::bustece::BE_ANNO.offset) >= PRIMO_ANNO_NUOVO_CALCOLO)
        return 1;
    if (record[pds::bustece::BE_TIPO.offset] != TIPO_DATI_CASSA_EDILE) return 0;
    const char marca = record[BE_NUOVO_CALCOLO];
    return marca != ' ' && marca != '\0' ? 1 : 0;
}

}  // namespace kal::labor::svc5
