#include "platform/labor/mesi_trascorsi.hpp"

namespace kal::labor::svc5 {

int fnMesiTrascorsiW32(int daAnno, int daMese, int aAnno, int aMese) {
    const int mesi = (aAnno * 12 + aMese) - (daAnno * 12 + daMese) + 1;
    return mesi > 0 ? mesi : 0;
}

}  // namespace kal::labor::svc5
