#include "payslip_engine/eventi/conteggi_infortunio.hpp"

#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabcae.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace inf = pds::infor;
using core::Dec;

constexpr const char* ARCHIVIO_TABCAE = "/usr/pag/base/tabcae";

// The day letters of the event's calendar month and of the month before, as the statement's
// counts read them: with the attendance sheet the cyclic timetable corrects them.
class GiorniEvento {
  public:
    GiorniEvento(CalcoloBustaContext* ctx, const char* prospetto)
        : anno_(pds::intero(prospetto, inf::IF_ANNO_CALENDARIO)),
          mese_(pds::intero(prospetto, inf::IF_MESE_CALENDARIO)) {
        lunghezzaPrima_ = fnLeggiGiornoCalendario(ctx, testo_, anno_, mese_);
        if (lunghezzaPrima_ < 0) return;
        if (ctx->gestionePresenze != 0) {
            sbMesePrecedenteEGiorni(ctx, prospetto, testo_, anno_, mese_);
            orarioContrattuale_ = fnOrarioContrattualeDipendente(ctx, ctx->recordBusta) != 0;
        }
    }
    bool letto() const { return lunghezzaPrima_ >= 0; }
    bool orarioContrattuale() const { return orarioContrattuale_; }
    // The letter of a date of the two months; a blank for any other date.
    char tipo(int32_t data) const {
        const core::DataCivile c = core::dataDaNumero(data);
        int posizione = -1;
        if (c.anno == anno_ && c.mese == mese_)
            posizione = lunghezzaPrima_ + c.giorno;
        else if ((mese_ == 1 && c.anno == anno_ - 1 && c.mese == 12) ||
                 (mese_ > 1 && c.anno == anno_ && c.mese == mese_ - 1))
            posizione = c.giorno;
        return posizione > 0 && posizione < LUNGHEZZA_GIORNI_CALENDARIO ? testo_[posizione] : ' ';
    }

  private:
    char testo_[LUNGHEZZA_GIORNI_CALENDARIO] = {};
    int anno_ = 0, mese_ = 0;
    int lunghezzaPrima_ = -2;
    bool orarioContrattuale_ = false;
};

int32_t ultimoGiornoMese(int32_t data) {
    const core::DataCivile c = core::dataDaNumero(data);
    return core::numeroGiorno(c.anno, c.mese, fnGiorniMese(c.mese, c.anno));
}

// Whether a date falls before the month of reference.
bool primaDelMese(const CalcoloBustaContext* ctx, int32_t data) {
    const core::DataCivile c = core::dataDaNumero(data);
    return c.anno < ctx->annoRiferimento ||
           (c.anno == ctx->annoRiferimento && c.mese < ctx->meseRiferimento);
}

// The option of the payslip's Cassa Edile table that lets the waiting days count the days that
// are not worked.
bool carenzaGiorniNonLavorativi(CalcoloBustaContext* ctx) {
    const int codice = pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE);
    if (codice == 0) return false;
    std::vector<char> tabella(DIMENSIONE_RECORD, 0);
    return fnLeggiTabellaBusta(codice, 0, '2', ARCHIVIO_TABCAE, tabella.data(), 0) == 1 &&
           pds::lettera(tabella.data(), pds::tabcae::TCE_CARENZA_INFORTUNIO) == 'S';
}

// The two options of the payslip's Cassa Edile table for the injury bands: the first band
// starts after the waiting days, and the holidays count as band days.
struct OpzioniFasce {
    bool inizioDopoCarenza = false;
    bool conFestivi = false;
};

OpzioniFasce opzioniFasce(CalcoloBustaContext* ctx) {
    namespace tce = pds::tabcae;
    const int codice = pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE);
    if (codice == 0) return {};
    std::vector<char> tabella(DIMENSIONE_RECORD, 0);
    if (fnLeggiTabellaBusta(codice, 0, '2', ARCHIVIO_TABCAE, tabella.data(), 0) != 1) return {};
    return {pds::lettera(tabella.data(), tce::TCE_INIZIO_FASCE_INFORTUNIO) == 'S',
            pds::lettera(tabella.data(), tce::TCE_FESTIVI_INFORTUNIO) == 'S'};
}

}  // namespace

void sbGiorniOreFasceInfortunio(CalcoloBustaContext* ctx, const char* prospetto, int* giorni1,
                                int* giorni2, char* ore1, char* ore2) {
    *giorni1 = *giorni2 = 0;
    const OpzioniFasce opzioni = opzioniFasce(ctx);
    const GiorniEvento calendario(ctx, prospetto);
    if (!calendario.letto()) return;
    int* giorni[2] = {giorni1, giorni2};
    char* ore[2] = {ore1, ore2};
    const bool conOre = ore1 != nullptr && ore2 != nullptr;
    for (int b = 0; b < 2; ++b) {
        int32_t primo = pds::data(prospetto, inf::IF_INIZIO_FASCIA, b);
        const int32_t ultimo = pds::data(prospetto, inf::IF_FINE_FASCIA, b);
        if (primo <= 0 || ultimo <= 0) continue;
        if (b == 0 && opzioni.inizioDopoCarenza &&
            pds::lettera(prospetto, inf::IF_PRIMO_PROSPETTO) == 'S')
            primo += 3;
        int conteggio = 0;
        for (int32_t d = primo; d <= ultimo; ++d) {
            const char t = calendario.tipo(d);
            const bool riposo = t == 'D' || t == 'Z' || t == 'E' || t == 'S' || t == 'W' ||
                                (t == 'F' && !opzioni.conFestivi);
            if (!riposo) ++conteggio;
        }
        *giorni[b] = conteggio;
        if (!conOre) continue;
        char banda[7];
        Dec{}.salva(banda, 7);
        sbCodiciEventoMalattiaInfortunio(
            prospetto, primo, ultimo, banda,
            pds::posto(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE), "INF", -1, ' ', ' ',
            ' ', ' ');
        (Dec::carica(ore[b], 7) + Dec::carica(banda, 7)).salva(ore[b], 7);
    }
}

int sbContaGiorniEvento(CalcoloBustaContext* ctx, char* prospetto, int tipo) {
    pds::setIntero(prospetto, inf::IF_GIORNI_PROSPETTO, 0);
    for (int i = 0; i < inf::IF_GIORNI_CONTATI.ripetizioni; ++i)
        pds::setDec(prospetto, inf::IF_GIORNI_CONTATI, Dec{}, i);
    const GiorniEvento calendario(ctx, prospetto);
    if (!calendario.letto()) return 0;
    const int32_t inizio = pds::data(prospetto, inf::IF_INIZIO);
    const int32_t fine = pds::data(prospetto, inf::IF_FINE);
    if (inizio <= 0 || fine <= 0) return 0;
    int32_t dal = 0, al = 0;
    if (tipo == 0) {
        dal = inizio;
        al = ultimoGiornoMese(inizio);
    } else if (tipo == 1) {
        if (primaDelMese(ctx, inizio) && primaDelMese(ctx, fine)) return 0;
        const core::DataCivile c = core::dataDaNumero(fine);
        dal = core::numeroGiorno(c.anno, c.mese, 1);
        al = fine;
    } else if (tipo == 3) {
        dal = inizio + 1;
        al = inizio + 3;
        const int32_t evento = pds::data(prospetto, inf::IF_DATA_EVENTO);
        if (pds::lettera(prospetto, inf::IF_REGIME_EVENTO) == 'P' && evento > 0 &&
            primaDelMese(ctx, evento) &&
            pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) != 'V') {
            const int restanti = static_cast<int>(ultimoGiornoMese(evento) - evento);
            if (restanti < 3) al = dal + 2 - restanti;
        }
    } else {
        return 0;
    }
    if (al > fine) al = fine;

    const bool mensile = fnDipendentePartTimeMese(ctx) == 1;
    const bool carenza = tipo == 3 && carenzaGiorniNonLavorativi(ctx);
    const bool opzioneEvento = pds::intero(prospetto, inf::IF_OPZIONE_CARENZA) != 0;
    const bool riposiInCarenza = tipo == 3 && (!opzioneEvento || carenza);
    const bool oltreVentidue =
        pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_MENSILI) > Dec::daIntero(22);
    int carenzaGiorni = 0, contati = 0;
    for (int32_t d = dal; d <= al; ++d) {
        const char t = calendario.tipo(d);
        if (t == ' ' || t == 'E' || t == 'N' || t == 'Z') continue;
        if (t == 'D' && !riposiInCarenza) continue;
        bool giorno = false, attesa = false;
        if (mensile) {
            const bool riposo = t == 'S' || t == 'W';
            giorno = !riposo || oltreVentidue || (carenza && t == 'S');
            attesa = giorno && tipo == 3;
        } else if (t == 'L' || t == 'X' || t == 'Y') {
            giorno = true;
            attesa = tipo == 3;
        } else if (t == 'F') {
            // A holiday counts among the absence days only when the employee's timetable is not
            // the contract's; it is always a waiting day.
            giorno = calendario.orarioContrattuale();
            attesa = tipo == 3;
        } else if ((t == 'D' || t == 'S') && riposiInCarenza) {
            giorno = true;
            attesa = true;
        }
        if (giorno) ++contati;
        if (attesa) ++carenzaGiorni;
    }
    pds::setDec(prospetto, inf::IF_GIORNI_CONTATI, Dec::daIntero(contati), 0);
    if (tipo == 3) pds::setIntero(prospetto, inf::IF_GIORNI_PROSPETTO, carenzaGiorni);
    return 0;
}

void sbGiorniFestiviPeriodi(CalcoloBustaContext* ctx, const char* prospetto, int conteggi[5]) {
    for (int k = 0; k < 5; ++k) conteggi[k] = 0;
    const GiorniEvento calendario(ctx, prospetto);
    if (!calendario.letto()) return;
    for (int k = 0; k < 5; ++k) {
        if (pds::dec(prospetto, inf::IF_IMPORTO_PERIODO_EVENTO, k).zero() &&
            pds::dec(prospetto, inf::IF_PERCENTUALE_PERIODO_EVENTO, k).zero())
            continue;
        const int32_t dal = pds::data(prospetto, inf::IF_INIZIO_PERIODO_EVENTO, k);
        const int32_t al = pds::data(prospetto, inf::IF_FINE_PERIODO_EVENTO, k);
        if (dal <= 0 || al <= 0) continue;
        int festivi = 0;
        for (int32_t d = dal; d <= al; ++d) {
            const char t = calendario.tipo(d);
            if (t == 'F' || t == 'E') ++festivi;
        }
        conteggi[k] = festivi;
    }
}

}  // namespace kal::payslip
