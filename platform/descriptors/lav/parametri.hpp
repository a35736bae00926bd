#pragma once
// parametri: the parameter record of a declaration run (the first 512 characters of the wizard's
// options record, the same bytes as "lavmente"), passed by address to every step of the run and
// read and written by them. Integers are 2-byte integers. It is a work area only: no archive
// stores it.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::parametri {

// Section letter of the run: "D" employees, "C" collaborators, "T" all kinds, "P" other payees,
// "I" public-sector employees, "E" entertainment workers, "M" agricultural employees.
inline constexpr Campo PAR_SEZIONE{"PAR_SEZIONE", 10, 1, TipoCampo::Testo, 0};
// Work integers that the posting and reconciliation steps fill for the item in hand.
inline constexpr Campo PAR_LAVORO_1{"PAR_LAVORO_1", 11, 2, TipoCampo::Intero, 0};
// The public-sector worker list keeps its body filter in the first work integer.
inline constexpr Campo PAR_FILTRO_ENTE{"PAR_FILTRO_ENTE", 11, 2, TipoCampo::Intero, 0, "PAR_LAVORO_1"};
inline constexpr Campo PAR_LAVORO_2{"PAR_LAVORO_2", 13, 2, TipoCampo::Intero, 0};
// ... and its office filter in the second.
inline constexpr Campo PAR_FILTRO_SEDE{"PAR_FILTRO_SEDE", 13, 2, TipoCampo::Intero, 0, "PAR_LAVORO_2"};
inline constexpr Campo PAR_LAVORO_3{"PAR_LAVORO_3", 15, 2, TipoCampo::Intero, 0};
// The average daily pay of the month reads the INPS position number of the run in the third.
inline constexpr Campo PAR_NUMERO_POSIZIONE{"PAR_NUMERO_POSIZIONE", 15, 2, TipoCampo::Intero, 0,
                                            "PAR_LAVORO_3"};
// Year and month (1-12) of the declaration.
inline constexpr Campo PAR_ANNO{"PAR_ANNO", 19, 2, TipoCampo::Intero, 0};
inline constexpr Campo PAR_MESE{"PAR_MESE", 21, 2, TipoCampo::Intero, 0};
// Payroll employee code of the person in work.
inline constexpr Campo PAR_DIPENDENTE{"PAR_DIPENDENTE", 109, 2, TipoCampo::Intero, 0};
// Company in work: the driver stores it before any step of the company runs.
inline constexpr Campo PAR_AZIENDA{"PAR_AZIENDA", 111, 2, TipoCampo::Intero, 0};
// The print code of the building-sector reduction (L207) arrears lines, copied from the print job
// at its start. Out of the field list: the empty options record keeps zero bytes there.
inline constexpr Campo PAR_CODICE_STAMPA_L207{"PAR_CODICE_STAMPA_L207", 320, 4, TipoCampo::Testo, 0};
// Member company of a joint company in work (agricultural declarations).
inline constexpr Campo PAR_AZIENDA_MEMBRO{"PAR_AZIENDA_MEMBRO", 333, 2, TipoCampo::Intero, 0};
// Last month of the range chosen in the wizard.
inline constexpr Campo PAR_ULTIMO_MESE{"PAR_ULTIMO_MESE", 335, 2, TipoCampo::Intero, 0};
// Position number of the joint company's referent; while a joint company's payslip carries the
// referent's position, the payslip's own position number is kept here.
inline constexpr Campo PAR_POSIZIONE_REFERENTE{"PAR_POSIZIONE_REFERENTE", 352, 2, TipoCampo::Intero, 0};
inline constexpr Campo PAR_POSIZIONE_CONGIUNTA{"PAR_POSIZIONE_CONGIUNTA", 352, 2, TipoCampo::Intero, 0, "PAR_POSIZIONE_REFERENTE"};
// The prints over a range of months keep the range's last year in the same bytes.
inline constexpr Campo PAR_ULTIMO_ANNO{"PAR_ULTIMO_ANNO", 352, 2, TipoCampo::Intero, 0, "PAR_POSIZIONE_REFERENTE"};
// The pay item of the agricultural event group being declared, for the CISOA data of its
// element. Out of the field list: a working field of the agricultural builder only.
inline constexpr Campo PAR_CAUSALE_EVENTO_DMAG{"PAR_CAUSALE_EVENTO_DMAG", 356, 2, TipoCampo::Intero, 0};
// INPS position filter: blank, or never written, means every position of the company.
inline constexpr Campo PAR_FILTRO_POSIZIONE{"PAR_FILTRO_POSIZIONE", 471, 10, TipoCampo::Testo, 0};
// Reduction already applied in the run (7-byte decimal), accumulated by the relief steps.
inline constexpr Campo PAR_ACCUMULO_RIDUZIONE{"PAR_ACCUMULO_RIDUZIONE", 505, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {PAR_SEZIONE,
                                  PAR_LAVORO_1,
                                  PAR_FILTRO_ENTE,
                                  PAR_LAVORO_2,
                                  PAR_FILTRO_SEDE,
                                  PAR_LAVORO_3,
                                  PAR_ANNO,
                                  PAR_MESE,
                                  PAR_DIPENDENTE,
                                  PAR_AZIENDA,
                                  PAR_AZIENDA_MEMBRO,
                                  PAR_ULTIMO_MESE,
                                  PAR_POSIZIONE_REFERENTE,
                                  PAR_POSIZIONE_CONGIUNTA,
                                  PAR_ULTIMO_ANNO,
                                  PAR_FILTRO_POSIZIONE,
                                  PAR_ACCUMULO_RIDUZIONE};

inline constexpr Tracciato tracciato{"parametri", 512, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::parametri
