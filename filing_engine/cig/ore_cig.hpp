#pragma once
// The value of a worker's authorised wage-guarantee (CIG) hours: the hourly amount of the hours
// from the theoretical monthly pay of the payslip's new-adjustment data.

namespace kal::filing {

// Adds to `importo` (7-byte decimal) the value of `ore` (7-byte decimal) at the hourly pay of the
// payslip: the yearly theoretical pay over twelve months, over the hours of the month (a month
// worked in part, a payslip with a value at 172, a working-time code 'G' or 'H', or a part-time
// of kind 'R'), over the weekly hours brought to the month (working-time code 'M'), or scaled by
// the part-time percentage; rounded to the currency of the run. `recordAzienda` is not read.
void sbCalcolaImportoOrarioEvento(const char* parametri, const char* recordAzienda,
                                  const char* dipendente, const char* busta,
                                  const char* nuovoConguaglio, const char* ore, char* importo);

// Adds to `ore` (7-byte decimal, zeroed first; may be null) the hours of the authorised event
// (`eventoCig`, an evcig record) worked by the payslip's employee within the payslip's period,
// from "/usr/pag/<company>/pres": the day's hours and those of its event slots that count for
// CIG, on the working days ('N' at 87) the event covers. Nothing when the archive cannot be
// opened.
void sbOreEventoCigPresenze(const char* parametri, const char* busta, const char* eventoCig,
                            char* ore);

// 1 when the day (day number) counts for the hourly event (types 15 to 18) of which the
// employee is a part, its hours added to `ore` (7-byte decimal) when given: the day's attendance
// hours and those of the slots that count for CIG, less a holiday slot of a holiday item of
// class 4 on a holiday. 0 otherwise, also without an event or an attendance record of the day.
int fnOreGiornoEventoCig(int azienda, int dipendente, const char* eventoCig, int giorno, char* ore);

// The collector of the payslip walk of sbImportoEventoCigBuste.
struct ContestoCumulaBuste {
    int trovato = 0;
    const char* parametri = nullptr;
    char busta[2048];
    char altriDati[2048];
    char nuovoConguaglio[2048];
};

// Visitor of the employee's payslips of the event's month: keeps the latest payslip with its
// other data and new-adjustment data, the theoretical pay (92) and the hours of the month (78)
// of the payslips kept before added to it and its period widened to theirs. A payslip whose data
// cannot be read is left out. Always 1 (go on).
int fnCumulaBusteVisitatore(char* busta, void* contesto);

// `importo` (7-byte decimal) = the value of the authorised event's hours in the month at the
// hourly pay of the employee's base and additional payslips of the event's month (0 when there
// is none). The fourth argument is not read.
void sbImportoEventoCigBuste(const char* parametri, const char* recordAzienda,
                             const char* dipendente, const void* nonLetto, const char* eventoCig,
                             char* importo);

// Marks with 'X' in `calendario` (31 characters, one per day of the month; blanked first, when
// given) the days that the employee's authorised events of the month and INPS position code
// cover: every day of an event, or only the days with hours when the event gives its hours day
// by day. 1 when the employee has an event of the month and a calendar was given, else 0 (also
// when "/usr/pag/<company>/evcigdip" cannot be opened).
int fnCalendarioEventiCigDipendente(int azienda, int anno, int mese, int posizione, int dipendente,
                                    char* calendario);

// The CIG class of a week of the payslip's employee from the attendance archive "pres" of the
// current folder: '1' CIG hours only, '2' CIG and other hours, 'X' other hours only; the class is
// left as it is when the employee has no authorised event in the month, when the week holds no
// hours, or when a sickness event falls in the week. The week (numbered from the Sunday on or
// before 1 January) is of the year at 93 of a week record of kind 'C', else of the reference
// date's year (a 4-byte stored date), and is read within the reference date's month.
// `opzioni` is not read.
void sbClasseSettimanaCig(int azienda, char* classe, const char* recordSettimana, const char* busta,
                          int settimana, int opzioni, const char* dataRiferimento);

}  // namespace kal::filing
