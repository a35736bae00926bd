#include "filing_engine/archives/parametri_denuncia.hpp"

#include "platform/core/codifiche.hpp"

namespace kal::filing {

char sezioneParametri(const char* parametri) {
    return parametri[PAR_SEZIONE];
}
int annoParametri(const char* parametri) {
    return core::caricaInt16(parametri + PAR_ANNO);
}
int meseParametri(const char* parametri) {
    return core::caricaInt16(parametri + PAR_MESE);
}
int aziendaParametri(const char* parametri) {
    return core::caricaInt16(parametri + PAR_AZIENDA);
}
int ultimoMeseParametri(const char* parametri) {
    return core::caricaInt16(parametri + PAR_ULTIMO_MESE);
}

std::string_view filtroPosizione(const char* parametri) {
    return {parametri + PAR_FILTRO_POSIZIONE, LUNGHEZZA_POSIZIONE};
}

bool filtroPosizioneImpostato(const char* parametri) {
    // A never-written filter (zero bytes) counts as blank, like a blank one.
    for (char c : filtroPosizione(parametri))
        if (c != ' ' && c != '\0') return true;
    return false;
}

}  // namespace kal::filing
