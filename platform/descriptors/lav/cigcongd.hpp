#pragma once
// cigcongd: the CIG adjustments by worker, in the company's labour folder
// "/usr/lav/<company>/cigcongd".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cigcongd {

inline constexpr Campo CCD_ANNO{"CCD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCD_MESE{"CCD_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCD_POSIZIONE{"CCD_POSIZIONE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo CCD_LAVORATORE{"CCD_LAVORATORE", 37, 16, TipoCampo::Testo, 0};
// The lost pay of the worker under one authorisation and its additional contribution.
inline constexpr Campo CCD_AUTORIZZAZIONE{"CCD_AUTORIZZAZIONE", 14, 15, TipoCampo::Testo, 0};
inline constexpr Campo CCD_DATA_AUTORIZZAZIONE{"CCD_DATA_AUTORIZZAZIONE", 29, 4, TipoCampo::Data,
                                               0};
inline constexpr Campo CCD_ANNO_EVENTO{"CCD_ANNO_EVENTO", 33, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCD_MESE_EVENTO{"CCD_MESE_EVENTO", 35, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCD_COGNOME{"CCD_COGNOME", 53, 30, TipoCampo::Testo, 0};
inline constexpr Campo CCD_NOME{"CCD_NOME", 83, 20, TipoCampo::Testo, 0};
inline constexpr Campo CCD_RETRIBUZIONE_PERSA{"CCD_RETRIBUZIONE_PERSA", 103, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo CCD_ALIQUOTA{"CCD_ALIQUOTA", 110, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CCD_CONTRIBUTO{"CCD_CONTRIBUTO", 117, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CCD_RETRIBUZIONI{"CCD_RETRIBUZIONI", 124, 7, TipoCampo::Decimale, 5};
// x 1,000.
inline constexpr Campo CCD_MENSILITA{"CCD_MENSILITA", 131, 7, TipoCampo::Decimale, 5};
// x 100, as the three that follow.
inline constexpr Campo CCD_DIVISORE_GIORNALIERO{"CCD_DIVISORE_GIORNALIERO", 138, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo CCD_ORE_CIG{"CCD_ORE_CIG", 145, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CCD_DIVISORI_ORARI{"CCD_DIVISORI_ORARI", 152, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CCD_DIVISORE_SETTIMANALE{"CCD_DIVISORE_SETTIMANALE", 159, 7,
                                                TipoCampo::Decimale, 5};
// 0 monthly equivalent, 1 monthly, 2 hourly, 3 weekly.
inline constexpr Campo CCD_METODO{"CCD_METODO", 166, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCD_FINESTRA_INIZIO{"CCD_FINESTRA_INIZIO", 168, 4, TipoCampo::Data, 0};
inline constexpr Campo CCD_FINESTRA_FINE{"CCD_FINESTRA_FINE", 172, 4, TipoCampo::Data, 0};

// The same bytes under the names of the desk's additional-contribution detail window, which
// shows what the monthly computation stored there.
inline constexpr Campo CIG_ANNO{"CIG_ANNO", 0, 2, TipoCampo::Intero, 0, "CCD_ANNO"};
inline constexpr Campo CIG_MESE{"CIG_MESE", 2, 2, TipoCampo::Intero, 0, "CCD_MESE"};
inline constexpr Campo CIG_MATRINPS{"CIG_MATRINPS", 4, 10, TipoCampo::Testo, 0, "CCD_POSIZIONE"};
inline constexpr Campo CIG_AUTNUM{"CIG_AUTNUM", 14, 15, TipoCampo::Testo, 0, "CCD_AUTORIZZAZIONE"};
inline constexpr Campo CIG_AUTDEL{"CIG_AUTDEL",    29, 4,
                                  TipoCampo::Data, 0,  "CCD_DATA_AUTORIZZAZIONE"};
inline constexpr Campo CIG_EVANNO{"CIG_EVANNO", 33, 2, TipoCampo::Intero, 0, "CCD_ANNO_EVENTO"};
inline constexpr Campo CIG_EVMESE{"CIG_EVMESE", 35, 2, TipoCampo::Intero, 0, "CCD_MESE_EVENTO"};
inline constexpr Campo CIG_DIPCF{"CIG_DIPCF", 37, 16, TipoCampo::Testo, 0, "CCD_LAVORATORE"};
inline constexpr Campo CIGD_COGN{"CIGD_COGN", 53, 30, TipoCampo::Testo, 0, "CCD_COGNOME"};
inline constexpr Campo CIGD_NOME{"CIGD_NOME", 83, 20, TipoCampo::Testo, 0, "CCD_NOME"};
inline constexpr Campo CIGD_IMPO{"CIGD_IMPO",         103, 7,
                                 TipoCampo::Decimale, 5,   "CCD_RETRIBUZIONE_PERSA"};
inline constexpr Campo CIGD_PERC{"CIGD_PERC", 110, 7, TipoCampo::Decimale, 5, "CCD_ALIQUOTA"};
inline constexpr Campo CIGD_CONTR{"CIGD_CONTR", 117, 7, TipoCampo::Decimale, 5, "CCD_CONTRIBUTO"};
inline constexpr Campo CIGD_RETRTEOR{"CIGD_RETRTEOR",     124, 7,
                                     TipoCampo::Decimale, 5,   "CCD_RETRIBUZIONI"};
inline constexpr Campo CIGD_NUMMENS{"CIGD_NUMMENS",      131, 7,
                                    TipoCampo::Decimale, 5,   "CCD_MENSILITA"};
inline constexpr Campo CIGD_DIVCONTR{"CIGD_DIVCONTR",     138, 7,
                                     TipoCampo::Decimale, 5,   "CCD_DIVISORE_GIORNALIERO"};
inline constexpr Campo CIGD_HHEVE{"CIGD_HHEVE", 145, 7, TipoCampo::Decimale, 5, "CCD_ORE_CIG"};
inline constexpr Campo CIGD_HHLAV{"CIGD_HHLAV",        152, 7,
                                  TipoCampo::Decimale, 5,   "CCD_DIVISORI_ORARI"};
inline constexpr Campo CIGD_PERCPT{"CIGD_PERCPT",       159, 7,
                                   TipoCampo::Decimale, 5,   "CCD_DIVISORE_SETTIMANALE"};
// The formula of the base as the window draws it (1, 2 or 3).
inline constexpr Campo CIGD_CODFORM{"CIGD_CODFORM", 166, 2, TipoCampo::Intero, 0, "CCD_METODO"};
inline constexpr Campo CIGD_QMOB_DA{"CIGD_QMOB_DA",  168, 4,
                                    TipoCampo::Data, 0,   "CCD_FINESTRA_INIZIO"};
inline constexpr Campo CIGD_QMOB_A{"CIGD_QMOB_A", 172, 4, TipoCampo::Data, 0, "CCD_FINESTRA_FINE"};

inline constexpr Campo campi[] = {CCD_ANNO,
                                  CCD_MESE,
                                  CCD_POSIZIONE,
                                  CCD_AUTORIZZAZIONE,
                                  CCD_DATA_AUTORIZZAZIONE,
                                  CCD_ANNO_EVENTO,
                                  CCD_MESE_EVENTO,
                                  CCD_LAVORATORE,
                                  CCD_COGNOME,
                                  CCD_NOME,
                                  CCD_RETRIBUZIONE_PERSA,
                                  CCD_ALIQUOTA,
                                  CCD_CONTRIBUTO,
                                  CCD_RETRIBUZIONI,
                                  CCD_MENSILITA,
                                  CCD_DIVISORE_GIORNALIERO,
                                  CCD_ORE_CIG,
                                  CCD_DIVISORI_ORARI,
                                  CCD_DIVISORE_SETTIMANALE,
                                  CCD_METODO,
                                  CCD_FINESTRA_INIZIO,
                                  CCD_FINESTRA_FINE,
                                  CIG_ANNO,
                                  CIG_MESE,
                                  CIG_MATRINPS,
                                  CIG_AUTNUM,
                                  CIG_AUTDEL,
                                  CIG_EVANNO,
                                  CIG_EVMESE,
                                  CIG_DIPCF,
                                  CIGD_COGN,
                                  CIGD_NOME,
                                  CIGD_IMPO,
                                  CIGD_PERC,
                                  CIGD_CONTR,
                                  CIGD_RETRTEOR,
                                  CIGD_NUMMENS,
                                  CIGD_DIVCONTR,
                                  CIGD_HHEVE,
                                  CIGD_HHLAV,
                                  CIGD_PERCPT,
                                  CIGD_CODFORM,
                                  CIGD_QMOB_DA,
                                  CIGD_QMOB_A};

// The records of one authorisation stay together, by year and month of the event and then by
// the last part: two authorisations or two event months of one worker are two records.
inline constexpr ParteChiave chiave0[] = {parteIntero(0),     parteIntero(2),    parteTesto(4, 10),
                                          parteTesto(14, 15), parteData(29),     parteIntero(33),
                                          parteIntero(35),    parteTesto(37, 16)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cigcongd", 2048, campi, chiavi, 31, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::cigcongd
