/*
 * Works out the family-allowance days of a payslip from the day records of the attendance sheet.
 * fnContaGiorniLavorativiMese cuts the period into calendar weeks; for each one the sheet days are
 * judged one by one, their hours, covered absences and plain absences gathered in a
 * SettimanaAssegni, and the totals turned into days. The sum is held to 26, raised to 26 for a
 * full month, lowered by what earlier payslips of the month carry, and stored in the payslip.
 * fnGiorniAssegniBustaPeriodo runs the same count for another stored payslip by pointing the
 * shared context at that payslip's records and restoring it afterwards.
 */
#include "payslip_engine/assegni/giorni_assegni_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/giorni_mese.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/assenze_malattia_mensili.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace ev = pds::eventi;
namespace pr = pds::pres;
using core::Dec;

constexpr int SABATO = 6;
constexpr int DOMENICA = 7;

bool apriPres(isam::ArchivioAperto& pres) {
    if (pres) return true;
    sbErroreAperturaArchivio("pres", pres.errore());
    return false;
}

bool calendarioConGiorniS(CalcoloBustaContext* ctx) {
    return fnCalendarioHaGiorniS(
               ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO)) != 0;
}

struct SommaAltreBuste {
    int giorni = 0;
    Dec ore;
};

int sommaBusta(char* busta, void* dati) {
    auto* somma = static_cast<SommaAltreBuste*>(dati);
    somma->giorni += pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
    somma->ore = somma->ore + pds::dec(busta, bu::BU_ORE_LAVORATE);
    return 1;
}

// The employee's base payslips of the month that come before this one.
SommaAltreBuste altreBuste(const char* busta) {
    SommaAltreBuste somma;
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1, mese,
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0, sommaBusta,
        &somma);
    return somma;
}

// The weekly hours threshold of an employee paid a fixed amount: the general table's, else 24.
Dec sogliaSettimanaleImportoFisso() {
    std::vector<char> tabella(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabella.data(), 1) ==
        1) {
        // A table that is not found, or that holds zero hours, falls through to 24. Zero must not
        // be returned as a threshold, because a week without one worked hour would then reach it
        // and give six days.
        const Dec ore = pds::dec(tabella.data(), pds::tabe::TE_1_ORE_SETTIMANALI_ASSEGNI);
        if (!ore.zero()) return ore;
    }
    return Dec::daIntero(24);
}

}  // namespace

void sbFineSettimanaCalendario(CalcoloBustaContext* ctx, int32_t data, int32_t* risultato,
                               int avanti) {
    const int passo = avanti != 0 ? 1 : -1;
    // fnTipoGiornoOrario receives a day number without its month, so the loop sets the month in
    // view before each call. The caller's month is kept here and put back after the search.
    const int meseVista = ctx->tabelle.meseVistaCalendario;
    std::vector<char> calendario(DIMENSIONE_RECORD, '\0');
    int annoLetto = 0;
    bool letto = false;
    // A week holds one closing day at most seven days away; without a calendar the Sunday closes.
    int32_t trovato = 0;
    for (int i = 0; i < 7 && trovato == 0; ++i) {
        const int32_t d = data + passo * i;
        const core::DataCivile c = core::dataDaNumero(d);
        // One calendar record serves the months of a whole year, so a new one is read only when
        // the year changes: going forward from 30 December, the third step, 1 January, causes a
        // second reading. After a failed reading the days of that year are tested as plain
        // Sundays.
        if (c.anno != annoLetto) {
            annoLetto = c.anno;
            letto = fnLeggiCalendarioAnnoMese(ctx, calendario.data(), c.anno, c.mese) == 0;
        }
        char tipo = ' ';
        if (letto) {
            ctx->tabelle.meseVistaCalendario = c.mese;
            fnTipoGiornoOrario(ctx, c.giorno, &tipo, calendario.data());
        } else if (core::giornoSettimana(d) == DOMENICA) {
            tipo = 'D';
        }
        if (tipo == 'D' || tipo == 'E') trovato = d;
    }
    ctx->tabelle.meseVistaCalendario = meseVista;
    if (trovato == 0) {
        // A calendar week without a closing day: the Sunday closes it.
        int32_t d = data;
        while (core::giornoSettimana(d) != DOMENICA)
            d += passo;
        trovato = d;
    }
    *risultato = trovato;
}

// Judges one day of the sheet in three steps: the worked hours, then each event slot, then the
// verdict. It adds to the caller's counters and does not clear them, so one set can run over a
// whole week. `stato` moves to 1 only from -1, while 0 may be set at any time; one failing day
// therefore marks the week until the caller resets it.
int fnValutaGiornoPresenzeAssegni(CalcoloBustaContext* ctx, const char* giorno, Dec* ore,
                                  Dec* oreStraordinario, int* coperti, int* assenze, int* stato) {
    const char* anagrafica = ctx->anagraficaDipendente;
    const bool conGiorniS = calendarioConGiorniS(ctx);
    const bool fisso = fnDipendenteConImportoFisso(ctx) == 1;
    const bool fissoMese = fnDipendenteConImportoFissoMese(ctx) == 1;
    const bool lavorativo = pds::lettera(giorno, pr::PR_FESTIVO) == 'N';
    const bool riposo = pds::lettera(giorno, pr::PR_FESTIVO) == 'S';
    const Dec lavorate = pds::dec(giorno, pr::PR_ORE);
    bool conta = false, esclusa = false, assenzaContata = false;
    if (!lavorate.zero()) {
        *ore = *ore + lavorate;
        conta = true;
        if (*stato == -1) *stato = 1;
    }
    // The class of the first slot's event: a holiday whose wage supplement stands in the second.
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    // This is settled before the loop because `evento` is a single buffer, which the loop reuses
    // for each slot with hours.
    bool primoFestivo = false;
    if (const int primo = pds::intero(giorno, pr::PR_EVENTO, 0);
        primo != 0 && fnLeggiTabellaEventi(primo, evento.data()) == 1)
        primoFestivo = pds::testo(evento.data(), ev::EV_MARCA) == "FES";
    for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
        const Dec oreSlot = pds::dec(giorno, pr::PR_ORE_EVENTO, k);
        if (oreSlot.zero()) continue;
        const int classe =
            fnClasseEventoDaCodice(pds::intero(giorno, pr::PR_EVENTO, k), evento.data());
        if (classe == CLASSE_EVENTO_ASSENZA) {
            ++*assenze;
            assenzaContata = true;
            // With a calendar that has S days an absence marks the week as broken even when hours
            // were worked; on another calendar only a day without worked hours does. Four hours
            // worked and four of absence count the day and add one absence in both cases, but set
            // `stato` to 0 only in the first.
            if (conGiorniS || lavorate.zero()) *stato = 0;
        } else if (classe == CLASSE_EVENTO_STRAORDINARIO) {
            *ore = *ore + oreSlot;
            *oreStraordinario = *oreStraordinario + oreSlot;
            conta = true;
        } else if (classe == CLASSE_EVENTO_TUTELATO) {
            ++*coperti;
            if (*stato == -1) *stato = 1;
            const bool cig = fnIsEventoCigAssegni(evento.data()) == 1;
            if (cig && k == 1 && primoFestivo) esclusa = true;
            // On a day that is not a working day the event counts only if its table entry has 'S'
            // at EV_PAGATO_AZIENDA. A wage supplement meets two further bars: a fixed amount on an
            // older release, and a fixed monthly amount when the supplement stands in slot 1; in
            // slot 0 it passes the second bar.
            if (lavorativo || pds::lettera(evento.data(), ev::EV_PAGATO_AZIENDA) == 'S') {
                if (!cig)
                    conta = true;
                else if (fisso && fnBustaReleaseCorrente(ctx->recordBusta) == 0)
                    ;  // an older-release payslip of a fixed amount: the supplement changes nothing
                else if (!fissoMese || k != 1)
                    conta = true;
            } else if (riposo && fissoMese && cig && k != 0) {
                esclusa = true;
            }
        }
    }
    const bool contato = conta && !esclusa;
    // An uncounted rest day or holiday is normally neutral; it breaks the week only if the master
    // record has 'S' at one of the two flags. The absence is added here only when no slot has
    // already added one, so a day absent in one slot gives 1 and not 2.
    if (!contato && (lavorativo || pds::lettera(anagrafica, dip::DIP_ORE_DICHIARATE) == 'S' ||
                     pds::lettera(anagrafica, dip::DIP_1831) == 'S')) {
        *stato = 0;
        if (!assenzaContata) ++*assenze;
    }
    return contato ? 1 : 0;
}

int fnGiornoPresenzeContaAssegni(CalcoloBustaContext* ctx, int32_t data) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!apriPres(pres)) return 0;
    std::vector<char> r(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    if (leggiGiornoFoglio(pres, r, pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), data) != 0)
        return 0;
    Dec ore, straordinario;
    int coperti = 0, assenze = 0, stato = -1;
    return fnValutaGiornoPresenzeAssegni(ctx, r.data(), &ore, &straordinario, &coperti, &assenze,
                                         &stato);
}

int fnContaGiorniSettimanaPresenze(CalcoloBustaContext* ctx, char tipo, int32_t primo,
                                   int32_t ultimo, int32_t inizioPeriodo, int32_t finePeriodo,
                                   SettimanaAssegni* s) {
    (void)finePeriodo;
    // Only these four are cleared here. The absence counters and `stato` must be reset by the
    // caller before each week, and the overtime must not be, because it runs through the month.
    s->ore = Dec{};
    s->orePrima = Dec{};
    s->giorni = 0;
    s->giorniPrima = 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!apriPres(pres)) return 0;
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const bool fisso = fnDipendenteConImportoFisso(ctx) == 1;
    const bool conGiorniS = !fisso && calendarioConGiorniS(ctx);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int32_t assunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    bool sabatoAggiungibile = true, visto = false;
    std::vector<char> r(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    for (int32_t d = primo; d <= ultimo; ++d) {
        if (leggiGiornoFoglio(pres, r, dipendente, d) != 0) continue;
        visto = true;
        // Days of the week that precede the period go to separate counters, so the first week can
        // use their hours for the threshold without paying their days.
        if (d >= inizioPeriodo) {
            const int conta = fnValutaGiornoPresenzeAssegni(
                ctx, r.data(), &s->ore, &s->oreStraordinario, &s->coperti, &s->assenze, &s->stato);
            s->giorni += conta;
            if (conta == 1 && core::giornoSettimana(d) == SABATO) sabatoAggiungibile = false;
        } else {
            Dec straordinarioPrima;
            s->giorniPrima +=
                fnValutaGiornoPresenzeAssegni(ctx, r.data(), &s->orePrima, &straordinarioPrima,
                                              &s->copertiPrima, &s->assenzePrima, &s->stato);
            const core::DataCivile c = core::dataDaNumero(d);
            // A day of the payslip's month before the hiring is treated as already taken. With the
            // period starting on a Wednesday hiring, an idle Monday and Tuesday found on the sheet
            // make `giorniPrima` 2, and a week at the threshold then gives 6 - 2 = 4 days.
            if (c.anno == anno && c.mese == mese && assunzione > 0 && d < assunzione)
                ++s->giorniPrima;
            sabatoAggiungibile = false;
        }
    }
    // A five-day calendar: the Saturday of a week covered by a protected absence is counted.
    const bool fineAmmessa = tipo != 'F' || (pds::data(busta, bu::BU_DATA_CESSAZIONE) <= 0 &&
                                             core::giornoSettimana(ultimo) == SABATO);
    // Five covered days from Monday to Friday become six here. The addition needs a Saturday that
    // has not counted by itself, no plain absence and no sheet day before the period; a week cut
    // by the period end must also stop on a Saturday, on a payslip without a termination date.
    if (conGiorniS && sabatoAggiungibile && fineAmmessa && visto &&
        (s->coperti != 0 || (!s->ore.zero() && s->copertiPrima != 0)) && s->assenze == 0 &&
        s->assenzePrima == 0)
        ++s->giorni;
    s->giorni = std::min(s->giorni, 6);
    s->giorniPrima = std::min(s->giorniPrima, 6);
    return -1;
}

int fnGiorniSettimanaAssegni(CalcoloBustaContext* ctx, char tipo, const SettimanaAssegni& s,
                             int32_t finePeriodo, int* raggiunta) {
    const Dec soglia =
        fnDipendenteConImportoFisso(ctx) == 1
            ? sogliaSettimanaleImportoFisso()
            : pds::dec(ctx->datiSupplementariDipendente, da::DA_SOGLIA_ORE_SETTIMANALI_ASSEGNI);
    switch (tipo) {
        case 'I':
        case 'T': {
            // The first week may reach the threshold with the hours before the period, but the
            // days before it are taken off the six. With a threshold of 24, 16 hours on 2 days
            // before the period and 24 hours in it, 40 hours pass and 4 days are given.
            const Dec ore = tipo == 'I' ? s.ore + s.orePrima : s.ore;
            if (ore >= soglia) {
                *raggiunta = 1;
                return 6 - s.giorniPrima;
            }
            return s.giorni;
        }
        case 'F': {
            // A cut week gets six days only if nothing more can count in it: the period stops on a
            // Saturday followed by a Sunday that does not count, or on a Sunday that does not
            // count itself. A period ending on Thursday gives just the days counted, even with 32
            // hours.
            const int giorno = core::giornoSettimana(finePeriodo);
            const bool chiusa =
                (giorno == SABATO && fnGiornoPresenzeContaAssegni(ctx, finePeriodo + 1) == 0) ||
                (giorno == DOMENICA && fnGiornoPresenzeContaAssegni(ctx, finePeriodo) == 0);
            if (chiusa && s.ore >= soglia) {
                *raggiunta = 1;
                return 6;
            }
            return s.giorni;
        }
        default:
            return 0;
    }
}

int fnTotaleGiorniAssegniAltreBuste(const char* busta, CalcoloBustaContext* ctx) {
    (void)ctx;
    return altreBuste(busta).giorni;
}

void sbTotaleOreAltreBuste(const char* busta, Dec* totale) {
    *totale = Dec{};
    *totale = altreBuste(busta).ore;
}

int fnContaGiorniLavorativiMese(CalcoloBustaContext* ctx, char* altriDati) {
    (void)altriDati;
    // 1.
    if (ctx->gestionePresenze == 0) return 0;
    char* busta = ctx->recordBusta;
    // An inactive allowance clears the field, whereas the later exits, for the company's mode 2 or
    // 3 or a zero monthly threshold, leave the days that were stored before.
    if (fnAssegniFamiliariAttivi(ctx) != 1) {
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
        return 0;
    }
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    // The day tests of the weeks ask whether the calendar has Saturdays off: asked once.
    if (ctx->calendarioConGiorniS < 0)
        ctx->calendarioConGiorniS = fnCalendarioHaGiorniS(
            ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO));
    // 2. A deceased employee's month.
    if (pds::data(busta, bu::BU_DATA_CESSAZIONE) > 0 &&
        pds::lettera(busta, bu::BU_TIPO_FINE_RAPPORTO) == '4') {
        int giorni = GIORNI_MESE_CONVENZIONALI;
        if (numero > 0) giorni -= fnTotaleGiorniAssegniAltreBuste(busta, ctx);
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, std::max(giorni, 0));
        return 0;
    }
    // 3.
    const bool fisso = fnDipendenteConImportoFisso(ctx) == 1;
    const int modo = pds::intero(ctx->recordDitta, dt::DT_MODO_GIORNI_ASSEGNI);
    if (modo == 2) return 0;
    if (modo == 3 && !fisso) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int32_t primoMese = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimoMese = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    if (inizio <= 0) inizio = primoMese;
    if (fine <= 0) fine = ultimoMese;
    const Dec sogliaMensile =
        pds::dec(ctx->datiSupplementariDipendente, da::DA_SOGLIA_ORE_MENSILI_ASSEGNI);
    // On a payslip that ends with the month, or settles a termination, the count of an employee
    // without a fixed amount goes back to the first of the month. It may therefore repeat days
    // that earlier payslips already carry, which the subtraction near the end removes.
    const bool meseChiuso =
        fine == ultimoMese || pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    if (!fisso && sogliaMensile.zero()) return 0;
    // Up to the month's end (or on a termination payslip) the whole month is counted.
    if (!fisso && meseChiuso) inizio = primoMese;

    // 4. The weeks of the period.
    int32_t primo = inizio;
    // A period starting in mid-week is counted from the day after the previous closing day,
    // possibly in the month before. The search begins at `inizio - 1`: if the period starts on a
    // closing Sunday, a search from that Sunday would return it and leave its week out.
    if (core::giornoSettimana(inizio) != 1) {
        int32_t fineSettimana = 0;
        sbFineSettimanaCalendario(ctx, inizio - 1, &fineSettimana, 0);
        primo = fineSettimana + 1;
    }
    int totale = 0;
    bool tutteRaggiunte = true;
    SettimanaAssegni s;
    for (char tipo = 'I';; tipo = 'T') {
        int32_t ultimo = 0;
        sbFineSettimanaCalendario(ctx, primo, &ultimo, 1);
        if (ultimo > fine) {
            tipo = 'F';
            ultimo = fine;
        }
        s.coperti = s.assenze = s.copertiPrima = s.assenzePrima = 0;
        s.stato = -1;
        int raggiunta = 0;
        fnContaGiorniSettimanaPresenze(ctx, tipo, primo, ultimo, inizio, fine, &s);
        totale += fnGiorniSettimanaAssegni(ctx, tipo, s, fine, &raggiunta);
        // Each week must end with `stato` 1 to keep this route to the full month open: a week
        // without sheet records stays at -1 and closes it, as does a single failing day.
        if (s.stato != 1) tutteRaggiunte = false;
        if (ultimo >= fine || tipo == 'F') break;
        primo = ultimo + 1;
    }

    // 5.
    totale = std::min(totale, GIORNI_MESE_CONVENZIONALI);
    if (!fisso && meseChiuso) {
        bool meseIntero = tutteRaggiunte;
        // The monthly threshold is tried only if the period runs to the month's last day. The
        // hours are the payslip's own, the overtime and, on a numbered payslip, those of the
        // others: 100 + 8 + 60 = 168 reaches a threshold of 168. A termination before that day
        // relies on the weeks alone.
        if (fine == ultimoMese) {
            Dec ore = pds::dec(busta, bu::BU_ORE_LAVORATE) + s.oreStraordinario;
            if (numero > 0) {
                Dec altre;
                sbTotaleOreAltreBuste(busta, &altre);
                ore = ore + altre;
            }
            if (inizio == primoMese && ore >= sogliaMensile) meseIntero = true;
        }
        // Set before the earlier payslips are taken off, so that the payslips of the month
        // together stay at 26: with 10 already given, this one keeps 16.
        if (meseIntero) totale = GIORNI_MESE_CONVENZIONALI;
    }
    // The allowance days the month's earlier payslips already paid.
    if (numero > 0) totale = std::max(totale - fnTotaleGiorniAssegniAltreBuste(busta, ctx), 0);
    // 6.
    pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, totale);
    return 0;
}

namespace {

// The records of the other period's payslip that the count runs on in place of the context's.
struct RecordPeriodo {
    // The context points into these buffers during the count, so the object must outlive it and
    // the context must be restored before it is destroyed. `busteCE` is handed over zeroed; no
    // archive is read into it.
    std::vector<char> altri, conguaglio, rbuste, sbuste, busteCE;
    RecordPeriodo()
        : altri(DIMENSIONE_RECORD, '\0'),
          conguaglio(DIMENSIONE_RECORD, '\0'),
          rbuste(DIMENSIONE_RECORD, '\0'),
          sbuste(2 * DIMENSIONE_RECORD, '\0'),
          busteCE(2 * DIMENSIONE_RECORD, '\0') {}
};

// The employee's master and supplementary data of the payslip's year, and the pay code of its
// qualification, when the context holds another year's.
void anagraficaAnno(CalcoloBustaContext* ctx, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (pds::intero(ctx->anagraficaDipendente, dip::DIP_ANNO) == anno) return;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    labor::files::fnLAVAccessoAnagraficaDipendentiW32(ctx->anagraficaDipendente, anno, dipendente,
                                                      labor::files::MODO_LEGGI, 0);
    labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
        ctx->datiSupplementariDipendente, anno, dipendente, labor::files::MODO_LEGGI, 0);
    char qualifica[DIMENSIONE_RECORD] = {};
    pds::setData(qualifica, pds::tabqu::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    if (fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), 1, '2', "/usr/pag/base/tabqu",
                            qualifica, 0) == 1)
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica,
                    pds::posto(qualifica, pds::tabqu::TQ_70), 2);
}

}  // namespace

int fnGiorniAssegniBustaPeriodo(CalcoloBustaContext* ctx, int azienda, char* busta,
                                int16_t* giorniCig) {
    // 1. A main payslip of an employee in service starts from the whole month.
    const char stato = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
    // The preset is what the caller gets when the count leaves the field alone, for instance
    // because a companion record is missing or the company's mode is 2.
    if (pds::intero(busta, bu::BU_NUMERO) == 0 && stato != '4' && stato != '2')
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, GIORNI_MESE_CONVENZIONALI);
    // 2. The context as it stands, put back whatever the count does; the payslip being computed
    // and its companions stay in their slots, the count runs on records of its own.
    const auto salvato = std::make_unique<CalcoloBustaContext>(*ctx);
    RecordPeriodo r;
    // 3. The month of the payslip; a company whose sheet is the month before counts that one.
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    // The month goes back by one only when both flags are 'S', since the decrement is the last
    // operand: May becomes 4, which fails the test but keeps the new value, and January becomes 0
    // and turns into December of the year before.
    if (pds::lettera(ctx->recordDitta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
        pds::lettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'S' && --mese < 1) {
        mese = 12;
        --anno;
    }
    ctx->annoRiferimento = anno;
    ctx->meseRiferimento = mese;
    // 4. Its own companions; a missing one leaves the days as stored (or preset).
    namespace lf = labor::files;
    const bool letti =
        lf::fnLAVAccessoAltriDatiBustaW32(busta, r.altri.data(), lf::MODO_LEGGI, 0) == 0 &&
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, r.conguaglio.data(), lf::MODO_LEGGI, 0) ==
            0 &&
        lf::fnLAVAccessoDatiArchivioRBusteW32(busta, r.rbuste.data(), lf::MODO_LEGGI, 0) == 0 &&
        lf::fnLAVAccessoDatiArchivioSBusteW32(busta, r.sbuste.data(), lf::MODO_LEGGI, 0) == 0;
    if (giorniCig != nullptr) *giorniCig = 0;
    if (letti) {
        ctx->recordBusta = busta;
        ctx->altriDatiBusta = r.altri.data();
        ctx->datiNuovoConguaglio = r.conguaglio.data();
        ctx->recordRBuste = r.rbuste.data();
        ctx->datiSBuste = r.sbuste.data();
        ctx->datiBusteCE = r.busteCE.data();
        // The remembered answer about S days belongs to the payslip being computed; -1 makes the
        // count ask again for this one.
        ctx->calendarioConGiorniS = -1;
        ctx->codiceCalendario = -1;
        fnContaGiorniLavorativiMese(ctx, ctx->altriDatiBusta);
        if (ctx->gestionePresenze != 0) {
            anagraficaAnno(ctx, busta);
            fnGiorniEventiPresenzeMese(ctx, ctx->anagraficaDipendente,
                                       ctx->datiSupplementariDipendente, busta, 0);
            if (giorniCig != nullptr) {
                if (fnBustaReleaseCorrente(busta) == 1)
                    fnNuovaCig_GiorniAssegniCigFigAltriEventi(azienda, busta, nullptr, giorniCig,
                                                              0);
                else
                    *giorniCig = static_cast<int16_t>(pds::intero(busta, bu::BU_GIORNI_FONDO));
            }
        }
    }
    // 5.
    *ctx = *salvato;
    return pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
}

}  // namespace kal::payslip
