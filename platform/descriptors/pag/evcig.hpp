#pragma once
// evcig: the CIG events of the company, in the company's payroll folder "/usr/pag/<company>/evcig".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::evcig {

inline constexpr Campo EC_ANNO{"EC_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_MESE{"EC_MESE", 2, 2, TipoCampo::Intero, 0};
// INPS position code.
inline constexpr Campo EC_POSIZIONE{"EC_POSIZIONE", 4, 2, TipoCampo::Intero, 0};
// The same key part as the payroll reads it: the employee number (key year, month, employee,
// event number).
inline constexpr Campo EC_CHIAVE_DIPENDENTE{"EC_CHIAVE_DIPENDENTE", 4, 2, TipoCampo::Intero, 0,
                                            "EC_POSIZIONE"};
inline constexpr Campo EC_EVENTO{"EC_EVENTO", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_TIPO{"EC_TIPO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_CHIUSO{"EC_CHIUSO", 10, 1, TipoCampo::Testo, 0};
// 'S' when the event is marked for the CIG pay supplement.
inline constexpr Campo EC_SEGNATO{"EC_SEGNATO", 25, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_DESCRIZIONE{"EC_DESCRIZIONE", 41, 15, TipoCampo::Testo, 0};
inline constexpr Campo EC_DATA_AUTORIZZAZIONE{"EC_DATA_AUTORIZZAZIONE", 56, 4, TipoCampo::Data, 0};
// The event's amount; an event without one has no week of CIG alone.
inline constexpr Campo EC_IMPORTO{"EC_IMPORTO", 60, 7, TipoCampo::Decimale, 5};
// Rate imposed on the event's additional contribution (zero: from the tables).
inline constexpr Campo EC_ALIQUOTA{"EC_ALIQUOTA", 195, 7, TipoCampo::Decimale, 5};
// Sub-kind 0-3 of an event in derogation.
inline constexpr Campo EC_SOTTOTIPO{"EC_SOTTOTIPO", 234, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_DIPENDENTE{"EC_DIPENDENTE", 254, 2, TipoCampo::Intero, 0};
// 'N' for the events that count in the window of the additional contribution.
inline constexpr Campo EC_ORE_NON_AUTORIZZATE{"EC_ORE_NON_AUTORIZZATE", 262, 1, TipoCampo::Testo,
                                              0};
// The declaration reference of the event (blank when not yet declared).
inline constexpr Campo EC_RIFERIMENTO{"EC_RIFERIMENTO", 306, 15, TipoCampo::Testo, 0};
inline constexpr Campo EC_TIPO_CONTRIBUZIONE{"EC_TIPO_CONTRIBUZIONE", 659, 2, TipoCampo::Testo, 0};
// The CISOA ticket and authorisation number of an authorised event.
inline constexpr Campo EC_TICKET_CISOA{"EC_TICKET_CISOA", 748, 40, TipoCampo::Testo, 0};
inline constexpr Campo EC_AUTORIZZAZIONE_CISOA{"EC_AUTORIZZAZIONE_CISOA", 788, 10, TipoCampo::Testo, 0};
inline constexpr Campo EC_CODICI_ALTERNATIVI{"EC_CODICI_ALTERNATIVI", 798, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_799{"EC_799", 799, 1, TipoCampo::Testo, 0};
// DM10 code of an extraordinary CIG event of contribution type "00".
inline constexpr Campo EC_CODICE_DM10{"EC_CODICE_DM10", 858, 4, TipoCampo::Testo, 0};
inline constexpr Campo EC_PERIODO_INIZIO{"EC_PERIODO_INIZIO", 67, 4, TipoCampo::Data, 0};
inline constexpr Campo EC_PERIODO_FINE{"EC_PERIODO_FINE", 71, 4, TipoCampo::Data, 0};
// 'S' when the event is declared in the month.
inline constexpr Campo EC_DICHIARATO{"EC_DICHIARATO", 75, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_MESE_2{"EC_MESE_2", 230, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_ANNO_2{"EC_ANNO_2", 232, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_CONTEGGIO_246{"EC_CONTEGGIO_246", 246, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_CONTEGGIO_248{"EC_CONTEGGIO_248", 248, 2, TipoCampo::Intero, 0};
// The month and year in which the integration advanced on the event's payslips is settled with
// the authority (the same bytes as the two counts above).
inline constexpr Campo EC_MESE_CONGUAGLIO{"EC_MESE_CONGUAGLIO", 246, 2, TipoCampo::Intero, 0,
                                          "EC_CONTEGGIO_246"};
inline constexpr Campo EC_ANNO_CONGUAGLIO{"EC_ANNO_CONGUAGLIO", 248, 2, TipoCampo::Intero, 0,
                                          "EC_CONTEGGIO_248"};
inline constexpr Campo EC_LETTERA_TIPO{"EC_LETTERA_TIPO", 256, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_PAGAMENTO_DIRETTO{"EC_PAGAMENTO_DIRETTO", 257, 1, TipoCampo::Testo, 0};
// The flag the event gives the identifier of its days. Not in campi[]: the empty record keeps
// the byte zero.
inline constexpr Campo EC_258{"EC_258", 258, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_264{"EC_264", 264, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_SISTEMA_MARZO_2017{"EC_SISTEMA_MARZO_2017", 265, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_INIZIO_EFFETTIVO{"EC_INIZIO_EFFETTIVO", 274, 4, TipoCampo::Data, 0};
inline constexpr Campo EC_FINE_EFFETTIVA{"EC_FINE_EFFETTIVA", 278, 4, TipoCampo::Data, 0};
// The date of the grant provision.
inline constexpr Campo EC_DATA_PROVVEDIMENTO{"EC_DATA_PROVVEDIMENTO", 282, 4, TipoCampo::Data, 0};
inline constexpr Campo EC_AUTORIZZAZIONE{"EC_AUTORIZZAZIONE", 321, 16, TipoCampo::Testo, 0};
inline constexpr Campo EC_MESE_3{"EC_MESE_3", 421, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_ANNO_3{"EC_ANNO_3", 423, 2, TipoCampo::Intero, 0};
// 'S' for an event whose weeks are taken as paid directly.
inline constexpr Campo EC_440{"EC_440", 440, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_ORE_PER_GIORNO{"EC_ORE_PER_GIORNO", 441, 1, TipoCampo::Testo, 0};
// The hours of each day of the month, day 1 first, of an event that gives them day by day ('S' at
// 441).
inline constexpr Campo EC_ORE_GIORNO{"EC_ORE_GIORNO", 442, 7, TipoCampo::Decimale, 5, "", 31, 7};
// 'S' when the solidarity fund extends the event.
inline constexpr Campo EC_PROROGA_FONDO{"EC_PROROGA_FONDO", 806, 1, TipoCampo::Testo, 0};
// The event's declaration flag, set by the declaration of its month: blank not yet set, 'S'
// declared, 'N' not declared.
inline constexpr Campo EC_FLAG_DENUNCIA{"EC_FLAG_DENUNCIA", 806, 1,
                                        TipoCampo::Testo, 0, "EC_PROROGA_FONDO"};
// On the copy of an event counted for one event number: 'S'.
inline constexpr Campo EC_CONTATO{"EC_CONTATO", 806, 1, TipoCampo::Testo, 0, "EC_PROROGA_FONDO"};
// DM10 code that replaces the caller's own code (blank when not set); not the code at 858.
inline constexpr Campo EC_CODICE_SOSTITUTIVO{"EC_CODICE_SOSTITUTIVO", 812, 4, TipoCampo::Testo, 0};
// 'S': the directly paid extraordinary supplement is declared under L046; 'S' at 849: the
// derogation's additional item G811.
inline constexpr Campo EC_ALTERNATIVA_L046{"EC_ALTERNATIVA_L046", 848, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_DEROGA_G811{"EC_DEROGA_G811", 849, 1, TipoCampo::Testo, 0};
// 'S' when the event falls under the single 2022 ceiling.
inline constexpr Campo EC_MASSIMALE_2022{"EC_MASSIMALE_2022", 857, 1, TipoCampo::Testo, 0};

// The month and year of the payslip whose pay is the supplement's reference, when the event
// gives one.
inline constexpr Campo EC_MESE_RIFERIMENTO_CIG{"EC_MESE_RIFERIMENTO_CIG", 250, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo EC_ANNO_RIFERIMENTO_CIG{"EC_ANNO_RIFERIMENTO_CIG", 252, 2, TipoCampo::Intero,
                                               0};

inline constexpr Campo campi[] = {EC_ANNO,
                                  EC_MESE,
                                  EC_POSIZIONE,
                                  EC_EVENTO,
                                  EC_TIPO,
                                  EC_CHIUSO,
                                  EC_SEGNATO,
                                  EC_DESCRIZIONE,
                                  EC_DATA_AUTORIZZAZIONE,
                                  EC_IMPORTO,
                                  EC_ALIQUOTA,
                                  EC_SOTTOTIPO,
                                  EC_DIPENDENTE,
                                  EC_ORE_NON_AUTORIZZATE,
                                  EC_RIFERIMENTO,
                                  EC_TIPO_CONTRIBUZIONE,
                                  EC_TICKET_CISOA,
                                  EC_AUTORIZZAZIONE_CISOA,
                                  EC_CODICI_ALTERNATIVI,
                                  EC_799,
                                  EC_CODICE_DM10,
                                  EC_PERIODO_INIZIO,
                                  EC_PERIODO_FINE,
                                  EC_DICHIARATO,
                                  EC_MESE_2,
                                  EC_ANNO_2,
                                  EC_LETTERA_TIPO,
                                  EC_PAGAMENTO_DIRETTO,
                                  EC_264,
                                  EC_SISTEMA_MARZO_2017,
                                  EC_INIZIO_EFFETTIVO,
                                  EC_FINE_EFFETTIVA,
                                  EC_DATA_PROVVEDIMENTO,
                                  EC_AUTORIZZAZIONE,
                                  EC_MESE_3,
                                  EC_ANNO_3,
                                  EC_440,
                                  EC_ORE_PER_GIORNO,
                                  EC_ORE_GIORNO,
                                  EC_CONTEGGIO_246,
                                  EC_CONTEGGIO_248,
                                  EC_PROROGA_FONDO,
                                  EC_FLAG_DENUNCIA,
                                  EC_CONTATO,
                                  EC_CODICE_SOSTITUTIVO,
                                  EC_ALTERNATIVA_L046,
                                  EC_DEROGA_G811,
                                  EC_MASSIMALE_2022};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2), parteIntero(4),
                                          parteIntero(6)};
inline constexpr ParteChiave chiave1[] = {parteIntero(232), parteIntero(230)};
inline constexpr ParteChiave chiave2[] = {parteIntero(423), parteIntero(421), parteIntero(4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2}};

inline constexpr Tracciato tracciato{"evcig", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// The amount of the event that the saved payslips paid, kept by their save and deletion beside
// the hours at 60. Outside the field list.
inline constexpr Campo EC_IMPORTO_BUSTE{"EC_IMPORTO_BUSTE", 76, 7, TipoCampo::Decimale, 5};

// The worker counts of an event of class "B" (EC_LETTERA_TIPO), kept by the save and deletion of
// the payslips: the weekly contract hours of workers ("O") and clerks ("I"), at most 40.00; the
// hours and the number of workers and clerks by suspension kind "1" and "2" (EC_SOSPENSIONE).
// Outside the field list, so that an empty record keeps its zeros there.
inline constexpr Campo EC_ORE_SETTIMANALI_OPERAI{"EC_ORE_SETTIMANALI_OPERAI", 90, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo EC_ORE_SETTIMANALI_IMPIEGATI{"EC_ORE_SETTIMANALI_IMPIEGATI", 97, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo EC_ORE_OPERAI_1{"EC_ORE_OPERAI_1", 104, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EC_ORE_IMPIEGATI_1{"EC_ORE_IMPIEGATI_1", 111, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EC_ORE_OPERAI_2{"EC_ORE_OPERAI_2", 118, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EC_ORE_IMPIEGATI_2{"EC_ORE_IMPIEGATI_2", 125, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EC_NUMERO_OPERAI_1{"EC_NUMERO_OPERAI_1", 238, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_NUMERO_IMPIEGATI_1{"EC_NUMERO_IMPIEGATI_1", 240, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_NUMERO_OPERAI_2{"EC_NUMERO_OPERAI_2", 242, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_NUMERO_IMPIEGATI_2{"EC_NUMERO_IMPIEGATI_2", 244, 2, TipoCampo::Intero, 0};
// The suspension kind of the event: "1" or "2".
inline constexpr Campo EC_SOSPENSIONE{"EC_SOSPENSIONE", 260, 1, TipoCampo::Testo, 0};
// The description of the event type, 30 characters blank-padded.
inline constexpr Campo EC_DESCRIZIONE_TIPO{"EC_DESCRIZIONE_TIPO", 11, 30,
                                           TipoCampo::Testo,      0,  "EC_SEGNATO"};

// What the payslip engine writes from the CIG item's event window, outside the field list: the
// amount and the second amount entered, the third reference value of an event created with a
// caller's reference ("X" at 263), the reference code the event's links are matched against, two
// flags and a text of the window, the mark written "N" for type 3 and "S" for the others, and the
// six fields of the operating unit (87 bytes) copied from its record.
inline constexpr Campo EC_IMPORTO_VOCE{"EC_IMPORTO_VOCE", 83, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EC_CREATO_CON_RIFERIMENTO{"EC_CREATO_CON_RIFERIMENTO", 263, 1,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo EC_CODICE_RIFERIMENTO{"EC_CODICE_RIFERIMENTO", 419, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_TERZO_RIFERIMENTO{"EC_TERZO_RIFERIMENTO", 425, 2, TipoCampo::Intero, 0};
inline constexpr Campo EC_435{"EC_435", 435, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_436{"EC_436", 436, 1, TipoCampo::Testo, 0};
// Copied with the event into the item's CIG window (its byte 475).
inline constexpr Campo EC_438{"EC_438", 438, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_DATI_UNITA_OPERATIVA{"EC_DATI_UNITA_OPERATIVA", 661, 87, TipoCampo::Testo,
                                               0};
inline constexpr Campo EC_TESTO_VOCE{"EC_TESTO_VOCE", 816, 30, TipoCampo::Testo, 0};
inline constexpr Campo EC_846{"EC_846", 846, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_847{"EC_847", 847, 1, TipoCampo::Testo, 0};
inline constexpr Campo EC_IMPORTO_VOCE_2{"EC_IMPORTO_VOCE_2", 850, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::evcig
