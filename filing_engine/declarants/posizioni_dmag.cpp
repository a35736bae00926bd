#include "filing_engine/declarants/posizioni_dmag.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/declarants/archivi_dma.hpp"
#include "filing_engine/declarants/dati_lavoratore_dmag.hpp"
#include "filing_engine/declarants/elementi_dmag.hpp"
#include "filing_engine/declarants/lavoratore_dmag.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/azcongiu.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace at = pds::atele;
namespace ac = pds::azcongiu;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace mt = pds::mtele;
namespace pa = pds::posagr;
namespace par = pds::parametri;
using core::Dec;

constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr const char* POSAGR_PAGHE = "/usr/pag/base/posagr";
constexpr const char* AZCONGIU = "/usr/lav/base/azcongiu";
constexpr int LAYOUT_ATELE = 3;
constexpr char CATEGORIA_DMAG = 'M';
constexpr int LUNGHEZZA_CODICE_POSIZIONE = 10;

using Buffer = std::vector<char>;
Buffer buffer(int lunghezza = pds::MAX_LUNGHEZZA_RECORD) {
    return Buffer(static_cast<std::size_t>(std::max(lunghezza, 1)), '\0');
}

bool vuoto(std::string_view t) {
    return t.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// Whether the position takes part in the run: it has an INPS position and, with a filter set,
// the filter's.
bool posizioneInCalcolo(const char* parametri, const char* posizione) {
    const std::string_view codice = pds::testo(posizione, pa::PA_POSIZIONE_INPS);
    if (vuoto(codice)) return false;
    return !filtroPosizioneImpostato(parametri) ||
           std::memcmp(pds::posto(posizione, pa::PA_POSIZIONE_INPS),
                       filtroPosizione(parametri).data(), LUNGHEZZA_CODICE_POSIZIONE) == 0;
}

// Walks the company's positions of an open posagr archive in number order; `visita` answers
// false to stop. 
template <typename Visita>
int percorriPosizioni(isam::ArchivioAperto& posizioni, int azienda, Visita visita) {
    Buffer p = buffer(posizioni.lunghezzaRecord());
    pds::setLettera(p, pa::PA_TIPO, 'A');
    pds::setIntero(p.data(), pa::PA_DITTA, azienda);
    pds::setIntero(p.data(), pa::PA_POSIZIONE, 0);
    for (int rc = posizioni.leggiDaChiave(p); rc == 0 && pds::lettera(p, pa::PA_TIPO) == 'A' &&
                                              pds::intero(p.data(), pa::PA_DITTA) == azienda;
         rc = posizioni.leggiSuccessivo(p))
        if (!visita(p.data())) return 1;
    return 0;
}

// Head count (distinct worker codes, in key order) and FISLAF total of the month's "MC" records
// of the position.
void totaliLavoratoriPosizione(const char* parametri, const char* posizione, int* lavoratori,
                               Dec* totale) {
    *lavoratori = 0;
    *totale = Dec();
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "mtele");
    isam::ArchivioAperto mtele(percorso, 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), percorso);
        return;
    }
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    Buffer r = buffer(mtele.lunghezzaRecord());
    pds::setTesto(r.data(), mt::MT_TIPO, "MC");
    pds::setIntero(r.data(), mt::MT_MESE, mese);
    pds::setIntero(r.data(), mt::MT_ANNO, anno);
    std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE),
                pds::posto(posizione, pa::PA_POSIZIONE_INPS), LUNGHEZZA_CODICE_POSIZIONE);
    pds::setTesto(r.data(), mt::MT_LAVORATORE, "");
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 0);
    std::string precedente;
    for (int rc = mtele.leggiDaChiave(r); rc == 0; rc = mtele.leggiSuccessivo(r)) {
        if (pds::testo(r.data(), mt::MT_TIPO) != "MC" ||
            pds::intero(r.data(), mt::MT_ANNO) != anno ||
            pds::intero(r.data(), mt::MT_MESE) != mese ||
            std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE),
                        pds::posto(posizione, pa::PA_POSIZIONE_INPS),
                        LUNGHEZZA_CODICE_POSIZIONE) != 0)
            break;
        const std::string lavoratore(pds::posto(r.data(), mt::MT_LAVORATORE),
                                     mt::MT_LAVORATORE.lunghezza);
        if (lavoratore != precedente) {
            ++*lavoratori;
            precedente = lavoratore;
        }
        *totale += pds::dec(r.data(), mt::DMAGD_FISLAF);
    }
}

// One company record of kind "M" for the position.
int scriviRecordPosizione(int atele, const char* parametri, const char* aziendaPaghe,
                          const char* posizione, int fase, int sovrascrivi) {
    const int azienda = aziendaParametri(parametri);
    Buffer ditta = buffer(pds::lavditte::tracciato.lunghezza);
    if (fnLeggiAziendaArea(azienda, ditta.data(), "lav", "lavditte", 1) != 0) return 1;
    const int lunghezza = std::max(isam::GetRecSize(atele), at::tracciato.lunghezza);
    Buffer b = buffer(lunghezza);
    char* r = b.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, lunghezza, LAYOUT_ATELE) != 0) return 1;
    pds::setLettera(r, at::AT_TIPO, 'A');
    pds::setIntero(r, at::AT_ANNO, annoParametri(parametri));
    pds::setIntero(r, at::AT_MESE, meseParametri(parametri));
    pds::setIntero(r, at::AT_DITTA, azienda);
    std::memcpy(pds::posto(r, at::AT_POSIZIONE), pds::posto(posizione, pa::PA_POSIZIONE_INPS),
                LUNGHEZZA_CODICE_POSIZIONE);
    // The declaration kind completes the key: the agricultural record of the position is apart
    // from the other kinds' records of the same position.
    pds::setLettera(r, at::AT_CATEGORIA, CATEGORIA_DMAG);
    // The stored record keeps the fields the phase does not write.
    const Buffer chiave = b;
    const bool esisteva = isam::isamrk(atele, r, 0) == 0;
    if (!esisteva) std::copy(chiave.begin(), chiave.end(), b.begin());
    if (esisteva && sovrascrivi == 0) return 0;
    if (fase == 2) {
        pds::setLettera(r, at::AT_EMENS, 'S');
        std::memcpy(pds::posto(r, at::AT_CODICE_MITTENTE),
                    pds::posto(ditta.data(), pds::lavditte::LD_CODICE_MITTENTE), 2);
        pds::setLettera(r, at::AT_DMAG_CODICE_306, pds::lettera(posizione, pa::PA_CODICE_57));
        pds::setLettera(r, at::AT_DMAG_CODICE_308, pds::lettera(posizione, pa::PA_CODICE_26));
        pds::setLettera(r, at::AT_DMAG_CODICE_309, pds::lettera(posizione, pa::PA_CODICE_556));
        pds::setLettera(r, at::AT_DMAG_TESORERIA,
                        aziendaPaghe != nullptr ? pds::lettera(aziendaPaghe, dt::DT_FONDO_TESORERIA)
                                                : ' ');
    } else {
        int lavoratori = 0;
        Dec totale;
        totaliLavoratoriPosizione(parametri, posizione, &lavoratori, &totale);
        pds::setIntero(r, at::ATDANUMLAV, lavoratori);
        pds::setDec(r, at::AT_DMAG_IMPORTO, totale);
    }
    return fnScriviRecord(atele, r, ATELE);
}

// The employee's name as the messages give it: surname and first name joined by one blank.
std::string nomeDipendente(const char* dipendente) {
    std::string cognome(pds::testo(dipendente, dp::DIP_COGNOME));
    std::string nome(pds::testo(dipendente, dp::DIP_NOME));
    auto taglia = [](std::string& t) {
        t.erase(t.find_last_not_of(std::string_view(" \0", 2)) + 1);
        t.erase(0, std::min(t.size(), t.find_first_not_of(' ')));
    };
    taglia(cognome);
    taglia(nome);
    std::string tutto = cognome + " " + nome;
    taglia(tutto);
    return tutto;
}

// A payroll company's name (the two parts at 19 and 59 joined and trimmed).
std::string nomeAziendaPaghe(const char* ditta) {
    std::string uno(pds::testo(ditta, dt::DT_RAGIONE_SOCIALE));
    std::string due(pds::testo(ditta, dt::DT_RAGIONE_SOCIALE_2));
    std::string tutto = uno + " " + due;
    tutto.erase(tutto.find_last_not_of(std::string_view(" \0", 2)) + 1);
    tutto.erase(0, std::min(tutto.size(), tutto.find_first_not_of(' ')));
    std::string compatto;
    for (char c : tutto)
        if (c != ' ' || compatto.empty() || compatto.back() != ' ') compatto += c;
    return compatto;
}

// A worker of the year of whom January or February has no payslip: a relationship of the same
// position ended by a payslip of the previous year still gives the worker his record.
void lavoratoreCessatoAnnoPrecedente(char* parametri, char* azienda, const char* dipendente,
                                     const char* supplementare, const char* posizione, int mtele,
                                     int* progressivo) {
    Buffer precedente = buffer(labor::files::LUNGHEZZA_RECORD_DIPENDENTE);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            precedente.data(), annoParametri(parametri) - 1,
            pds::intero(dipendente, dp::DIP_NUMERO), labor::files::MODO_LEGGI, 0) != 0)
        return;
    if (pds::intero(precedente.data(), dp::DIP_POSIZIONE_AGRICOLA_PRECEDENTE) !=
        pds::intero(posizione, pa::PA_POSIZIONE))
        return;
    Buffer busta = buffer(LUNGHEZZA_BUSTA_AGRICOLA);
    if (fnEsisteCessazioneAnnoPrecedente(parametri, dipendente, azienda, posizione, busta.data()) !=
        1)
        return;
    char indicatori[LUNGHEZZA_INDICATORI_SEZIONI];
    std::fill(std::begin(indicatori), std::end(indicatori), ' ');
    Buffer record = buffer(2048);
    if (fnPreparaRecordMteleDmag(parametri, record.data(), dipendente, posizione, *progressivo) !=
        0)
        return;
    sbDatiRecordMC(parametri, azienda, dipendente, supplementare, busta.data(), posizione,
                   record.data());
    fnCercaRecordMteleDmag(parametri, mtele, record.data(), posizione, dipendente, supplementare,
                           busta.data());
    sbSezioniCompilateMC(aziendaParametri(parametri), record.data(), indicatori);
    if (indicatori[6] != 'S' && pds::dec(record.data(), mt::DMAGD_ACCANTONAMENTO_2).zero() &&
        pds::dec(record.data(), mt::DMAGD_ACCANTONAMENTO_1).zero())
        return;
    sbRiportaIndicatoriSezioni(indicatori, record.data(), nullptr);
    if (fnScriviRecord(mtele, record.data(), "mtele") != 0) return;
    *progressivo = pds::intero(record.data(), mt::MT_PROGRESSIVO);
}

// The joint companies of the position: every member company of each group whose referent is the
// run's company and whose position is this one goes through the position once more.
void membriCongiunti(char* parametri, char* azienda, const char* posizione, uint32_t finestra) {
    isam::ArchivioAperto congiunte(AZCONGIU, 'r', 'm');
    if (!congiunte) return;
    const int aziendaRun = aziendaParametri(parametri);
    const int numero = pds::intero(posizione, pa::PA_POSIZIONE);
    // The groups ('A' records) are read first: the members' walk moves the archive's cursor.
    std::vector<int> gruppi;
    Buffer g = buffer(congiunte.lunghezzaRecord());
    pds::setLettera(g, ac::AC_TIPO, 'A');
    pds::setIntero(g.data(), ac::AC_CODICE, 0);
    pds::setIntero(g.data(), ac::AC_SECONDO, 0);
    for (int rc = congiunte.leggiDaChiave(g); rc == 0 && pds::lettera(g, ac::AC_TIPO) == 'A';
         rc = congiunte.leggiSuccessivo(g))
        if (pds::intero(g.data(), ac::AC_REFERENTE) == aziendaRun &&
            pds::intero(g.data(), ac::AC_POSIZIONE) == numero)
            gruppi.push_back(pds::intero(g.data(), ac::AC_CODICE));
    if (gruppi.empty()) return;
    const Buffer aziendaSalvata(azienda, azienda + labor::files::LUNGHEZZA_RECORD_DIPENDENTE);
    StatoCalcolo& stato = statoCalcolo();
    const int valutaSalvata = stato.gestioneEuro;
    for (int gruppo : gruppi) {
        std::vector<Buffer> membri;
        Buffer m = buffer(congiunte.lunghezzaRecord());
        pds::setLettera(m, ac::AC_TIPO, 'B');
        pds::setIntero(m.data(), ac::AC_CODICE, gruppo);
        pds::setIntero(m.data(), ac::AC_SECONDO, 0);
        for (int rc = congiunte.leggiDaChiave(m); rc == 0 && pds::lettera(m, ac::AC_TIPO) == 'B' &&
                                                  pds::intero(m.data(), ac::AC_CODICE) == gruppo;
             rc = congiunte.leggiSuccessivo(m))
            membri.push_back(m);
        for (const Buffer& membro : membri) {
            const int aziendaMembro = pds::intero(membro.data(), ac::AC_REFERENTE);
            if (fnCambiaCartellaAzienda(aziendaMembro, "pag") != 0) continue;
            Buffer dittaMembro = buffer(labor::files::LUNGHEZZA_RECORD_DIPENDENTE);
            if (fnLeggiAziendaArea(aziendaMembro, dittaMembro.data(), "pag", "ditte", 0) != 0)
                continue;
            labor::svc4::fnSettaGestioneEuro_LireW32(aziendaMembro, annoParametri(parametri),
                                                     &stato.gestioneEuro);
            pds::setIntero(parametri, par::PAR_AZIENDA_MEMBRO,
                           pds::intero(membro.data(), ac::AC_SECONDO));
            fnElaboraPosizioneDmag(parametri, dittaMembro.data(), posizione, finestra,
                                   membro.data());
        }
    }
    pds::setIntero(parametri, par::PAR_AZIENDA_MEMBRO, 0);
    std::copy(aziendaSalvata.begin(), aziendaSalvata.end(), azienda);
    fnCambiaCartellaAzienda(aziendaRun, "pag");
    stato.gestioneEuro = valutaSalvata;
}

}  // namespace

void sbCodicePosizioneAgricola(const char* posizione, char* codice, int lunghezza) {
    std::fill_n(codice, lunghezza, ' ');
    std::memcpy(codice, pds::posto(posizione, pa::PA_POSIZIONE_INPS),
                static_cast<std::size_t>(std::min(lunghezza, LUNGHEZZA_CODICE_POSIZIONE)));
}

int fnScriviRecordAteleDmag(const char* parametri, const char* azienda,
                            const char* percorsoPosizioni, int fase, int sovrascrivi) {
    const std::string percorso = percorsoPosizioni != nullptr ? percorsoPosizioni : "";
    isam::ArchivioAperto posizioni(percorso, 'r', 'm');
    if (!posizioni) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", posizioni.errore(), percorso);
        return 1;
    }
    isam::ArchivioAperto atele(ATELE, 'u', 'm');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(), ATELE);
        return 1;
    }
    int esito = 0;
    percorriPosizioni(posizioni, aziendaParametri(parametri), [&](const char* p) {
        if (!posizioneInCalcolo(parametri, p)) return true;
        if (scriviRecordPosizione(atele.handle(), parametri, azienda, p, fase, sovrascrivi) != 0) {
            esito = 1;
            return false;
        }
        return true;
    });
    return esito;
}

void sbCalcoloPosizioniDmag(char* parametri, char* azienda, uint32_t finestra) {
    isam::ArchivioAperto posizioni(POSAGR_PAGHE, 'r', 'm');
    if (!posizioni) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", posizioni.errore(),
                             POSAGR_PAGHE);
        return;
    }
    // The positions are read first: a position's workers read posagr again.
    std::vector<Buffer> elenco;
    percorriPosizioni(posizioni, aziendaParametri(parametri), [&](const char* p) {
        if (posizioneInCalcolo(parametri, p))
            elenco.emplace_back(p, p + posizioni.lunghezzaRecord());
        return true;
    });
    for (const Buffer& p : elenco) {
        pds::setIntero(parametri, par::PAR_AZIENDA_MEMBRO, 0);
        if (fnElaboraPosizioneDmag(parametri, azienda, p.data(), finestra, nullptr) != 0) return;
    }
}

int fnElaboraPosizioneDmag(char* parametri, char* azienda, const char* posizione,
                           uint32_t finestra, const char* membro) {
    const int aziendaPaghe = pds::intero(azienda, dt::DT_DITTA);
    const std::string percorsoDip = fmt::format("/usr/pag/{:04d}/dip", aziendaPaghe);
    isam::ArchivioAperto dip(percorsoDip, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), percorsoDip);
        return 1;
    }
    const std::string percorsoMtele = percorsoArchivioLav(aziendaParametri(parametri), "mtele");
    isam::ArchivioAperto mtele(percorsoMtele, 'u', 'm');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(),
                             percorsoMtele);
        return 1;
    }
    if (dip.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return 1;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    // The employees are read first: the builder reads the employee archive again.
    std::vector<Buffer> dipendenti;
    {
        Buffer d = buffer(dip.lunghezzaRecord());
        pds::setLettera(d, dp::DIP_TIPO, 'A');
        pds::setIntero(d.data(), dp::DIP_ANNO, anno);
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, "");
        pds::setIntero(d.data(), dp::DIP_NUMERO, 0);
        for (int rc = dip.leggiDaChiave(d); rc == 0 && pds::lettera(d, dp::DIP_TIPO) == 'A' &&
                                            pds::intero(d.data(), dp::DIP_ANNO) == anno;
             rc = dip.leggiSuccessivo(d))
            dipendenti.push_back(d);
    }
    std::string codicePrecedente;
    int progressivo = 1;
    for (Buffer& d : dipendenti) {
        const std::string codice(pds::posto(d.data(), dp::DIP_CODICE_LAVORATORE),
                                 dp::DIP_CODICE_LAVORATORE.lunghezza);
        if (codice != codicePrecedente) {
            progressivo = 1;
            codicePrecedente = codice;
        }
        Buffer supplementare = buffer(labor::files::LUNGHEZZA_RECORD_DIPENDENTE);
        if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                supplementare.data(), anno, pds::intero(d.data(), dp::DIP_NUMERO), 1, 1) != 0)
            continue;
        sbMostraProgresso(finestra,
                          fmt::format(" | |Dip.    [{:04d}]  [{:20.20}] [{:20.20}]|",
                                      pds::intero(d.data(), dp::DIP_NUMERO),
                                      pds::testo(d.data(), dp::DIP_COGNOME),
                                      pds::testo(d.data(), dp::DIP_NOME)));
        sbAzzeraMessaggiLavoratoreDmag();
        if (membro != nullptr && fnCodiceDipendentePiuRecente(parametri, d.data()) == 0) {
            const int referente = aziendaParametri(parametri);
            Buffer dittaReferente = buffer(labor::files::LUNGHEZZA_RECORD_DIPENDENTE);
            const std::string nomeReferente =
                fnLeggiAziendaArea(referente, dittaReferente.data(), "pag", "ditte", 0) == 0
                    ? nomeAziendaPaghe(dittaReferente.data())
                    : std::string();
            const std::string testo = fmt::format(
                "Il dipendente: {:04d} {}, della ditta congiunta {:04d} {}, non \xe8 presente "
                "negli archivi dell'azienda referente unico {:04d} {}.\nPertanto, verr\xe0 "
                "escluso dall'elaborazione del DMAG.",
                pds::intero(d.data(), dp::DIP_NUMERO), nomeDipendente(d.data()), aziendaPaghe,
                nomeAziendaPaghe(azienda), referente, nomeReferente);
            fnScriviMessaggioReport(referente, testo.c_str());
            continue;
        }
        Buffer lavoratore = buffer(2048);
        sbRapportiPrecedentiDipendente(pds::intero(d.data(), dp::DIP_NUMERO), lavoratore.data(),
                                       parametri, azienda, d.data(), supplementare.data(),
                                       posizione, mtele.handle(), finestra, &progressivo);
        int bustaTrovata = 0;
        sbCostruisciLavoratoreDmag(mtele.handle(), lavoratore.data(), parametri, azienda, d.data(),
                                   supplementare.data(), posizione, &bustaTrovata, finestra,
                                   &progressivo);
        if (bustaTrovata == 0 && (mese == 1 || mese == 2))
            lavoratoreCessatoAnnoPrecedente(parametri, azienda, d.data(), supplementare.data(),
                                            posizione, mtele.handle(), &progressivo);
    }
    if (membro == nullptr) {
        membriCongiunti(parametri, azienda, posizione, finestra);
        sbRipassoElementiDipendente(parametri, azienda, posizione, mtele.handle());
    }
    return 0;
}

}  // namespace kal::filing
