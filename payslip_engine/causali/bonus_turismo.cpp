/*
 * Finds the hours that earn the bonus and turns them into the quantity of one payslip row. The
 * main routine filters the payslip and the employee, then asks a payslip scan for the last month
 * already paid, so that the day-by-day reading of the attendance archive starts just after it.
 * Each day's events are judged through the event table and the item definitions they point to. The
 * running total passes between the routines as a 7-byte decimal, which the caller must set before
 * the hours are added to it.
 */
#include "payslip_engine/causali/bonus_turismo.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/presenze/codici_straordinario.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace pr = pds::pres;
using core::Dec;

constexpr int ANNO_BONUS = 2023;
constexpr int PRIMO_MESE = 6;
constexpr int ULTIMO_MESE = 9;
constexpr int ULTIMO_GIORNO_SETTEMBRE = 21;
constexpr int DOMENICA = 7;
constexpr int PROSEGUI = 1;

// The item's definition into `definizione`; false when it cannot be read.
bool leggiDefinizione(int codice, std::vector<char>& definizione) {
    // The buffer is wiped before each read because callers reuse it from one item to the next:
    // without this, a code of zero would leave the previous item's definition in place.
    definizione.assign(DIMENSIONE_RECORD, 0);
    return codice > 0 && labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA,
                                                             definizione.data(), 0) == 1;
}

bool classeTra(std::string_view classe, std::initializer_list<std::string_view> classi) {
    for (const std::string_view c : classi)
        if (classe == c) return true;
    return false;
}

bool domenica(int anno, int mese, int giorno) {
    char data[4];
    core::salvaInt32(data, core::numeroGiorno(anno, mese, giorno));
    return base::GetNomeGiorno(data) == DOMENICA;
}

// The qualifying hours of one attendance day.
Dec oreGiorno(const char* giorno, bool festivo, char modo, TabellaEventiAperta& eventi) {
    Dec ore;
    std::vector<char> evento, definizione;
    // An empty or unreadable event slot is skipped rather than ending the loop, so events entered
    // after a gap still count.
    for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
        const int codice = pds::intero(giorno, pr::PR_EVENTO, k);
        if (codice == 0 || !eventi.leggi(codice, evento)) continue;
        const std::string_view classe =
            pds::testo(evento.data(), pds::eventi::EV_CLASSE_STRAORDINARIO);
        // These defaults hold when the event's item has no readable definition; the event can then
        // still qualify by its overtime class alone.
        char tipoLavoro = ' ';
        bool lavoroFestivo = false;
        if (leggiDefinizione(pds::intero(evento.data(), pds::eventi::EV_CAUSALE), definizione)) {
            tipoLavoro = pds::lettera(definizione.data(), ca::CA_BYTE_127);
            lavoroFestivo = pds::inizia(definizione.data(), ca::CA_CLASSE, "LASTR1") ||
                            pds::inizia(definizione.data(), ca::CA_CLASSE, "LASTR2") ||
                            pds::inizia(definizione.data(), ca::CA_CLASSE, "LASTR3");
        }
        const Dec oreEvento = pds::dec(giorno, pr::PR_ORE_EVENTO, k);
        // Night work counts on any day.
        Dec notturno;
        if (classe == "MGN" || tipoLavoro == 'N') {
            if (modo == '1') notturno = oreEvento;
            if (modo == '2') notturno = pds::dec(giorno, pr::PR_ORE);
        }
        // An event counted as night work skips the holiday test, so its hours are not added twice:
        // 8 hours of class MGN on a Sunday with way '1' add 8, not 16. When the night figure is
        // zero, the event goes on and may still qualify as holiday work.
        if (!notturno.zero()) {
            ore += notturno;
            continue;
        }
        if (!festivo) continue;
        if (classeTra(classe, {"STD", "STN", "LSD", "LSN"}) || tipoLavoro == 'D' ||
            tipoLavoro == 'P' || tipoLavoro == 'Q' || lavoroFestivo)
            ore += oreEvento;
    }
    return ore;
}

// Result the payslip visitor leaves for the function that starts the scan; month 0 means that no
// payslip with the bonus was met.
struct UltimoBonus {
    int mese = 0;
};

// Payslip visitor: the month of a payslip that carries a BONTUR item.
int visitaBustaBonusTurismo(char* letta, void* dati) {
    std::vector<char> causali(DIMENSIONE_RECORD, 0);
    // A payslip whose item record cannot be read is passed over and the scan goes on.
    if (labor::files::fnLAVLeggiRecordCausaleW32(letta, causali.data(), 1, 0) != 0) return PROSEGUI;
    std::vector<char> definizione;
    for (int j = 0; j < cb::CB_CODICE.ripetizioni; ++j) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, j);
        // Here, unlike in the attendance events, the first zero code ends the list.
        if (codice == 0) break;
        if (!leggiDefinizione(codice, definizione)) continue;
        if (pds::inizia(definizione.data(), ca::CA_CLASSE, "BONTUR")) {
            // Each payslip with the bonus overwrites the month, so the last one visited decides.
            // The break leaves only the loop over the items.
            static_cast<UltimoBonus*>(dati)->mese = pds::intero(letta, bu::BU_MESE);
            break;
        }
    }
    return PROSEGUI;
}

}  // namespace

// The answer is -1 on every path, so it says nothing about the outcome. If either archive does not
// open, the caller's total stays as it was; a first month later than the last one reads no day and
// adds nothing.
int fnOreBonusTurismo(int anno, int primoMese, int ultimoMese, char modo, const char* busta,
                      char* totale) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return -1;
    TabellaEventiAperta eventi;
    if (!eventi.aperta()) return -1;
    Dec ore = Dec::carica(totale, 7);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    for (int mese = primoMese; mese <= ultimoMese; ++mese) {
        // The cap falls on September alone; the other months run to their real last day.
        const int ultimo =
            mese == ULTIMO_MESE ? ULTIMO_GIORNO_SETTEMBRE : core::giorniNelMese(anno, mese);
        for (int g = 1; g <= ultimo; ++g) {
            // The same buffer serves as search key and as result, so the previous day's record is
            // cleared before the key fields are set again.
            std::fill(giorno.begin(), giorno.end(), 0);
            char* r = giorno.data();
            pds::setLettera(r, pr::PR_TIPO, 'A');
            pds::setIntero(r, pr::PR_ANNO, anno);
            pds::setIntero(r, pr::PR_MESE, mese);
            pds::setIntero(r, pr::PR_GIORNO, g);
            pds::setIntero(r, pr::PR_DIPENDENTE, dipendente);
            // A day without an attendance record adds nothing and does not stop the month.
            if (pres.leggiEsatto(giorno) != 0) continue;
            const bool festivo = domenica(anno, mese, g) || fnGiornoPresenzeFestivo(r) == 1;
            ore += oreGiorno(r, festivo, modo, eventi);
        }
    }
    ore.salva(totale, 7);
    return -1;
}

int fnMeseUltimoBonusTurismo(int anno, int primoMese, int ultimoMese, const char* busta,
                             int* mese) {
    UltimoBonus ultimo;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, primoMese, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1, ultimoMese,
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        visitaBustaBonusTurismo, &ultimo);
    // The caller's month is written only when a bonus was found, and a null pointer is accepted by
    // those who need just the yes or no.
    if (ultimo.mese == 0) return 0;
    if (mese != nullptr) *mese = ultimo.mese;
    return 1;
}

void sbCalcolaBonusTurismo(CalcoloBustaContext* ctx, const char* busta, void* /*riservato1*/,
                           void* /*riservato2*/) {
    if (ctx == nullptr || busta == nullptr) return;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0) return;
    // Both ends of the pay period are compared as day numbers: a period that starts on 31 May or
    // ends on 1 January 2024 is refused.
    if (pds::data(busta, bu::BU_PERIODO_INIZIO) < core::numeroGiorno(ANNO_BONUS, PRIMO_MESE, 1) ||
        pds::data(busta, bu::BU_PERIODO_FINE) > core::numeroGiorno(ANNO_BONUS, 12, 31))
        return;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int dipendente = pds::intero(anagrafica, pds::dip::DIP_NUMERO);
    std::vector<char> datiC(4096, 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), pds::intero(anagrafica, pds::dip::DIP_ANNO), dipendente, 1, 1) != 0)
        return;
    if (pds::lettera(datiC.data(), pds::dipc::DC_BONUS_TURISMO) != 'S') return;
    std::vector<char> scheda2022(DIMENSIONE_RECORD, 0);
    // Only a 2022 card that can be read and shows more than the limit stops the bonus: 40,000.00
    // exactly goes on, and so does an employee without a 2022 card.
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda2022.data(), 2022, dipendente, 1,
                                                        0) == 0 &&
        pds::dec(scheda2022.data(), pds::dip::DIP_N_REDDITO_ANNO) > Dec::daIntero(40000)) {
        fnMessaggioBusta(10, 21, 0, 12,
                         "Il reddito del dipendente dell'anno 2022 \xe8 superiore a Euro 40.000. "
                         "In questo caso non ha diritto alla corresponsione del Bonus turismo "
                         "DL.48/2023.");
        return;
    }
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int ultimoMese = std::min(meseBusta, ULTIMO_MESE);
    int pagato = 0;
    // On a September payslip with the last bonus paid in July, the hours run from August to 21
    // September. On a November payslip with the bonus paid in September, the first month is 10 and
    // the last 9, so no day is read and no row is set.
    const int primoMese =
        fnMeseUltimoBonusTurismo(ANNO_BONUS, PRIMO_MESE, meseBusta, busta, &pagato) == 1
            ? pagato + 1
            : PRIMO_MESE;
    char totale[7] = {};
    fnOreBonusTurismo(ANNO_BONUS, primoMese, ultimoMese,
                      pds::lettera(datiC.data(), pds::dipc::DC_ORE_BONUS_TURISMO), busta, totale);
    if (Dec::carica(totale, 7) > Dec{})
        fnImpostaRigaPersonalizzazioneQuantita(ctx, totale, "BONTUR");
}

}  // namespace kal::payslip
