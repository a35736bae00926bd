#pragma once
// The position step, last step of every company of the monthly computation: the company records
// of the declaration (one atele record per position of the company and per declarant kind), the
// sender check, and the records of the month of the workers that live only in the labour area's
// own worker registry ("lavdip") and have none yet.

#include <cstdint>
#include <vector>

namespace kal::filing {

// The declarant kinds whose company records the step writes, in the order it writes them.
enum class TipoAtele { PosizioniInps, Collaboratori, ExInpdap, ExEnpals, ExDmag };

// The kinds whose company records a run letter writes, in order: "D" positions, "C" and "P"
// collaborators, "I" ex-INPDAP, "E" ex-ENPALS, "M" ex-DMAG, "T" all five.
std::vector<TipoAtele> fnTipiAteleDaLettera(char lettera);

// The position step of a company: shows "Calcolo ...| |", writes the company records of the
// letter's kinds, checks the sender data and declares the registry workers. The first failure of
// a company-record step or of the sender check, else 0.
int fnCalcolaPosizioniAzienda(const char* parametri, const char* recordUnica,
                              char* recordAziendaLav, char lettera, uint32_t finestraProgresso);

// One atele record per INPS position of the parameters' company in the position archive
// `percorsoPosizioni` whose code (35) is filled and, with a position filter, equals it. With
// `flag` 0 (the payroll's positions, before the employees are declared) the month's CIG events of
// each position's employees are first marked not declared. Failures are shown and end the walk;
// the result is always 0.
int fnScriviAteleDaPosizioniINPS(const char* parametri, char* recordAzienda,
                                 const char* percorsoPosizioni, int flag);

// The registry workers of the company (all, or from and only `primoLavoratore`, 16 characters):
// each gets a record of the month in the kinds of the letter that its flags declare. 0, or 1
// when an archive cannot be opened or a record cannot be written.
int fnCalcolaLavoratoriRegistroLav(const char* parametri, char* recordAziendaLav, char lettera,
                                   const char* primoLavoratore, uint32_t finestraProgresso);

// The record of the month of one registry worker in one kind ('D', 'C', 'P', 'E', 'M'), through
// the open mtele and tele_r. 0 written or skipped (not yet started, excluded, already declared;
// with a warning in the report when the kind's position is not named or the company does not
// have it), 1 when a record cannot be prepared or written.
int fnCreaDenunciaDaRegistroLav(const char* parametri, const char* recordAziendaLav,
                                const char* recordRegistro, char tipo, int mteleHandle,
                                int teleRHandle);

// The public-sector part of a registry worker's record of the month ("IC"): entity `ente` and
// seat `sede` (0: none); with the company's public-sector record (dmaditte; null when it has
// none) the administration's tax code and name stand for both the entity and the seat.
void sbCompilaDatiDmaDaRegistro(char* recordLavoratore, int azienda, const char* dmaditte, int ente,
                                int sede);

// Fills the worker record of a kind ('D', 'C', 'P', 'I', 'E', 'M') from the registry record;
// `recordPosizione` is the kind's position (lavinps for 'D', posenp for 'E', posagr for 'M').
void sbCompilaDenunciaDaRegistroLav(const char* parametri, const char* recordAziendaLav,
                                    const char* recordRegistro, const char* recordPosizione,
                                    char* recordLavoratore, char tipo);

// The labour area's INPS position of a company: 1 found (record filled), 0 not, -1 when the
// archive cannot be opened (shown).
int fnLeggiPosizioneLavinps(int azienda, int numero, char* record);

// 1 when the position filter is set and the registry worker's INPS position is found with
// another code; else 0.
int fnPosizioneINPSEsclusaDaFiltro(const char* parametri, const char* recordRegistro);

// The labour area's entertainment position of a company ("/usr/lav/base/posenp"): 1 found
// (record filled), 0 not, -1 when the archive cannot be opened (shown).
int fnLeggiPosizioneEnpals(int azienda, int numero, char* record);

// 1 when the position filter is set and the registry worker's entertainment position is found
// with another code (its first 9 characters, those the declaration keeps); else 0.
int fnPosizioneEnpalsEsclusaDaFiltro(const char* parametri, const char* recordRegistro);

// The labour area's agricultural position of a company ("/usr/lav/base/posagr"): 1 found (record
// filled), 0 not, -1 when the archive cannot be opened (shown).
int fnLeggiPosizioneAgricola(int azienda, int numero, char* record);

// 1 when the position filter is set and the registry worker's agricultural position is found
// with another code; else 0.
int fnPosizioneAgricolaEsclusaDaFiltro(const char* parametri, const char* recordRegistro);

}  // namespace kal::filing
