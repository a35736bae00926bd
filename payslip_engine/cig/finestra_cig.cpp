/*
 * Moves the data of one CIG event between the window's work record and an image of the "evcig"
 * record, through one table that pairs the fields of both. Preparation clears those fields,
 * applies marks and defaults, then lays the item's saved link over them. When that leaves no event
 * number, the search for a covering event can supply one, and it relies on the period and kind
 * already being in the window. The functions have no archive writes of their own; their results go
 * into the buffers the caller passes.
 */
#include "payslip_engine/cig/finestra_cig.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "payslip_engine/cig/evento_cig_finestra.hpp"
#include "payslip_engine/cig/sviluppo_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/evento_aspettativa_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
namespace fc = pds::finestra_cig;

// The event's fields as the window holds them, and where the event keeps them.
struct CampoEvento {
    // Both members point at the shared descriptors, so a field can be recognised by comparing
    // addresses, as is done for FC_TIPO_PROPRIO and the IDENTITA list.
    const pds::Campo* finestra;
    const pds::Campo* evento;
};
// The same rows drive the clearing, the copy to the entry and the copy back. A pair added here is
// cleared and sent to the entry at once, but comes back from a found event only if IDENTITA lists
// it too.
constexpr CampoEvento CAMPI_EVENTO[] = {
    {&fc::FC_EVENTO, &ec::EC_EVENTO},
    {&fc::FC_CHIUSO, &ec::EC_CHIUSO},
    {&fc::FC_AUTORIZZAZIONE, &ec::EC_DESCRIZIONE},
    {&fc::FC_DATA_AUTORIZZAZIONE, &ec::EC_DATA_AUTORIZZAZIONE},
    {&fc::FC_PERIODO_INIZIO, &ec::EC_PERIODO_INIZIO},
    {&fc::FC_PERIODO_FINE, &ec::EC_PERIODO_FINE},
    {&fc::FC_IMPORTO, &ec::EC_IMPORTO_VOCE},
    {&fc::FC_VALORE, &ec::EC_SOTTOTIPO},
    {&fc::FC_SISTEMA_2017, &ec::EC_PAGAMENTO_DIRETTO},
    {&fc::FC_444, &ec::EC_258},
    {&fc::FC_TICKET, &ec::EC_AUTORIZZAZIONE},
    {&fc::FC_TESTO, &ec::EC_TICKET_CISOA},
    {&fc::FC_TESTO_2, &ec::EC_AUTORIZZAZIONE_CISOA},
    {&fc::FC_528, &ec::EC_CODICI_ALTERNATIVI},
    {&fc::FC_529, &ec::EC_799},
    {&fc::FC_TIPO_CONTRIBUZIONE, &ec::EC_TIPO_CONTRIBUZIONE},
    {&fc::FC_532, &ec::EC_PROROGA_FONDO},
    {&fc::FC_IMPORTO_2, &ec::EC_IMPORTO_VOCE_2},
    {&fc::FC_TESTO_3, &ec::EC_TESTO_VOCE},
    {&fc::FC_SOSPENSIONE, &ec::EC_SOSPENSIONE},
    {&fc::FC_MESE_CONGUAGLIO, &ec::EC_MESE_2},
    {&fc::FC_ANNO_CONGUAGLIO, &ec::EC_ANNO_2},
    {&fc::FC_TIPO_PROPRIO, &ec::EC_ORE_NON_AUTORIZZATE},
    {&fc::FC_CON_RIFERIMENTO, &ec::EC_CREATO_CON_RIFERIMENTO},
    {&fc::FC_PAGA_CORRENTE, &ec::EC_SISTEMA_MARZO_2017},
    {&fc::FC_ASSEGNO_ORDINARIO, &ec::EC_435},
    {&fc::FC_CLASSE, &ec::EC_LETTERA_TIPO},
};
// The five entry flags of the window and of the event.
constexpr const pds::Campo* FLAG_EVENTO[] = {&ec::EC_846, &ec::EC_847, &ec::EC_ALTERNATIVA_L046,
                                             &ec::EC_DEROGA_G811, &ec::EC_MASSIMALE_2022};

// The entry of an event, an image of its record.
constexpr std::size_t LUNGHEZZA_VOCE = 2048;

// Bytes are copied raw, without conversion, so both fields of a pair must hold the same
// representation. The shorter length rules: between 10 and 6 bytes, 6 are copied, and a longer
// destination keeps its remaining bytes.
void copiaCampo(char* a, const pds::Campo& campoA, const char* da, const pds::Campo& campoDa) {
    std::memcpy(pds::posto(a, campoA), pds::posto(da, campoDa),
                static_cast<std::size_t>(std::min(campoA.lunghezza, campoDa.lunghezza)));
}

// The March 2017 rules of the kind in the period: the ordinary kinds always, derogation from
// November 2019, the others from March 2017.
char sistema2017(int tipo, int anno, int mese) {
    if (tipo == 1 || tipo == 3 || tipo == 6) return 'S';
    // Year and month become one comparable number. October 2019 gives 201910, so kind 5 gets 'N'
    // while kind 2 gets 'S'; one month later, at 201911, both get 'S'.
    const int periodo = anno * 100 + mese;
    if (tipo == 5 || tipo == 8) return periodo >= 201911 ? 'S' : 'N';
    return periodo >= 201703 ? 'S' : 'N';
}

}  // namespace

// The order is clearing, then marks and flags, then the link, each step writing over the one
// before. An early exit leaves the event number at zero, which is what lets
// sbEventoCheCopreFinestraCig look for an event afterwards.
void sbPreparaFinestraCig(CalcoloBustaContext* ctx, int n, char* finestra, char* /*altriDati*/,
                          int tipo, int /*dimensione*/, const char* opzioni) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    pds::setIntero(finestra, fc::FC_ANNO, anno);
    pds::setIntero(finestra, fc::FC_MESE_RIFERIMENTO, mese);
    pds::setIntero(finestra, fc::FC_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    // The event's fields cleared; the window's kind of event (466) is the caller's.
    for (const CampoEvento& c : CAMPI_EVENTO)
        if (c.finestra != &fc::FC_TIPO_PROPRIO)
            std::memset(pds::posto(finestra, *c.finestra), 0,
                        static_cast<std::size_t>(c.finestra->lunghezza));
    // This must follow the clearing loop, because FC_SISTEMA_2017 is one of the table's fields and
    // would be zeroed again. The same holds for the reference mark and the contribution type
    // below.
    pds::setLettera(finestra, fc::FC_SISTEMA_2017, sistema2017(tipo, anno, mese));
    if (opzioni != nullptr && pds::lettera(opzioni, fc::FC_CON_RIFERIMENTO) == 'X') {
        pds::setLettera(finestra, fc::FC_CON_RIFERIMENTO, 'X');
        pds::copia(finestra, opzioni, fc::FC_MESE_EVENTO);
        pds::copia(finestra, opzioni, fc::FC_ANNO_EVENTO);
    }
    // The five flags are not in the table, so the clearing does not reach them. An option replaces
    // all five; without one, flags 0 and 1 are set, flag 4 only from 2022, and the others keep
    // what the caller's record held.
    if (opzioni != nullptr) {
        pds::copia(finestra, opzioni, fc::FC_TIPO_CONTRIBUZIONE);
        for (int k = 0; k < 5; ++k)
            pds::setLettera(finestra, fc::FC_FLAG_EVENTO,
                            pds::lettera(opzioni, fc::FC_FLAG_EVENTO, k), k);
    } else {
        pds::setLettera(finestra, fc::FC_FLAG_EVENTO, '3', 0);
        pds::setLettera(finestra, fc::FC_FLAG_EVENTO, '3', 1);
        if (anno > 2021) pds::setLettera(finestra, fc::FC_FLAG_EVENTO, 'S', 4);
    }
    // The event the item is already linked to.
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioEvCigBs(0, percorso) <= 0) return;
    std::vector<char> legame(static_cast<std::size_t>(ev_cig_busta::LUNGHEZZA), '\0');
    // The link is found by the payslip and the item code of row n. Any result other than 1 counts
    // as no link, and number and period stay cleared.
    if (fnLeggiRecordEvCigBs(percorso, busta, codiceRiga(ctx, n), legame.data()) != 1) return;
    pds::setIntero(finestra, fc::FC_EVENTO, pds::intero(legame.data(), eb::EB_EVENTO));
    const int32_t inizio = pds::data(legame.data(), eb::EB_DATA_INIZIO);
    pds::setData(finestra, fc::FC_PERIODO_INIZIO, inizio);
    pds::setData(finestra, fc::FC_PERIODO_FINE, pds::data(legame.data(), eb::EB_DATA_FINE));
    // Kinds 1 and 6: the attendance sheet's ordinary or solidarity allowance over the period.
    if ((tipo == 1 || tipo == 6) && inizio > 0) {
        // The mark starts from the field cleared above, so when the sheet has no such days a zero
        // character goes back.
        char marca = pds::lettera(finestra, fc::FC_ASSEGNO_ORDINARIO);
        fnEventoAoArDaPresenze(pds::intero(busta, bu::BU_DIPENDENTE), inizio,
                               pds::data(legame.data(), eb::EB_DATA_FINE), &marca);
        pds::setLettera(finestra, fc::FC_ASSEGNO_ORDINARIO, marca);
    }
    // The link's own choice on the single ceiling wins over the option or the default, but only as
    // 'S' or 'N'. For a 2023 payslip without option flag 4 is 'S'; a link with 'N' turns it to
    // 'N', a blank one leaves it.
    const char unico = pds::lettera(legame.data(), eb::EB_MASSIMALE_UNICO);
    if (unico == 'S' || unico == 'N') pds::setLettera(finestra, fc::FC_FLAG_EVENTO, unico, 4);
}

// Bytes outside the mapped fields, flags, type and reference are left alone, so a caller that
// needs the rest empty must pass a zeroed buffer.
void sbVoceEventoDaFinestra(const char* finestra, char* voce) {
    for (const CampoEvento& c : CAMPI_EVENTO)
        copiaCampo(voce, *c.evento, finestra, *c.finestra);
    for (int k = 0; k < 5; ++k)
        pds::setLettera(voce, *FLAG_EVENTO[k], pds::lettera(finestra, fc::FC_FLAG_EVENTO, k));
    // The absence not advanced keeps the event's own type; the other kinds are the item's.
    pds::setIntero(voce, ec::EC_TIPO, pds::intero(finestra, fc::FC_TIPO_CIG));
    if (pds::lettera(finestra, fc::FC_CON_RIFERIMENTO) == 'X') {
        pds::setIntero(voce, ec::EC_MESE_RIFERIMENTO_CIG,
                       pds::intero(finestra, fc::FC_MESE_EVENTO));
        pds::setIntero(voce, ec::EC_ANNO_RIFERIMENTO_CIG,
                       pds::intero(finestra, fc::FC_ANNO_EVENTO));
    }
}

void sbEventoCheCopreFinestraCig(CalcoloBustaContext* ctx, char* finestra, const char* altriDati) {
    // An event already named, by the link for instance, is kept and no search is made.
    if (pds::intero(finestra, fc::FC_EVENTO) >= 1) return;
    std::vector<char> voce(LUNGHEZZA_VOCE, '\0');
    // The entry carries the window's period and kind into the search. Its event number is below 1
    // here, which makes direction 1 search by period instead of reading a given event.
    sbVoceEventoDaFinestra(finestra, voce.data());
    sbSincronizzaEventoCig(ctx, voce.data(), ctx->recordBusta, altriDati, 0, nullptr,
                           SINCRONIZZA_DA_EVENTO, nullptr);
    // A number still below 1 means that nothing was found, and the window has not been touched
    // yet.
    if (pds::intero(voce.data(), ec::EC_EVENTO) < 1) return;
    // What names the authorised event; the period, the kind and the marks stay as prepared.
    static const pds::Campo* const IDENTITA[] = {
        &fc::FC_EVENTO, &fc::FC_CHIUSO, &fc::FC_AUTORIZZAZIONE, &fc::FC_DATA_AUTORIZZAZIONE,
        &fc::FC_TICKET, &fc::FC_TESTO,  &fc::FC_TESTO_2,        &fc::FC_ASSEGNO_ORDINARIO,
        &fc::FC_CLASSE};
    for (const CampoEvento& c : CAMPI_EVENTO)
        if (std::find(std::begin(IDENTITA), std::end(IDENTITA), c.finestra) != std::end(IDENTITA))
            copiaCampo(finestra, *c.finestra, voce.data(), *c.evento);
}

}  // namespace kal::payslip
