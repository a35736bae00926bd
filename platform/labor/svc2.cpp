#include "platform/labor/svc2.hpp"

#include "platform/labor/svc1.hpp"

namespace kal::labor::svc2 {

namespace {

constexpr int OPERAZIONE_DIPENDENTE_SELEZIONATO = 2;

}  // namespace

int fnGestDipW32(int operazione, int indice, const char* percorso) {
    if (operazione != OPERAZIONE_DIPENDENTE_SELEZIONATO) return 0;
    return svc1::fnCodiceSelezionato(indice, percorso);
}

}  // namespace kal::labor::svc2
