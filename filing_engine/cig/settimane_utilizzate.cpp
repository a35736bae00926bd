#include "filing_engine/cig/settimane_utilizzate.hpp"

#include <array>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/cig/dettaglio_contributo_addizionale.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cd = pds::cigcongd;
namespace ec = pds::evcig;
namespace ed = pds::evcigdip;
namespace lf = labor::files;
using core::Dec;

constexpr int SLOT_SETTIMANE = 260;
constexpr int GIORNI_FINESTRA_CIG = 1820;
constexpr int GIORNI_FINESTRA_FONDI = 728;
constexpr int GIORNO_FINE_SETTIMANA = 6;  // the window ends on a Saturday
constexpr int GIORNO_INIZIO_SETTIMANA = 1;
constexpr int ANNO_PRIMO_EVENTO = 2015;
constexpr int LUNGHEZZA_DATA = 4;

bool fondo(int tipo) {
    return tipo == 9 || tipo == 13;
}

bool tipoCompatibile(int corrente, int altro) {
    if (fondo(corrente)) return fondo(altro);
    return altro == 1 || altro == 2 || altro == 5 || altro == 11;
}

int giornoSettimana(int32_t giorno) {
    char data[LUNGHEZZA_DATA];
    core::salvaInt32(data, giorno);
    return base::GetNomeGiorno(data);
}

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// The contribution types whose events do not count in the window.
bool tipoContribuzioneEscluso(const char* evento) {
    const char* t = pds::posto(evento, ec::EC_TIPO_CONTRIBUZIONE);
    if (t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9') return false;
    const int n = (t[0] - '0') * 10 + (t[1] - '0');
    return (n >= 56 && n <= 64) || (n >= 80 && n <= 89) || (n >= 91 && n <= 95);
}

bool daContare(const char* corrente, const char* e) {
    return pds::intero(e, ec::EC_POSIZIONE) == pds::intero(corrente, ec::EC_POSIZIONE) &&
           pds::intero(e, ec::EC_DIPENDENTE) == pds::intero(corrente, ec::EC_DIPENDENTE) &&
           *pds::posto(e, ec::EC_264) == 'S' && *pds::posto(e, ec::EC_SISTEMA_MARZO_2017) == 'X' &&
           *pds::posto(e, ec::EC_ORE_NON_AUTORIZZATE) == 'N' &&
           !vuoto(pds::posto(e, ec::EC_DESCRIZIONE), ec::EC_DESCRIZIONE.lunghezza) &&
           pds::intero(e, ec::EC_DATA_AUTORIZZAZIONE) != 0 &&
           pds::intero(e, ec::EC_PERIODO_INIZIO) <= pds::intero(corrente, ec::EC_PERIODO_FINE) &&
           tipoCompatibile(pds::intero(corrente, ec::EC_TIPO), pds::intero(e, ec::EC_TIPO)) &&
           !tipoContribuzioneEscluso(e);
}

// The weeks of an event paid by the hours of evcigdip: the hours over the worker's daily hours,
// over the days of the worker's week (5 or 6).
Dec settimaneDaOre(int azienda, const char* e, Dec ore) {
    const int anno = pds::intero(e, ec::EC_ANNO);
    const int mese = pds::intero(e, ec::EC_MESE);
    const int numero = pds::intero(e, ec::EC_DIPENDENTE);
    std::vector<char> dipendente(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_DIPENDENTE), 0);
    const bool conDipendente = lf::fnLAVAccessoAnagraficaDipendentiW32(
                                   dipendente.data(), anno, numero, lf::MODO_LEGGI, 0) == 0;
    Dec oreGiorno;
    // The daily hours of the worker's base payslip of the event's month.
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (buste) {
        std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
        *pds::posto(b.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        *pds::posto(b.data(), bu::BU_GENERE) = 'B';
        if (buste.leggiEsatto(b) == 0) oreGiorno = pds::dec(b.data(), bu::BU_ORE_GIORNALIERE);
    }
    if (oreGiorno.zero() && conDipendente)
        oreGiorno = pds::dec(dipendente.data(), pds::dip::DIP_ORE_GIORNALIERE);
    if (oreGiorno.zero()) return Dec{};
    const int codiceOrario =
        conDipendente ? pds::intero(dipendente.data(), pds::dip::DIP_CODICE_ORARIO) : 0;
    const int calendario = fnLeggiCodiceCalendario(azienda, numero, codiceOrario, anno, mese);
    const int giorniSettimana =
        fnVerificaCalendarioMese(azienda, calendario, anno, mese, numero) != 0 ? 5 : 6;
    char campo[campi::LUNGHEZZA_DECIMALE_CAMPO];
    Dec::dividi(Dec::dividi(ore, oreGiorno), Dec::daIntero(giorniSettimana))
        .salva(campo, campi::LUNGHEZZA_DECIMALE_CAMPO);
    base::KalArrot(campo, 0, 2, campi::LUNGHEZZA_DECIMALE_CAMPO, 3, base::ARROTONDA_VICINO);
    return Dec::carica(campo, campi::LUNGHEZZA_DECIMALE_CAMPO);
}

// The weeks of an event of origin "E": each week of the window that the event touches and no
// earlier event has taken, marked with the event's counter.
Dec settimaneDaGiorni(std::array<int, SLOT_SETTIMANE + 1>& slot, int contatore, const char* e,
                      int32_t inizioFinestra, int32_t fineFinestra) {
    int32_t dal = pds::intero(e, ec::EC_PERIODO_INIZIO);
    int32_t al = pds::intero(e, ec::EC_PERIODO_FINE);
    if (dal < inizioFinestra) dal = inizioFinestra;
    if (al > fineFinestra) al = fineFinestra;
    if (dal <= 0 || al < dal) return Dec{};
    while (giornoSettimana(dal) != GIORNO_INIZIO_SETTIMANA)
        --dal;
    char fine[LUNGHEZZA_DATA];
    for (int32_t giorno = dal; giorno <= al; giorno += 7) {
        char inizio[LUNGHEZZA_DATA];
        core::salvaInt32(inizio, inizioFinestra);
        core::salvaInt32(fine, giorno);
        const int numero = fnNumeroSettimaneDaDomenica(inizio, fine);
        if (numero < 1 || numero > SLOT_SETTIMANE) continue;
        if (slot[static_cast<std::size_t>(numero)] == 0)
            slot[static_cast<std::size_t>(numero)] = contatore;
    }
    int settimane = 0;
    for (int s = 1; s <= SLOT_SETTIMANE; ++s)
        if (slot[static_cast<std::size_t>(s)] == contatore) ++settimane;
    return Dec::daIntero(settimane);
}

}  // namespace

int fnEsisteEvCigDipEvento(int, const char* evento, Dec* oreMassime) {
    isam::ArchivioAperto a("evcigdip", 'r', 'm');
    if (!a) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    std::memcpy(r.data(), evento, ed::ED_DIPENDENTE.offset);
    int trovato = 0;
    Dec massimo;
    if (a.leggiDaChiave(r) == 0) {
        do {
            if (std::memcmp(r.data(), evento, ed::ED_DIPENDENTE.offset) != 0) break;
            trovato = 1;
            Dec ore = pds::dec(r.data(), ed::ED_IMPORTO_DIRETTO);
            if (ore.zero()) ore = pds::dec(r.data(), ed::ED_IMPORTO_MASSIMO);
            if (ore > massimo) massimo = ore;
        } while (a.leggiSuccessivo(r) == 0);
    }
    if (oreMassime != nullptr) *oreMassime = massimo;
    return trovato;
}

int fnSettimaneUtilizzate(const char* mtele, const char* azienda, const char* evento,
                          Dec* settimane, char* cigcongd) {
    *settimane = Dec{};
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    // 1. The window: back from the Saturday that ends the event's week.
    int32_t fineFinestra = pds::intero(evento, ec::EC_PERIODO_FINE);
    if (fineFinestra <= 0) return 0;
    while (giornoSettimana(fineFinestra) != GIORNO_FINE_SETTIMANA)
        ++fineFinestra;
    const int32_t inizioFinestra =
        fineFinestra - (fondo(tipo) ? GIORNI_FINESTRA_FONDI : GIORNI_FINESTRA_CIG) + 2;
    pds::setIntero(cigcongd, cd::CCD_FINESTRA_INIZIO, inizioFinestra);
    pds::setIntero(cigcongd, cd::CCD_FINESTRA_FINE, fineFinestra);
    std::array<int, SLOT_SETTIMANE + 1> slot{};
    int contatore = 1;
    // 2. The events of the window, from its first month (not before 2015) to the event's own.
    isam::ArchivioAperto evcig("evcig", 'r', 'm');
    if (!evcig) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", evcig.errore(), "evcig");
        return 0;
    }
    const core::DataCivile inizio = core::dataDaNumero(inizioFinestra);
    int anno = inizio.anno;
    int mese = inizio.mese;
    if (anno < ANNO_PRIMO_EVENTO) {
        anno = ANNO_PRIMO_EVENTO;
        mese = 1;
    }
    const int fine = pds::intero(evento, ec::EC_ANNO) * 100 + pds::intero(evento, ec::EC_MESE);
    std::vector<char> e(static_cast<std::size_t>(evcig.lunghezzaRecord()), 0);
    pds::setIntero(e.data(), ec::EC_ANNO, anno);
    pds::setIntero(e.data(), ec::EC_MESE, mese);
    std::vector<char> dettaglio(static_cast<std::size_t>(LUNGHEZZA_RECORD_CIGCONG), 0);
    if (evcig.selezionaChiave(0) != 0 || evcig.leggiDaChiave(e) != 0) return 0;
    do {
        if (pds::intero(e.data(), ec::EC_ANNO) * 100 + pds::intero(e.data(), ec::EC_MESE) > fine)
            break;
        if (!daContare(evento, e.data())) continue;
        // 3. The event's weeks.
        Dec ore;
        Dec settimaneEvento;
        if (fnEsisteEvCigDipEvento(ditta, e.data(), &ore) == 1) {
            settimaneEvento = settimaneDaOre(ditta, e.data(), ore);
        } else if (*pds::posto(e.data(), ec::EC_LETTERA_TIPO) == 'E') {
            settimaneEvento =
                settimaneDaGiorni(slot, contatore, e.data(), inizioFinestra, fineFinestra);
            ++contatore;
        }
        // 4. Recorded and added up.
        sbImpostaRecordCigCongQ(dettaglio.data(), mtele, evento, e.data(), settimaneEvento);
        fnScriviCigCongQ(ditta, dettaglio.data());
        *settimane += settimaneEvento;
    } while (evcig.leggiSuccessivo(e) == 0);
    return 0;
}

}  // namespace kal::filing
