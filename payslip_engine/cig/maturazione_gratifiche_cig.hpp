#pragma once
// The wage-supplement (CIG) absences that reduce what a worker accrues in the month: each CIG
// pay item of a payslip carries, through its event, an accrual class for the additional pays and
// one for holidays and leave ('1' no reduction, '2' the whole month, '3' or blank the whole month
// only past 15 CIG days, '4' the item's own hours or days). These routines turn one item into the
// hours or days of "Ore/Giorni assenza gratifica", count the CIG days of the month from the
// events or from the attendance sheet, and walk the earlier payslips of the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// The holiday and leave side: the out class the item leaves for the accrual of holidays and
// leave ('3' past 15 CIG days under class '3' or blank, '4' with the item's hours added to
// `accumulatore`, else the class itself). `causali` is the payslip's pay-item record, `indice`
// the item's place in it, `definizione` its item definition.
void sbMaturazioneGratifiche_FeriePermessi(const char* ditta, const char* anagrafica,
                                           const char* busta, const char* causali, int indice,
                                           const char* definizione, char classe, char* classeOut,
                                           char* accumulatore);

// The additional-pay side: the hours or days of the item by its class into the 7-byte absence
// accumulator; `partTime` the part-time switch of the payslip, `giorniDaEventi` counts the CIG
// days from the events whatever the company's attendance switches, `oreCig` the month's total of
// CIG hours so far. With a context every change is logged under the absence field's step.
void sbMaturazioneGratifiche_MensilitaAggiuntive(const char* ditta, const char* anagrafica,
                                                 const char* busta, const char* causali, int indice,
                                                 const char* definizione, char classe, int partTime,
                                                 char* assenza, int giorniDaEventi,
                                                 const char* oreCig, CalcoloBustaContext* ctx);

// What the payslip walk carries from one payslip to the next. The additional-pay side fills
// `assenza` (with `altriMesi` for the events of other months), the holiday side `classeOut` and
// `accumulatoreFerie`; the other is null.
struct BloccoGratificheBusta {
    const char* ditta = nullptr;
    const char* anagrafica = nullptr;
    char* assenza = nullptr;
    char* classeOut = nullptr;
    char* accumulatoreFerie = nullptr;
    char* altriMesi = nullptr;
    char* classe = nullptr;  // the class of the month, one character shared across payslips
    char* oreCig = nullptr;
    int* avvisoMostrato = nullptr;
    CalcoloBustaContext* ctx = nullptr;
};
// The visitor of the payslip walk: applies the CIG items of one stored payslip. 1 (go on).
int fnGratificheBusta_Callback(char* busta, void* blocco);

// The CIG days of the month of the payslip's period from the attendance sheet into `giorni`:
// days with CIG hours only, with the Sundays after a CIG day and the Saturdays and holidays
// between two. 0; the open error (negative) when the sheet cannot be opened.
int fnGiorniCigPresenze(const char* busta, int* giorni);
// The CIG days from the events linked to the payslip's CIG items of the month of the item at
// `indice`: their hours over the daily hours, whole, plus the weekends the events span. The day
// count (also in `giorni`), 0 when the item has no event.
int fnGiorniCigEventi(const char* ditta, const char* anagrafica, const char* busta,
                      const char* causali, int indice, int* giorni);
// 1 when the attendance event's pay item is a CIG item.
int fnEventoConCausaleCig(int codice);

}  // namespace kal::payslip
