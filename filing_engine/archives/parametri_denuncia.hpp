#pragma once
// The declaration run's parameter record (512 characters, shared by every step of a run) as the
// archive routines read it: section letter, period, company, last month of a multi-month run and
// the INPS-position filter. The fields are those of the catalogue's layout "parametri".

#include <string_view>

#include "platform/descriptors/lav/parametri.hpp"

namespace kal::filing {

constexpr int LUNGHEZZA_PARAMETRI = pds::parametri::tracciato.lunghezza;
// Length of an INPS position code.
constexpr int LUNGHEZZA_POSIZIONE = pds::parametri::PAR_FILTRO_POSIZIONE.lunghezza;

char sezioneParametri(const char* parametri);
int annoParametri(const char* parametri);
int meseParametri(const char* parametri);
int aziendaParametri(const char* parametri);
int ultimoMeseParametri(const char* parametri);
// The ten characters of the position filter; blank means every position of the company.
std::string_view filtroPosizione(const char* parametri);
bool filtroPosizioneImpostato(const char* parametri);

}  // namespace kal::filing
