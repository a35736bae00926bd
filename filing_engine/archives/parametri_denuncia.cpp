#include "filing_engine/archives/parametri_denuncia.hpp"

#include "platform/descriptors/campi.hpp"

namespace kal::filing {

namespace par = pds::parametri;

char sezioneParametri(const char* parametri) {
    return *pds::posto(parametri, par::PAR_SEZIONE);
}
int annoParametri(const char* parametri) {
    return static_cast<int>(pds::intero(parametri, par::PAR_ANNO));
}
int meseParametri(const char* parametri) {
    return static_cast<int>(pds::intero(parametri, par::PAR_MESE));
}
int aziendaParametri(const char* parametri) {
    return static_cast<int>(pds::intero(parametri, par::PAR_AZIENDA));
}
int ultimoMeseParametri(const char* parametri) {
    return static_cast<int>(pds::intero(parametri, par::PAR_ULTIMO_MESE));
}

std::string_view filtroPosizione(const char* parametri) {
    return pds::testo(parametri, par::PAR_FILTRO_POSIZIONE);
}

bool filtroPosizioneImpostato(const char* parametri) {
    // A never-written filter (zero bytes) counts as blank, like a blank one.
    for (char c : filtroPosizione(parametri))
        if (c != ' ' && c != '\0') return true;
    return false;
}

}  // namespace kal::filing
