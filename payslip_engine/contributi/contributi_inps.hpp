#pragma once
// The employee's INPS contribution of a payslip ("Ritenute INPS") and the contribution steps run
// around it in their fixed order: the period's INPS values, the conventional minimum and the INPS
// minimum wage, the pension ceiling of art. 2 L.335/95 with its warnings, the additional IVS
// contribution above the first pension band (monthly and on the year); the driver that runs them
// with the funds is fondi/driver_contributi.
//
// Contributions are base x rate / 100 rounded to the cent (mode 0); bases are rounded to the
// whole euro (mode 1).

#include "payslip_engine/contesto/argomenti_passo.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The period's INPS values into the context (once per calculation): the contract's minimum
// record and kind, the year's ceiling and bands, the additional rate, the qualification's rates.
void sbCaricaValoriContributiINPS(CalcoloBustaContext* ctx);

// Conventional minimum of the contract re-proportioned to the payslip's days (before the driver).
void sbMinimaleConvenzionale(CalcoloBustaContext* ctx);
// The INPS minimum wage and the contractual pay against the social-security base.
void sbApplicaMinimaleINPS(CalcoloBustaContext* ctx, char* altriDati);
void sbCalcolaMinimaleINPSRiproporzionato(CalcoloBustaContext* ctx);
void sbConfrontoMinimaleRiproporzionato(CalcoloBustaContext* ctx);
// The contribution charged on the greater of the conventional minimum and the effective pay; 0,
// or 1 when the effective pay cannot be had (nothing is charged).
int sbMinimaleRetribuzioneEffettiva(CalcoloBustaContext* ctx);

// Rates over the L.335/95 ceiling: total and employee rate less the IVS shares (7-byte decimals).
void fnAliquoteEccedenzaMassimale(CalcoloBustaContext* ctx, char* altriDati, char* aliquotaTotale,
                                  char* aliquotaDipendente);
// The ceiling on the year's INPS base: the excess A and its contribution B.
void sbMassimaleL335Busta(CalcoloBustaContext* ctx, char* altriDati, char* eccedenza,
                          char* contributo);
// The two warnings of an exceeded ceiling, each at most once per context.
void fnControlloMassimaleL335(CalcoloBustaContext* ctx);
// The additional IVS contribution of the month on the part above the monthly band.
void sbContributoAggiuntivoMensile(CalcoloBustaContext* ctx);
// The employee contribution and the additional contribution of the month on the INPS base less
// the second correction amount, into the context (aggiuntivoCorretto).
void sbContributoAggiuntivoCorretto(CalcoloBustaContext* ctx);
// The year's additional contribution on the annual base (7-byte decimal) less the second
// correction amount against the annual band, and its balance against what was charged (7-byte
// decimal), into the context.
void sbContributoAggiuntivoAnnualeCorretto(CalcoloBustaContext* ctx, const char* imponibileAnnuo,
                                           const char* trattenuto);
// Year-end recomputation of the additional contribution on the year's base (flag unused here).
void sbImponibileAnnualeIVS(CalcoloBustaContext* ctx, char* altriDati, int flag);
// The employee's contribution rate of the payslip (712) net of the period's relief rate, into
// `aliquota` (7-byte decimal): the rate the contributions of amounts taxed apart are worked at.
void fnAliquotaDipendenteNetta(CalcoloBustaContext* ctx, char* aliquota);

// The year's payslips of the employee before this one, kinds in `generi` ("AB"): their INPS
// bases into totale1 and their additional contributions into totale2. 0, or -1 when the payslip
// archive cannot be opened.
int fnSommaImportiBusteAnno(CalcoloBustaContext* ctx, const char* busta, char* totale1,
                            char* totale2, const char* generi);
// The INPS bases of the employee's payslips of the same month that precede this one.
int fnImponibileBusteStessoMese(CalcoloBustaContext* ctx, const char* busta, char* totale);

// Union dues: the six slots of the other-data table cleared, every 'P' row of personalisation
// "TRSIN" valued (base x rate %, else base x quantity, else the base; negated for '-'; to the
// cent) and posted.
void sbCalcolaTrattenutaSindacale(CalcoloBustaContext* ctx, char* altriDati);
// Posts the amount of a union-dues row into the first free slot with its union code (the
// employee's, else the item's); a full table leaves it unposted.
void sbRegistraTrattenutaSindacale(CalcoloBustaContext* ctx, char* altriDati, const char* riga);
// Posts valued row n when it is a union-dues row (personalisation TRSIN or TRSFIS) into the
// payslip's other data; nothing without other data.
void sbTotaliSindacaliCausale(CalcoloBustaContext* ctx, int n);

// The new payslip's INPS steps, called by name: the conventional minimum (numero 0: 1 when the
// contract holds a monthly conventional minimum; numero 1: applies it), the yearly IVS base and
// the ceiling of law 335/1995 (the contributions' step is the driver's).
int passoMinimaleConvenzionale(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoImponibileAnnualeIVS(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoControlloMassimaleL335(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);

}  // namespace kal::payslip
