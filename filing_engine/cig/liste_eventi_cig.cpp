#include "filing_engine/cig/liste_eventi_cig.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/amsoctmp.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/rectfrso.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/mesi_trascorsi.hpp"

namespace kal::filing {

namespace {

namespace ec = pds::evcig;
namespace rs = pds::rectfrso;
namespace le = pds::amsoctmp;

constexpr const char* LISTA_CIG = "amsoctmp";
constexpr const char* LISTA_SOLIDARIETA = "amsocsoltmp";
constexpr int CHIAVE_RECUPERO = 1;

std::string percorso(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

int creaLista(const char* nome) {
    const FormaArchivio forma{le::tracciato.lunghezza, {pds::descrizioniChiavi(le::tracciato)[0]}};
    const int rc = fnPreparaArchivioTemp(nome, forma, [&] {
        return isam::ais_build(percorso(nome).c_str(), forma.lunghezzaRecord, 0,
                               forma.chiavi.data(), 1, 'C');
    });
    return rc < 0 ? rc : 0;
}

// Copies a field of the event into the field of the list that has its length.
void copiaCampo(char* verso, const pds::Campo& campoVerso, const char* da,
                const pds::Campo& campoDa) {
    std::memcpy(pds::posto(verso, campoVerso), pds::posto(da, campoDa), campoVerso.lunghezza);
}

// The final date of the event, or the first entered one when it is empty.
int32_t data(const char* evento, const pds::Campo& finale, const pds::Campo& iniziale) {
    const int32_t d = pds::data(evento, finale);
    return d != 0 ? d : pds::data(evento, iniziale);
}

int scriviLista(const char* nome, const char* e) {
    if (e == nullptr) return 0;
    isam::ArchivioAperto a(percorso(nome), 'u', 'm');
    if (!a || a.lunghezzaRecord() < le::tracciato.lunghezza) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    char* l = r.data();
    copiaCampo(l, le::LE_POSIZIONE, e, ec::EC_POSIZIONE);
    copiaCampo(l, le::LE_254, e, ec::EC_DIPENDENTE);
    copiaCampo(l, le::LE_TIPO, e, ec::EC_TIPO);
    pds::setData(l, le::LE_DAL, data(e, ec::EC_INIZIO_EFFETTIVO, ec::EC_PERIODO_INIZIO));
    pds::setData(l, le::LE_AL, data(e, ec::EC_FINE_EFFETTIVA, ec::EC_PERIODO_FINE));
    copiaCampo(l, le::LE_TICKET, e, ec::EC_AUTORIZZAZIONE);
    copiaCampo(l, le::LE_AUTORIZZAZIONE, e, ec::EC_DESCRIZIONE);
    copiaCampo(l, le::LE_DATA_AUTORIZZAZIONE, e, ec::EC_DATA_AUTORIZZAZIONE);
    copiaCampo(l, le::LE_DATA_PROVVEDIMENTO, e, ec::EC_DATA_PROVVEDIMENTO);
    return a.aggiungi(r);
}

bool pieno(std::string_view testo) {
    for (const char c : testo)
        if (c != ' ' && c != '\0') return true;
    return false;
}

bool autorizzato(const char* e) {
    return pieno(pds::testo(e, ec::EC_DESCRIZIONE)) &&
           pds::data(e, ec::EC_DATA_AUTORIZZAZIONE) != 0;
}

int tipo(const char* e) {
    return pds::intero(e, ec::EC_TIPO);
}

std::string testoData(const char* r, const pds::Campo& campo) {
    const core::DataCivile d = core::dataDaNumero(pds::data(r, campo));
    return fmt::format("{:02d}/{:02d}/{:04d}", d.giorno, d.mese, d.anno);
}

const char* testoTipo(int t) {
    switch (t) {
        case 1:
            return "CIG ordinaria            ";
        case 2:
            return "CIG straordinaria        ";
        case 3:
            return "CIG ord.(int.stag.)      ";
        case 4:
            return "CIG straord.(int.stag.)  ";
        case 5:
            return "CIG deroga               ";
        case 11:
            return "CIG straord.(solid.)     ";
        case 12:
            return "CIG straord.fig.(solid.) ";
        default:
            return "                         ";
    }
}

std::string rigaTipo(const char* r) {
    return fmt::format("TIPO EVENTO:{:25.25}  DAL:{:10.10}  AL:{:10.10}",
                       testoTipo(pds::intero(r, le::LE_TIPO)), testoData(r, le::LE_DAL),
                       testoData(r, le::LE_AL));
}

std::string rigaAutorizzazione(const char* r, bool conProvvedimento) {
    const std::string numero(pds::testo(r, le::LE_AUTORIZZAZIONE));
    if (conProvvedimento)
        return fmt::format("AUTOR.:{:15.15}  DEL:{:10.10}  PROVV.CONCESSIONE:{:10.10}", numero,
                           testoData(r, le::LE_DATA_AUTORIZZAZIONE),
                           testoData(r, le::LE_DATA_PROVVEDIMENTO));
    return fmt::format("AUTOR.:{:15.15}  DEL:{:10.10}", numero,
                       testoData(r, le::LE_DATA_AUTORIZZAZIONE));
}

// Writes the list `nome` as one numbered message: the opening lines before the first event, then
// the lines `righeEvento` gives for each event in key order.
template <typename Righe>
void stampa(int azienda, const char* nome, std::initializer_list<const char*> apertura,
            Righe righeEvento) {
    isam::ArchivioAperto a(percorso(nome), 'r', 'm');
    if (!a) return;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    bool primo = true;
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (primo) {
            bool nuovo = true;
            for (const char* riga : apertura) {
                fnScriviRigaReport(azienda, riga, nuovo ? 1 : 0);
                nuovo = false;
            }
            primo = false;
        }
        for (const std::string& riga : righeEvento(r.data()))
            fnScriviRigaReport(azienda, riga.c_str(), 0);
    }
}

}  // namespace

int sbCreaListaEventiCig() {
    return creaLista(LISTA_CIG);
}

int sbCreaListaEventiSolidarieta() {
    return creaLista(LISTA_SOLIDARIETA);
}

int fnScriviListaEventiCig(const char* evento) {
    return scriviLista(LISTA_CIG, evento);
}

int fnScriviListaEventiSolidarieta(const char* evento) {
    return scriviLista(LISTA_SOLIDARIETA, evento);
}

int sbRiempiListaEventiCig(const char* parametri) {
    if (parametri == nullptr) return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    isam::ArchivioAperto a(fmt::format("/usr/pag/{:04d}/evcig", azienda), 'r', 'm');
    if (!a || a.selezionaChiave(CHIAVE_RECUPERO) != 0) return 0;
    std::vector<char> e(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    // The events whose recovery is not requested: recovery month and year both 0.
    for (int rc = a.leggiDaChiave(e); rc == 0; rc = a.leggiSuccessivo(e)) {
        if (pds::intero(e.data(), ec::EC_MESE_2) != 0 || pds::intero(e.data(), ec::EC_ANNO_2) != 0)
            break;
        const int t = tipo(e.data());
        if (t == 6 || t == 7 || t == 8 || t == 10 || t == 14) continue;
        if (!autorizzato(e.data())) continue;
        if (!pds::inizia(e.data(), ec::EC_SISTEMA_MARZO_2017, "X") ||
            !pds::inizia(e.data(), ec::EC_ORE_NON_AUTORIZZATE, "N"))
            continue;
        const core::DataCivile fine =
            core::dataDaNumero(pds::data(e.data(), ec::EC_FINE_EFFETTIVA));
        const core::DataCivile autorizzazione =
            core::dataDaNumero(pds::data(e.data(), ec::EC_DATA_AUTORIZZAZIONE));
        int riferimento = fine.anno * 12 + fine.mese;
        if (autorizzazione.anno * 12 + autorizzazione.mese > riferimento)
            riferimento = autorizzazione.anno * 12 + autorizzazione.mese;
        if (riferimento > anno * 12 + mese) continue;
        const int annoRif = (riferimento - 1) / 12, meseRif = (riferimento - 1) % 12 + 1;
        if (labor::svc5::fnMesiTrascorsiW32(annoRif, meseRif, anno, mese) > 7) continue;
        fnScriviListaEventiCig(e.data());
    }
    return 0;
}

int sbRiempiListaEventiSolidarieta(const char* parametri) {
    if (parametri == nullptr) return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    isam::ArchivioAperto a(fmt::format("/usr/pag/{:04d}/evcig", azienda), 'r', 'm');
    if (!a) return 0;
    std::vector<char> e(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    for (int annoChiave = anno - 2; annoChiave <= anno; ++annoChiave) {
        std::fill(e.begin(), e.end(), '\0');
        pds::setIntero(e.data(), ec::EC_ANNO, annoChiave);
        for (int rc = a.leggiDaChiave(e); rc == 0; rc = a.leggiSuccessivo(e)) {
            if (pds::intero(e.data(), ec::EC_ANNO) != annoChiave) break;
            const int t = tipo(e.data());
            if (t != 11 && t != 12) continue;
            if (core::dataDaNumero(pds::data(e.data(), ec::EC_FINE_EFFETTIVA)).anno != anno)
                continue;
            if (!autorizzato(e.data()) || *pds::posto(e.data(), ec::EC_CHIUSO) != 'S') continue;
            if (fnEsisteRecuperoTfrSolidarieta(azienda, e.data()) != 0) continue;
            fnScriviListaEventiSolidarieta(e.data());
        }
    }
    return 0;
}

int fnEsisteRecuperoTfrSolidarieta(int azienda, const char* evento) {
    if (evento == nullptr) return 0;
    isam::ArchivioAperto a(fmt::format("/usr/pag/{:04d}/rectfrso", azienda), 'r', 'm');
    if (!a) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    *pds::posto(r.data(), rs::RS_TIPO) = 'A';
    for (int rc = a.leggiDaChiave(r); rc == 0 && *pds::posto(r.data(), rs::RS_TIPO) == 'A';
         rc = a.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), rs::RS_POSIZIONE) == pds::intero(evento, ec::EC_POSIZIONE) &&
            std::memcmp(pds::posto(r.data(), rs::RS_AUTORIZZAZIONE),
                        pds::posto(evento, ec::EC_DESCRIZIONE),
                        ec::EC_DESCRIZIONE.lunghezza) == 0 &&
            std::memcmp(pds::posto(r.data(), rs::RS_DATA_AUTORIZZAZIONE),
                        pds::posto(evento, ec::EC_DATA_AUTORIZZAZIONE), 4) == 0 &&
            pds::intero(r.data(), rs::RS_DIPENDENTE) == 0)
            return 1;
    }
    return 0;
}

void sbStampaListaEventiCig(int azienda) {
    stampa(
        azienda, LISTA_CIG,
        {"All'interno  della  Gestione degli ammortizzatori sociali sono stati",
         "riscontrati i seguenti eventi autorizzati per i quali non  e' ancora",
         "stato richiesto il conguaglio.",
         "Si ricorda che il conguaglio delle integrazioni salariali erogate, a",
         "pena  di  decadenza, deve  essere eseguito entro sei mesi dalla fine",
         "del periodo di paga in corso alla scadenza  del  termine  di  durata",
         "dell'autorizzazione  o  della  data del provvedimento concessione se", "successivo.",
         "Verificare il mese e l'anno di recupero del conguaglio."},
        [](const char* r) {
            const int t = pds::intero(r, le::LE_TIPO);
            const bool provvedimento = t == 2 || t == 4 || t == 7 || t == 11 || t == 12;
            return std::vector<std::string>{rigaTipo(r), rigaAutorizzazione(r, provvedimento), " "};
        });
}

void sbStampaListaEventiSolidarieta(int azienda) {
    stampa(
        azienda, LISTA_SOLIDARIETA,
        {"All'interno  della  Gestione degli ammortizzatori sociali sono stati",
         "riscontrati i seguenti  eventi di  CIG  Straordinaria (Solidarieta')",
         "autorizzati per i quali non  e' ancora stato eseguito il calcolo del",
         "\"Recupero  TFR  solidarieta'\". Eseguire detto lavoro se  si vogliono",
         "recuperare le quote di TFR maturate dai lavoratori con  contratto di",
         "solidarieta', che  ricordiamo  sono poste  a  carico  della relativa", "gestione INPS."},
        [](const char* r) {
            std::vector<std::string> righe{rigaTipo(r)};
            const int t = pds::intero(r, le::LE_TIPO);
            if (t == 11 || t == 12) righe.push_back(rigaAutorizzazione(r, true));
            return righe;
        });
}

}  // namespace kal::filing
