/*
 * Works out the monthly hiring incentive as the smaller of a third of the adjusted INPS base and a
 * ceiling of 650, both cut to the days the incentive is valid in. Incentive rows already on the
 * payslip take precedence over the calculation; otherwise the validity dates and the operator's
 * choice, which is stored on the payslip, decide whether it runs. The month's earlier payslips are
 * visited to lower the ceiling by what they took. A separate routine writes an amount into the row
 * of a given personalisation, creating the row when there is none.
 */
#include "payslip_engine/contributi/incentivo_dl76.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace da = pds::dipa;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr int CAUSALI_CBUSTE = 40;

bool definizioneCon(int codice, std::string_view personalizzazione) {
    char definizione[DIMENSIONE_RECORD] = {};
    return fnCausaleEsiste(codice, definizione) == 1 &&
           pds::testo(definizione, ca::CA_CLASSE) == personalizzazione;
}

// The amounts of the used rows whose definition carries the personalisation; with `soloBloccate`
// only the rows locked by the calculation.
Dec totaleRighe(const CalcoloBustaContext* ctx, std::string_view personalizzazione,
                bool soloBloccate) {
    Dec totale;
    // The scan ends at the first row with code 0, so rows in use must stay packed from the top; a
    // gap would hide the rows after it.
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        // The lock is compared with the byte value 1, not with the character '1'.
        if (soloBloccate && pds::lettera(r, rcb::RCB_BLOCCATA) != 1) continue;
        if (definizioneCon(codiceRiga(ctx, n), personalizzazione))
            totale += pds::dec(r, rcb::RCB_IMPORTO);
    }
    return totale;
}

int32_t giorni(int32_t dal, int32_t al) {
    return al - dal + 1;
}

bool nelMese(const core::DataCivile& d, int anno, int mese) {
    return d.anno == anno && d.mese == mese;
}

// `su` is the number of days the value stands for and `per` the days to keep: 900 over 30 days for
// 21 days is 630. `su` must not be 0.
Dec riproporziona(Dec valore, int32_t su, int32_t per) {
    return valori::dividi(valore, Dec::daIntero(su)) * Dec::daIntero(per);
}

constexpr const char* DOMANDA =
    "Per il lavoratore risulta attiva la procedura di calcolo dell'incentivo per assunzione "
    "stabilito dall'articolo 1 del D.L. 76/2013.\nSe nel mese viene a mancare l'incremento "
    "dell'occupazione aziendale, rispetto alla media dei lavoratori occupati nell'anno precedente "
    "all'assunzione o trasformazione l'incentivo non pu\xf2 essere fruito.\nSi vuole procedere al "
    "calcolo dell'incentivo per il mese in elaborazione ?";

}  // namespace

void fnImpostaRigaPersonalizzazioneImporto(CalcoloBustaContext* ctx, const char* personalizzazione,
                                           char tipo, const char* importo) {
    const Dec valore = valori::arrotonda(valori::leggi(importo), 0);
    // An amount that is zero or negative after rounding ends the call here, so a row already
    // present keeps its former amount.
    if (!(valore > Dec{})) return;
    // The length is bounded by the field's width, so a text without a terminator is not read past
    // it.
    const std::string_view testo(personalizzazione,
                                 strnlen(personalizzazione, rcb::RCB_PERSONALIZZAZIONE.lunghezza));
    int n = -1;
    // An existing row is matched on the beginning of its personalisation and reused, which avoids
    // a second row for the same item.
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) > 0 && pds::inizia(riga(ctx, i), rcb::RCB_PERSONALIZZAZIONE, testo))
            n = i;
    if (n < 0) {
        for (int i = 0; i < RIGHE && n < 0; ++i)
            if (codiceRiga(ctx, i) <= 0) n = i;
        if (n < 0) return;
        char definizione[DIMENSIONE_RECORD] = {};
        const std::string chiave(testo);
        // The new row needs a readable definition that is not excluded for this type of payslip;
        // failing either, no row is written.
        if (fnLeggiCausalePersonalizzazione(chiave.c_str(), definizione) != 1 ||
            fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0)
            return;
        sbImpostaRigaDaDefinizione(ctx, n, definizione, tipo);
    }
    char* r = riga(ctx, n);
    // The unit amount stays positive and the sign goes into the amount alone: 100 on a row with
    // sign '-' gives unit 100 and amount -100.
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    pds::setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -valore : valore);
    // Restores the packed order that the row scans rely on.
    sbCompattaRigheCausali(ctx);
}

// Visitor for the month's earlier payslips. `totale` is a 7-byte decimal that is added to, so the
// caller must set it to zero before the first visit; a payslip whose items cannot be read adds
// nothing.
int fnSommaIncentivoBuste(char* busta, void* totale) {
    char causali[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, 1, 0) != 0) return 1;
    Dec somma;
    for (int i = 0; i < CAUSALI_CBUSTE; ++i) {
        const int codice = pds::intero(causali, pds::cbuste::CB_CODICE, i);
        if (codice == 0) break;
        if (definizioneCon(codice, "INCGIO"))
            somma += pds::dec(causali, pds::cbuste::CB_IMPORTO, i);
    }
    valori::aggiungi(static_cast<char*>(totale), somma);
    return 1;
}

void sbIncentivoAssunzioniDL76(CalcoloBustaContext* ctx, const char* contributo, char* risultato,
                               int flag) {
    // Written first, so the early returns below leave a result of 0.
    valori::scrivi(risultato, Dec{});
    // The payslip's own incentive rows.
    const Dec proprie = totaleRighe(ctx, "INCGIO", flag != 0);
    if (!proprie.zero()) {
        valori::scrivi(risultato, proprie);
        return;
    }
    char* busta = ctx->recordBusta;
    const char* supplementari = ctx->datiSupplementariDipendente;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    const int32_t validoDal = pds::data(supplementari, da::DA_INCENTIVO_DL76_INIZIO);
    const int32_t validoAl = pds::data(supplementari, da::DA_INCENTIVO_DL76_FINE);
    char scelta = pds::lettera(busta, bu::BU_SCELTA_INCENTIVO_DL76);
    if (scelta == 'N' || pds::lettera(supplementari, da::DA_FLAG_321) != 'S' || inizio > validoAl ||
        fine < validoDal)
        return;
    // The question is put just when no choice is recorded. The answer goes into the payslip
    // record, so a later pass over that record finds it and does not ask again; an answer of 0
    // means yes.
    if (scelta == ' ' || scelta == '\0') {
        scelta = fnMessaggioBusta(7, 22, 0, 68, DOMANDA) == 0 ? 'S' : 'N';
        pds::setLettera(busta, bu::BU_SCELTA_INCENTIVO_DL76, scelta);
    }
    if (scelta != 'S' || valori::leggi(contributo).zero()) return;

    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int ultimoGiorno = core::giorniNelMese(anno, mese);
    const core::DataCivile dInizio = core::dataDaNumero(inizio);
    const core::DataCivile dFine = core::dataDaNumero(fine);
    const core::DataCivile dDal = core::dataDaNumero(validoDal);
    const core::DataCivile dAl = core::dataDaNumero(validoAl);

    // A third of the INPS base less the items that are not part of it, over the days of the
    // month the incentive is valid in.
    Dec w = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) - totaleRighe(ctx, "INDISP", false);
    const bool meseIntero = dInizio.giorno == 1 && dFine.giorno == ultimoGiorno &&
                            nelMese(dInizio, anno, mese) && nelMese(dFine, anno, mese);
    // A payslip spanning the whole month counts as 30 days whatever the month's length; a shorter
    // one counts its real days, both ends included.
    const int32_t n = meseIntero ? 30 : giorni(inizio, fine);
    const bool iniziaNelMese = nelMese(dDal, anno, mese) && dDal.giorno > 1;
    // With a whole 30-day month and validity from the 16th, 15 days remain: a base of 1800 becomes
    // 900, and the division by three below makes it 300.
    if (iniziaNelMese && inizio < validoDal) w = riproporziona(w, n, giorni(validoDal, fine));
    const bool finisceNelMese = nelMese(dAl, anno, mese) && dAl.giorno != ultimoGiorno;
    if (finisceNelMese) {
        // For a payslip starting on the 1st, the day number of the end date is already the count
        // of days. A later start needs counting: from the 5th to an end on the 12th is 8 days, not
        // 12.
        const int32_t d =
            dInizio.giorno > 1 ? giorni(inizio, std::min(fine, validoAl)) : dAl.giorno;
        w = riproporziona(w, n, d);
    }
    w = Dec::dividi(w, Dec::daIntero(3));

    // The monthly ceiling, cut by a start or an end of the validity, or a termination, within
    // the month.
    Dec c = Dec::daIntero(650);
    if (iniziaNelMese) {
        const int32_t restanti = giorni(validoDal, core::numeroGiorno(anno, mese, ultimoGiorno));
        // Validity from the 16th of a 30-day month leaves 15 days and a ceiling of 325. From the
        // 2nd of a 31-day month 30 days remain, and the full 650 stands.
        if (restanti < 30) c = riproporziona(c, 30, restanti);
    }
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    const core::DataCivile dCessazione = core::dataDaNumero(cessazione);
    // A termination settlement takes the place of the cut for the end of validity: leaving on the
    // 15th gives 650 x 15 / 30 = 325. Leaving on the month's last day cuts nothing, even on 28
    // February.
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' && cessazione > 0) {
        if (dCessazione.giorno < 30 && dCessazione.giorno != ultimoGiorno)
            c = riproporziona(c, 30, dCessazione.giorno);
    } else if (finisceNelMese && dAl.giorno < 30) {
        c = riproporziona(c, 30, dAl.giorno);
    }
    // Less what the month's earlier payslips took.
    char altre[7];
    // The visitor adds to this buffer, so it must hold a valid zero before the reading starts.
    valori::scrivi(altre, Dec{});
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1, mese,
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        fnSommaIncentivoBuste, altre);
    // A ceiling of 650 with 400 already taken leaves 250; if the earlier payslips took more than
    // the ceiling, 0 remains.
    c = std::max(c - valori::leggi(altre), Dec{});
    Dec r = w < c ? w : c;

    // A qualification with a reduction caps the incentive at the contribution.
    char qualifica[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 0, '2',
                                            "/usr/pag/base/tabqu", qualifica, 1) == 1) {
        Dec riduzione = pds::dec(qualifica, pds::tabqu::TQ_PERCENTUALE_RIDUZIONE);
        // The percentage does not scale the amount: it is tested against zero and nothing else, so
        // the 100 set for a covering exemption just switches the cap on. An incentive of 325
        // against a contribution of 280 then becomes 280.
        if (fnEsoneroCopreBusta(supplementari, busta) == 1) riduzione = Dec::daIntero(100);
        if (!riduzione.zero() && r > valori::leggi(contributo)) r = valori::leggi(contributo);
    }
    valori::scrivi(risultato, r);
}

}  // namespace kal::payslip
