#include "filing_engine/calendar/copertura_spettacolo.hpp"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/calendar/ripresa_orario.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/eventi_periodici.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;
namespace pr = pds::pres;
namespace rp = pds::ripres;
namespace svc5 = labor::svc5;

using Giorno = std::vector<char>;

constexpr int LUNGHEZZA_CODICE = 3;
constexpr int SLOT_PRESENZE = 5;
constexpr int LUNEDI = 1;
constexpr int SABATO = 6;
constexpr int DOMENICA = 7;

// Codes that, met on the days before a Sunday inside a periodic event, end the search for the
// event to carry (CIG, solidarity and fund days), and codes passed over (reduced hours, leave
// kinds and absences the Sunday must not inherit).
constexpr std::string_view CODICI_FINE[] = {"AOA", "AOR", "ASA", "ASO", "ASR", "CDR", "FDR"};
constexpr std::string_view CODICI_SALTATI[] = {"COR", "CSR", "SLR", "AUA", "MA3", "MD1",
                                               "PF1", "PD0", "PG0", "PE0", "PB0", "TB0"};
// Codes whose identifier travels with the carried event.
constexpr std::string_view CODICI_CON_IDENTIFICATIVO[] = {"MA2", "MA1", "YA1", "YA2", "PD1",
                                                          "PG1", "PE1", "PB1", "TB1"};

// The event code of slot n.
char* slot(char* giorno, int n) {
    return pds::posto(giorno, cg::TCGEVECOD, n);
}
const char* slot(const char* giorno, int n) {
    return pds::posto(giorno, cg::TCGEVECOD, n);
}

bool vuoto(const char* campo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (campo[i] != ' ' && campo[i] != '\0') return false;
    return true;
}

bool slotPieno(const char* giorno, int n) {
    return !vuoto(slot(giorno, n), LUNGHEZZA_CODICE);
}

bool oreSlotZero(const char* giorno, int n) {
    return pds::dec(giorno, cg::TCGEVEORE, n).zero();
}

bool inElenco(const char* codice, std::initializer_list<std::string_view> elenco) {
    for (std::string_view c : elenco)
        if (std::string_view(codice, LUNGHEZZA_CODICE) == c) return true;
    return false;
}
template <std::size_t N>
bool inElenco(const char* codice, const std::string_view (&elenco)[N]) {
    for (std::string_view c : elenco)
        if (std::string_view(codice, LUNGHEZZA_CODICE) == c) return true;
    return false;
}

bool unSlotIn(const char* giorno, const auto& elenco) {
    for (int n = 0; n < cg::NUMERO_EVENTI; ++n)
        if (slotPieno(giorno, n) && inElenco(slot(giorno, n), elenco)) return true;
    return false;
}

// Two codes of one run of days: equal, or the maternity leave and its continuation.
bool stessoEvento(const char* a, const char* b) {
    if (std::memcmp(a, b, LUNGHEZZA_CODICE) == 0) return true;
    return inElenco(a, {"MA1", "PAP"}) && inElenco(b, {"MA1", "PAP"});
}

char copertura(const char* giorno) {
    const char c = pds::lettera(giorno, cg::TCGTIPCOP);
    return c == '\0' ? ' ' : c;
}

bool coperturaPiena(char c) {
    return c == '1' || c == '2' || c == 'X';
}

// Clears the day's first event: code, hours, identifier and its amount.
void azzeraPrimoEvento(char* giorno) {
    pds::setTesto(giorno, cg::TCGEVE1COD, "");
    pds::setDec(giorno, cg::TCGEVE1ORE, core::Dec{});
    pds::setTesto(giorno, cg::TCGEVE1TIP, "");
    pds::setTesto(giorno, cg::TCGEVE1ID, "");
    pds::setTesto(giorno, cg::TCGEVE1PAGDIR, "");
    pds::setDec(giorno, cg::TCGEVE1IMP, core::Dec{});
}

// A periodic event of the resumption record: first and last day as stored dates.
struct EventoPeriodico {
    int giornoInizio = 0;
    int32_t inizio = 0;
    int32_t fine = 0;
    int codice = 0;
};

class Revisione {
  public:
    Revisione(const RigaEvento* righe, const char* parametri, const char* azienda,
              const char* dipendente, const char* busta, const std::vector<char>& classi,
              char famiglia, int fdCalendario, int fdPresenze, const std::string& percorso)
        : righe_(righe),
          parametri_(parametri),
          dipendente_(dipendente),
          busta_(busta),
          classi_(classi),
          famiglia_(famiglia),
          fd_(fdCalendario),
          presenze_(fdPresenze),
          percorso_(percorso),
          numeroDipendente_(pds::intero(dipendente, pds::dip::DIP_NUMERO)),
          orari_(pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S'),
          vicino_(cg::LUNGHEZZA_RECORD, 0),
          presenza_(static_cast<std::size_t>(std::max(isam::GetRecSize(fdPresenze), 1)), 0) {}

    // The worker's day records of the scan, in key order.
    std::vector<Giorno> giorni(const char* chiaveLavoratore, char tipo);
    // The first scan: Sundays, periodic events and the week's state into Saturday. 0 or 1.
    int primaScansione(const std::vector<Giorno>& giorni);
    // The second scan: the week's state into Saturday and the month's last Sunday, and the
    // part-time days. 0 or 1.
    int secondaScansione(const std::vector<Giorno>& giorni, bool partTime);

  private:
    static int32_t data(const char* g) {
        return core::numeroGiorno(pds::intero(g, cg::TCGANNORIF), pds::intero(g, cg::TCGMESERIF),
                                  pds::intero(g, cg::TCGGIORNO));
    }
    static bool ultimoDelMese(const char* g) {
        return pds::intero(g, cg::TCGGIORNO) ==
               fnGiorniMese(pds::intero(g, cg::TCGMESERIF), pds::intero(g, cg::TCGANNORIF));
    }
    char classe(int32_t giorno) const {
        const int k = fnIndiceGiornoFinestra(parametri_, giorno);
        return k >= 1 && k < LUNGHEZZA_CLASSI_GIORNO ? classi_[static_cast<std::size_t>(k)] : ' ';
    }
    // The stored day `numero` of the same key as `g` into vicino_.
    bool leggiVicino(const char* g, int numero) {
        if (numero < 1) return false;
        return fnLeggiRecordGiornoTeleCg(fd_, vicino_.data(), g, numero, famiglia_) == 0;
    }
    // The employee's attendance of the day into presenza_.
    bool leggiPresenza(int32_t giorno) {
        char d[4];
        core::salvaInt32(d, giorno);
        return fnLeggiRecordPerData(presenze_, presenza_.data(), numeroDipendente_, d) == 1;
    }
    const std::vector<EventoPeriodico>* eventiPeriodici(int anno, int mese);
    bool domenicaAccanto(char* g, int32_t giorno);
    void eventoPeriodico(char* g, int32_t giorno, char classeGiorno);
    bool festivitaAltroEvento(int32_t giorno, int codice);
    core::Dec oreAperte(const char* g, int32_t giorno);
    int scrivi(const Giorno& letto, const char* g, bool sempre);

    const RigaEvento* righe_;
    const char* parametri_;
    const char* dipendente_;
    const char* busta_;
    const std::vector<char>& classi_;
    char famiglia_;
    int fd_;
    int presenze_;
    const std::string& percorso_;
    int numeroDipendente_;
    bool orari_;
    std::vector<char> vicino_;
    std::vector<char> presenza_;
    // The resumption of the last month asked for.
    int annoRipresa_ = 0, meseRipresa_ = 0;
    bool conRipresa_ = false;
    std::vector<EventoPeriodico> eventi_;
};

std::vector<Giorno> Revisione::giorni(const char* chiaveLavoratore, char tipo) {
    std::vector<Giorno> giorni;
    std::vector<char> r(static_cast<std::size_t>(isam::GetRecSize(fd_)), 0);
    if (r.size() < static_cast<std::size_t>(cg::LUNGHEZZA_RECORD)) return giorni;
    // Key bytes matched by the scan: through the pay-data number for the month's days, through
    // the element progressive for the previous month's.
    const int confronto = tipo == 'C' ? cg::TCGGIORNO.offset : cg::TCGDATRET.offset;
    char* per = pds::posto(r.data(), cg::TCGTR_PER);
    per[0] = famiglia_;
    per[1] = tipo;
    std::memcpy(pds::posto(r.data(), cg::TCGMESE), pds::posto(chiaveLavoratore, cg::TCGMESE),
                static_cast<std::size_t>(confronto - cg::TCGMESE.offset));
    const std::vector<char> chiave(r.begin(), r.begin() + confronto);
    for (int rc = isam::isamrg(fd_, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), chiave.data(), chiave.size()) == 0;
         rc = isam::isamrn(fd_, r.data(), 0))
        giorni.emplace_back(r.begin(), r.end());
    return giorni;
}

const std::vector<EventoPeriodico>* Revisione::eventiPeriodici(int anno, int mese) {
    if (anno != annoRipresa_ || mese != meseRipresa_) {
        annoRipresa_ = anno;
        meseRipresa_ = mese;
        eventi_.clear();
        std::vector<char> ripresa(static_cast<std::size_t>(rp::tracciato.lunghezza), 0);
        fnLeggiRipres(numeroDipendente_, anno, mese, ripresa.data());
        conRipresa_ = pds::lettera(ripresa, rp::RP_TIPO) == 'R';
        for (int i = 0; conRipresa_ && i < svc5::MAX_NUM_EV_PERIOD; ++i) {
            EventoPeriodico e;
            e.giornoInizio = campi::intero(ripresa.data(), svc5::getSpzEventiPerW32(i, 0));
            if (e.giornoInizio == 0) break;
            e.inizio = core::numeroGiorno(anno, mese, e.giornoInizio);
            e.fine = core::caricaInt32(ripresa.data() + svc5::getSpzEventiPerW32(i, 1));
            e.codice = campi::intero(ripresa.data(), svc5::getSpzEventiPerW32(i, 2));
            // An entry without a last day, or ending before it starts, has no days.
            if (e.inizio > 0 && e.fine >= e.inizio) eventi_.push_back(e);
        }
    }
    return conRipresa_ ? &eventi_ : nullptr;
}

// A Sunday off next to a covered day: the day after (the day before for the month's last day)
// is stored with a coverage, or the day after is a rotation day without hours.
bool Revisione::domenicaAccanto(char* g, int32_t giorno) {
    const bool ultimo = ultimoDelMese(g);
    const int numero = pds::intero(g, cg::TCGGIORNO) + (ultimo ? -1 : 1);
    if (!leggiVicino(g, numero)) return false;
    return copertura(vicino_.data()) != ' ' ||
           (!ultimo && classe(giorno + 1) == GIORNO_SENZA_ORE_TURNO);
}

// A holiday the attendance pays as such: a slot marked "FES" of an event other than `codice`.
bool Revisione::festivitaAltroEvento(int32_t giorno, int codice) {
    if (!leggiPresenza(giorno)) return false;
    for (int s = 0; s < SLOT_PRESENZE; ++s) {
        const int evento = pds::intero(presenza_.data(), pr::PR_EVENTO, s);
        if (evento != 0 && evento != codice &&
            pds::testo(presenza_, pr::PR_MARCA_EVENTO, s) == "FES")
            return true;
    }
    return false;
}

// A day inside a periodic event of the resumption takes the event of the nearest earlier day
// of the event that holds one; a Sunday does not carry across a CIG or fund day, nor takes
// reduced-hours or short-leave codes; a holiday paid as such by the attendance takes nothing.
void Revisione::eventoPeriodico(char* g, int32_t giorno, char classeGiorno) {
    if (!orari_) return;
    const core::DataCivile d = core::dataDaNumero(giorno);
    const std::vector<EventoPeriodico>* eventi = eventiPeriodici(d.anno, d.mese);
    if (eventi == nullptr) return;
    const EventoPeriodico* evento = nullptr;
    for (const EventoPeriodico& e : *eventi)
        if (giorno >= e.inizio && giorno <= e.fine) {
            evento = &e;
            break;
        }
    if (evento == nullptr) return;
    const int k = fnIndiceGiornoFinestra(parametri_, giorno);
    if (k < 1 || k > GIORNI_FINESTRA || righe_[k].stato == GIORNO_ESTENSIONE) return;
    const bool domenica =
        classeGiorno == GIORNO_DOMENICA || classeGiorno == GIORNO_FESTIVO_DOMENICA;
    if (classeGiorno == GIORNO_FESTIVO && festivitaAltroEvento(giorno, evento->codice)) return;
    for (int numero = d.giorno - 1; numero >= std::max(1, evento->giornoInizio); --numero) {
        if (!leggiVicino(g, numero)) continue;
        const char c = classe(giorno - (d.giorno - numero));
        if (c == GIORNO_DOMENICA || c == GIORNO_FESTIVO_DOMENICA) continue;
        if (!fnGiornoTeleCgHaEventi(vicino_.data())) continue;
        if (domenica) {
            if (unSlotIn(vicino_.data(), CODICI_FINE)) return;
            if (unSlotIn(vicino_.data(), CODICI_SALTATI)) continue;
        }
        int sorgente = 0;
        while (!slotPieno(vicino_.data(), sorgente))
            ++sorgente;
        const char* da = slot(vicino_.data(), sorgente);
        const int n = fnPosizioneEventoGiorno(g, da);
        // A day whose three slots hold other events has no room for it.
        if (n >= cg::NUMERO_EVENTI) return;
        std::memcpy(slot(g, n), da, LUNGHEZZA_CODICE);
        if (inElenco(da, CODICI_CON_IDENTIFICATIVO)) {
            *pds::posto(g, cg::TCGEVETIP, n) = *pds::posto(vicino_.data(), cg::TCGEVETIP, sorgente);
            std::memcpy(pds::posto(g, cg::TCGEVEID, n),
                        pds::posto(vicino_.data(), cg::TCGEVEID, sorgente), cg::TCGEVEID.lunghezza);
        }
        if (!domenica) pds::setLettera(g, cg::TCGTIPCOP, pds::lettera(vicino_, cg::TCGTIPCOP));
        return;
    }
}

// The day's hours not covered by its events: the attendance hours where the company keeps
// attendance (unless the day is a sick-leave-sheet day), else the payslip's daily hours less the
// hours of the three slots (stored in hundredths).
core::Dec Revisione::oreAperte(const char* g, int32_t giorno) {
    if (orari_ && !inElenco(slot(g, 0), {"AUA"}))
        return leggiPresenza(giorno) ? pds::dec(presenza_.data(), pr::PR_ORE) : core::Dec{};
    core::Dec ore = pds::dec(busta_, pds::buste::BU_ORE_GIORNALIERE) * core::Dec::daIntero(100);
    for (int n = 0; n < cg::NUMERO_EVENTI; ++n)
        ore -= pds::dec(g, cg::TCGEVEORE, n);
    return ore;
}

// A changed day is written when `sempre` holds, or for the declaration's calendar, or when its
// coverage is a partial or total one.
int Revisione::scrivi(const Giorno& letto, const char* g, bool sempre) {
    if (std::memcmp(letto.data(), g, letto.size()) == 0) return 0;
    const char c = copertura(g);
    if (!sempre && famiglia_ != 'A' && c != '1' && c != '2') return 0;
    return fnScriviRecord(fd_, g, percorso_.c_str()) == 0 ? 0 : 1;
}

int Revisione::primaScansione(const std::vector<Giorno>& giorni) {
    char stato = ' ';
    char ricordato[LUNGHEZZA_CODICE] = {' ', ' ', ' '};
    bool primo = true;
    for (const Giorno& letto : giorni) {
        Giorno giorno = letto;
        char* g = giorno.data();
        const int32_t data = this->data(g);
        if (data <= 0) continue;
        const int settimana = core::giornoSettimana(data);
        const char classeGiorno = classe(data);
        bool domenicaCoperta = false;
        if (pds::lettera(g, cg::TCGLAV) != 'S' &&
            (classeGiorno == GIORNO_DOMENICA || classeGiorno == GIORNO_FESTIVO_DOMENICA) &&
            domenicaAccanto(g, data)) {
            pds::setLettera(g, cg::TCGTIPCOP, '0');
            domenicaCoperta = true;
        }
        eventoPeriodico(g, data, classeGiorno);
        if (famiglia_ == 'A' && copertura(g) == ' ' &&
            (classeGiorno == GIORNO_SENZA_ORE_TURNO ||
             *pds::posto(dipendente_, pds::dip::DIP_ORE_DICHIARATE) == 'S' ||
             *pds::posto(dipendente_, pds::dip::DIP_1831) == 'S'))
            pds::setLettera(g, cg::TCGTIPCOP, '0');
        const bool pta = fnGiornoTeleCgHaCodice(g, "PTA") == 1;
        // A week begun in the month before: its first day here has no week behind it.
        if (primo) {
            primo = false;
            if (settimana != LUNEDI) {
                if (settimana == SABATO && !pta && oreSlotZero(g, 0)) {
                    std::memset(slot(g, 0), ' ', LUNGHEZZA_CODICE);
                    pds::setLettera(g, cg::TCGTIPCOP, 'X');
                }
                if (scrivi(letto, g, true) != 0) return 1;
                continue;
            }
        }
        if (settimana == SABATO) {
            if (stato == 'X') {
                if (oreSlotZero(g, 0)) azzeraPrimoEvento(g);
                pds::setLettera(g, cg::TCGTIPCOP, 'X');
            } else if (stato != ' ') {
                pds::setLettera(g, cg::TCGTIPCOP, '0');
            }
            stato = ' ';
            std::memset(ricordato, ' ', LUNGHEZZA_CODICE);
        } else if (stato != 'X') {
            if (copertura(g) == 'X') {
                stato = 'X';
            } else if (oreAperte(g, data) <= core::Dec{} || pta) {
                bool conEventi = false;
                for (int n = 0; n < cg::NUMERO_EVENTI; ++n) {
                    if (!slotPieno(g, n)) continue;
                    conEventi = true;
                    const char* codice = slot(g, n);
                    if (vuoto(ricordato, LUNGHEZZA_CODICE) || stessoEvento(codice, ricordato)) {
                        std::memcpy(ricordato, codice, LUNGHEZZA_CODICE);
                        stato = copertura(g);
                    } else {
                        stato = '0';
                    }
                }
                if (!conEventi && !domenicaCoperta) stato = 'X';
            } else {
                stato = 'X';
            }
        }
        if (scrivi(letto, g, false) != 0) return 1;
    }
    return 0;
}

int Revisione::secondaScansione(const std::vector<Giorno>& giorni, bool partTime) {
    char stato = ' ';
    int32_t settimanaSegnata = 0;  // the Monday of the week with a part-time day off
    for (const Giorno& letto : giorni) {
        Giorno giorno = letto;
        char* g = giorno.data();
        const int32_t data = this->data(g);
        if (data <= 0) continue;
        const int settimana = core::giornoSettimana(data);
        const int numero = pds::intero(g, cg::TCGGIORNO);
        const bool sabato = settimana == SABATO;
        const bool ultimo = ultimoDelMese(g);
        if (sabato || (settimana == DOMENICA && ultimo)) {
            if (stato == '0' && !coperturaPiena(copertura(g)))
                pds::setLettera(g, cg::TCGTIPCOP, '0');
            // Only the month's last day, a Sunday, still belongs to the week.
            const bool domenicaUltima =
                sabato && numero + 1 == fnGiorniMese(pds::intero(g, cg::TCGMESERIF),
                                                     pds::intero(g, cg::TCGANNORIF));
            if (!domenicaUltima) stato = ' ';
        } else if (stato == ' ' || stato == '0') {
            stato = copertura(g);
        }
        if (partTime) {
            const int32_t lunedi = data - (settimana - 1);
            if (copertura(g) == '0' && settimana != DOMENICA && !(sabato && numero == 1)) {
                pds::setLettera(g, cg::TCGTIPCOP, 'D');
                settimanaSegnata = lunedi;
            }
            if (sabato && settimanaSegnata == lunedi && !coperturaPiena(copertura(g)))
                pds::setLettera(g, cg::TCGTIPCOP, 'D');
        }
        if (scrivi(letto, g, false) != 0) return 1;
    }
    return 0;
}

// The start period of the installation settings: the declaration period is on or after it.
bool periodoDaDecorrenza(const char* parametri) {
    std::vector<char> studio(pds::MAX_LUNGHEZZA_RECORD, 0);
    if (fnLeggiPersonalizzazioneStudio(studio.data()) != 0) return false;
    const int mese = pds::intero(studio.data(), pds::studio::ST_MESE_DECORRENZA);
    const int anno = pds::intero(studio.data(), pds::studio::ST_ANNO_DECORRENZA);
    if (mese == 0 || anno == 0) return false;
    return fnConfrontaConPeriodoDenuncia(parametri, mese, anno, PERIODO_NON_SUCCESSIVO) == 1;
}

// A vertical or mixed part-time worker of an entertainment or sports category, from the start
// period of the installation settings.
bool partTimeSpettacolo(const char* parametri, const char* dipendente, const char* busta,
                        const char* altriDatiBusta) {
    const char codice = fnCodificaTipoRapportoPT_FT(busta, dipendente, aziendaParametri(parametri));
    if (codice != 'V' && codice != 'M') return false;
    if (!periodoDaDecorrenza(parametri)) return false;
    char categoria[2];
    if (altriDatiBusta != nullptr)
        sbCodiceOPredefinito(pds::posto(dipendente, pds::dip::DIP_CATEGORIA),
                             pds::posto(altriDatiBusta, pds::abuste::AB_CATEGORIA), categoria);
    else
        std::memcpy(categoria, pds::posto(dipendente, pds::dip::DIP_CATEGORIA), 2);
    return fnIsCategoriaSpettacoloSC_SR_SI_ST(categoria) == 1 ||
           fnIsCategoriaSpettacoloSY_SX_SZ(categoria) == 1;
}

}  // namespace

int fnRivediCoperturaSpettacolo(const RigaEvento* righe, const char* parametri, const char* azienda,
                                const char* dipendente, const char* busta,
                                const char* altriDatiBusta, const char* /*causali*/,
                                const char* mtele, const char* chiaveLavoratore, char famiglia,
                                char tipo) {
    if (annoParametri(parametri) < 2015 || fnIsTipoLavoratoreSportSpettacolo(mtele) != 1) return 0;
    std::vector<char> classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
    if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi.data(),
                                    nullptr) != 0)
        return 0;
    const bool partTime = partTimeSpettacolo(parametri, dipendente, busta, altriDatiBusta);
    const int codiceAzienda = aziendaParametri(parametri);
    const std::string percorso = percorsoArchivioLav(codiceAzienda, "tele_cg");
    isam::ArchivioAperto calendario(percorso, 'u', 'a');
    if (!calendario) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", calendario.errore(), percorso);
        return -1;
    }
    const std::string percorsoPresenze = fmt::format("/usr/pag/{:04d}/pres", codiceAzienda);
    isam::ArchivioAperto presenze(percorsoPresenze, 'r', 'm');
    if (!presenze) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", presenze.errore(),
                             percorsoPresenze);
        return -1;
    }
    Revisione revisione(righe, parametri, azienda, dipendente, busta, classi, famiglia,
                        calendario.handle(), presenze.handle(), percorso);
    if (revisione.primaScansione(revisione.giorni(chiaveLavoratore, tipo)) != 0) return 1;
    return revisione.secondaScansione(revisione.giorni(chiaveLavoratore, tipo), partTime);
}

}  // namespace kal::filing
