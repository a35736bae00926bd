#pragma once
// The fields of the declaration run's parameter record (512 characters, shared by every step of a
// run) that the archive routines read: section letter, period, company, last month of a
// multi-month run and the INPS-position filter.

#include <string_view>

namespace kal::filing {

constexpr int LUNGHEZZA_PARAMETRI = 512;
constexpr int PAR_SEZIONE = 10;
constexpr int PAR_ANNO = 19;
constexpr int PAR_MESE = 21;
constexpr int PAR_AZIENDA = 111;
constexpr int PAR_ULTIMO_MESE = 335;
constexpr int PAR_FILTRO_POSIZIONE = 471;
constexpr int LUNGHEZZA_POSIZIONE = 10;

char sezioneParametri(const char* parametri);
int annoParametri(const char* parametri);
int meseParametri(const char* parametri);
int aziendaParametri(const char* parametri);
int ultimoMeseParametri(const char* parametri);
// The ten characters of the position filter; blank means every position of the company.
std::string_view filtroPosizione(const char* parametri);
bool filtroPosizioneImpostato(const char* parametri);

}  // namespace kal::filing
