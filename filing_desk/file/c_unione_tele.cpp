#include "filing_desk/file/c_unione_tele.hpp"

#include <unistd.h>

#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "filing_desk/core/carica_xml.hpp"
#include "filing_desk/core/indenta_xml.hpp"
#include "filing_desk/core/progresso_elaborazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_unione.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/ui/c_mouse_pointer.hpp"

namespace kal::desk {

namespace {

namespace lu = pds::lavmente_unione;

constexpr std::string_view NOME_REPORT = "report_unione_xml.txt";
constexpr int LUNGHEZZA_PROGRESSO = 150;
constexpr int LARGHEZZA_SEPARATORE = 80;
// The style of the conflict question: Yes and No, warning icon, No as the default button.
constexpr int STILE_DOMANDA_CONFLITTO = 308;
constexpr int16_t PUNTATORE_OCCUPATO = 11;
// The numbers of the faults a step reports in its error line.
constexpr int ERRORE_VALORE_NON_NUMERICO = 13;
constexpr int ERRORE_ELEMENTO_MANCANTE = 91;
// A missing key in file 1 and in the added file: two texts that no key holds, so that a missing
// key never matches.
constexpr std::string_view CHIAVE_MANCANTE_1 = "#######";
constexpr std::string_view CHIAVE_MANCANTE_J = "$$$$$$$";

// The company-level totals that a merged position sums: whole numbers, then the one amount.
constexpr const char* TOTALI_INTERI[] = {
    "NumLavoratori",
    "ForzaAziendale",
    "DatiQuadraturaRetrContr/NumDenIndiv",
    "DatiQuadraturaRetrContr/TotaleADebito",
    "DatiQuadraturaRetrContr/TotaleACredito",
    "AltrePartiteADebito/NumDip",
    "AltrePartiteADebito/Retribuzione",
};
constexpr const char* TOTALE_DECIMALE = "AltrePartiteADebito/SommaADebito";
// The number of individual declarations of the position.
constexpr const char* NUMERO_DENUNCE = "DatiQuadraturaRetrContr/NumDenIndiv";

std::string ridotto(std::string_view t) {
    // A text of a record ends at its first NUL, as the suite's texts do.
    t = t.substr(0, t.find('\0'));
    const auto inizio = t.find_first_not_of(" \t\r\n");
    if (inizio == std::string_view::npos) return {};
    const auto fine = t.find_last_not_of(" \t\r\n");
    return std::string(t.substr(inizio, fine - inizio + 1));
}

std::string testoDi(pugi::xml_node nodo, const char* figlio) {
    return nodo.child(figlio).text().get();
}

// The text a key path selects below an element: child elements separated by "/", an attribute
// as "@name" at the end, "." the element itself; nothing when the path selects nothing.
std::optional<std::string> testoPercorso(pugi::xml_node nodo, std::string_view percorso) {
    pugi::xml_node corrente = nodo;
    while (!percorso.empty()) {
        const auto barra = percorso.find('/');
        const std::string passo(percorso.substr(0, barra));
        percorso =
            barra == std::string_view::npos ? std::string_view() : percorso.substr(barra + 1);
        if (!passo.empty() && passo.front() == '@') {
            if (!percorso.empty()) return std::nullopt;
            const pugi::xml_attribute a = corrente.attribute(passo.c_str() + 1);
            if (!a) return std::nullopt;
            return std::string(a.value());
        }
        if (passo == ".") continue;
        corrente = corrente.child(passo.c_str());
        if (!corrente) return std::nullopt;
    }
    return std::string(corrente.text().get());
}

// A whole number as the file writes it: an optional sign and digits, nothing else.
std::optional<long long> intero(std::string_view t) {
    const std::string s = ridotto(t);
    if (s.empty() || s.size() > 18) return std::nullopt;
    std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    long long v = 0;
    for (std::size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') return std::nullopt;
        v = v * 10 + (s[k] - '0');
    }
    return s[0] == '-' ? -v : v;
}

// A decimal sum in the number form of the file: the decimal separator given, no trailing zeros.
std::string testoDecimale(core::Dec valore, char separatore) {
    std::string t = valore.testo(core::Dec::DECIMALI);
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    if (t == "-0") t = "0";
    std::replace(t.begin(), t.end(), '.', separatore);
    return t;
}

// A decimal amount as the file writes it, with a comma ("804,75", the form the builder writes)
// or a point as the decimal separator.
std::optional<core::Dec> leggiDecimale(std::string t) {
    if (t.find(',') != std::string::npos && t.find('.') != std::string::npos) return std::nullopt;
    std::replace(t.begin(), t.end(), ',', '.');
    return core::Dec::daTesto(t);
}

// Adds the text of `da` into `verso`: false, with `verso` unchanged, when either is not a number
// of its kind. A decimal sum keeps the comma when either amount is written with one.
bool sommaTesto(pugi::xml_node verso, pugi::xml_node da, bool decimale) {
    const std::string a = verso.text().get();
    const std::string b = da.text().get();
    if (decimale) {
        const auto x = leggiDecimale(a);
        const auto y = leggiDecimale(b);
        if (!x || !y || ridotto(a).empty() || ridotto(b).empty()) return false;
        const bool virgola = a.find(',') != std::string::npos || b.find(',') != std::string::npos;
        verso.text().set(testoDecimale(*x + *y, virgola ? ',' : '.').c_str());
        return true;
    }
    const auto x = intero(a);
    const auto y = intero(b);
    if (!x || !y) return false;
    verso.text().set(std::to_string(*x + *y).c_str());
    return true;
}

// Moves `nodo` of another document into `padre`, before `prima` or at the end; the copy in
// file 1's document.
pugi::xml_node sposta(pugi::xml_node padre, pugi::xml_node nodo, pugi::xml_node prima = {}) {
    const pugi::xml_node copia =
        prima ? padre.insert_copy_before(nodo, prima) : padre.append_copy(nodo);
    if (!copia) throw std::runtime_error("elemento non copiato");
    nodo.parent().remove_child(nodo);
    return copia;
}

std::string chiaveDipendente(pugi::xml_node d) {
    return testoDi(d, "CFLavoratore") + '\x1f' + testoDi(d, "Qualifica1");
}

}  // namespace

cUnioneTele::~cUnioneTele() {
    if (m_objXDR != nullptr) m_objXDR->Chiudi();
}

std::string cUnioneTele::fileDaUnire(int n) const {
    if (oRecOpzioni_ == nullptr || oRecOpzioni_->Lunghezza() < lu::tracciato.lunghezza) return {};
    return ridotto(pds::testo(oRecOpzioni_->Dati(), lu::AGGFILE, n - 1));
}

std::string cUnioneTele::nomeFileDaUnire(int n) const {
    if (oRecOpzioni_ == nullptr || oRecOpzioni_->Lunghezza() < lu::tracciato.lunghezza) return {};
    return ridotto(pds::testo(oRecOpzioni_->Dati(), lu::AGGNOMEFILE, n - 1));
}

bool cUnioneTele::soloParteAziendale() const {
    return oRecOpzioni_ == nullptr ||
           pds::lettera(oRecOpzioni_->Dati(), pds::lavmente::TMPCEVID) != 'N';
}

void cUnioneTele::riga(std::string_view testo, int rientro) {
    if (report_ == nullptr) return;
    report_->ScriviRiga(std::string(static_cast<std::size_t>(rientro), '\t') + std::string(testo));
}

void cUnioneTele::separatore() {
    riga(std::string(LARGHEZZA_SEPARATORE, '.'));
}

void cUnioneTele::errore(int numero, std::string_view descrizione, std::string_view parole,
                         int rientro) {
    riga("ERRORE: " + std::to_string(numero) + " (" + std::string(descrizione) + ") " +
             std::string(parole),
         rientro);
}

void cUnioneTele::progresso(const std::string& testo) {
    if (finestraTesto_ == 0) return;
    labor::sbImpostaTestoFinestra(finestraTesto_, testo.substr(0, LUNGHEZZA_PROGRESSO).c_str());
}

void cUnioneTele::UnisciFileTelematici() {
    ui::cMousePointer puntatore;
    const int16_t puntatorePrecedente = puntatore.Pointer();
    std::unique_ptr<ProgressoElaborazione> finestra;
    if (ctlClsChildApp_ != nullptr && oPds_ != nullptr) {
        finestra = std::make_unique<ProgressoElaborazione>(
            *ctlClsChildApp_, *oPds_, oWizard_ != nullptr ? oWizard_->Titolo() : std::string(),
            ctlClsChildApp_->FinestraCorrente());
        finestraTesto_ = finestra->finestraTesto();
    }
    puntatore.Pointer(PUNTATORE_OCCUPATO);
    auto chiudiFinestra = [&] {
        puntatore.Pointer(puntatorePrecedente);
        finestraTesto_ = 0;
        finestra.reset();
    };
    fileSalvato_.clear();
    bool mostra = true;
    try {
        if (oPds_ != nullptr) oPds_->Sincronizza();
        report_ = std::make_unique<ui::ScrittoreReport>();
        report_->Apri(std::string(NOME_REPORT));
        percorsoReport_ = report_->percorso();
        progresso("Inizializzazione...||");
        riga("UNIONE FILE XML UNIEMENS");
        if (ApriXDR()) {
            rispostaConflitto_ = -1;
            for (int n = 1; n <= lu::FILE_DA_UNIRE; ++n) {
                const std::string nome = nomeFileDaUnire(n);
                if (!nome.empty()) riga("FILE " + std::to_string(n) + ": '" + nome + "'");
            }
            separatore();
            riga("CARICAMENTO FILE 1: " + nomeFileDaUnire(1));
            documento1_ = fnCaricaFileXML(fileDaUnire(1), nullptr);
            separatore();
            int uniti = 0;
            for (int j = 2; documento1_ != nullptr && j <= lu::FILE_DA_UNIRE; ++j) {
                const std::string nome = nomeFileDaUnire(j);
                if (nome.empty()) break;
                riga("ELABORAZIONE FILE " + std::to_string(j) + ": '" + nome + "'");
                progresso("CARICAMENTO FILE " + std::to_string(j) + "...||");
                riga("CARICAMENTO FILE " + std::to_string(j) + ": " + nome);
                documentoJ_ = fnCaricaFileXML(fileDaUnire(j), nullptr);
                if (documentoJ_ == nullptr) continue;
                progresso("CONTROLLO CORRISPONDENZA DATI MITTENTE...||");
                riga("CONTROLLO CORRISPONDENZA DATI MITTENTE...");
                if (!fnControllaDatiMittente(j)) continue;
                bool passato = true;
                if (!soloParteAziendale()) {
                    progresso("CONTROLLO ESISTENZA CONFLITTI DENUNCIAAZIENDALE...||");
                    riga("CONTROLLO ESISTENZA CONFLITTI <DenunciaAziendale>...");
                    passato = fnControlloConflittoNodiDenunciaAziendale();
                }
                if (passato) {
                    riga("ELABORAZIONE DENUNCE CONTENUTE NEL FILE " + std::to_string(j) + "...");
                    fnElaboraDenunceDaAggiungere(j);
                    separatore();
                    ++uniti;
                } else {
                    riga("UNIONE FILE " + std::to_string(j) + " ANNULLATA");
                }
                documentoJ_.reset();
            }
            chiudiFinestra();
            if (uniti > 0 && fnSalvaFileUnione())
                riga("UNIONE FILE XML UNIEMENS ESEGUITA CORRETTAMENTE");
        }
    } catch (const std::exception& e) {
        errore(0, e.what(), "in UnisciFileTelematici");
        mostra = false;
    }
    separatore();
    if (mostra && report_ != nullptr) report_->MostraReport();
    if (oPds_ != nullptr) oPds_->Sincronizza();
    documento1_.reset();
    documentoJ_.reset();
    report_.reset();
    chiudiFinestra();
}

bool cUnioneTele::ApriXDR() {
    const std::string percorso =
        (ctlClsChildApp_ != nullptr ? ctlClsChildApp_->RadiceDati() : env::radiceDati()) +
        "/lav/base/uniemens.xml";
    m_objXDR = std::make_unique<xml::SchemaXdr>();
    std::string motivo;
    if (!m_objXDR->Carica(env::percorsoReale(percorso), motivo)) {
        riga("ERRORE NEL CARICAMENTO DEL FILE DI CONFIGURAZIONE " + percorso);
        return false;
    }
    return true;
}

bool cUnioneTele::fnControllaDatiMittente(int j) {
    const pugi::xml_node m1 = documento1_->first_element_by_path("DenunceMensili/DatiMittente");
    if (!m1) {
        riga("ERRORE FILE 1: dati mittente non trovati.");
        return false;
    }
    const pugi::xml_node mj = documentoJ_->first_element_by_path("DenunceMensili/DatiMittente");
    if (!mj) {
        riga("ERRORE FILE " + std::to_string(j) + ": dati mittente non trovati.");
        return false;
    }
    const std::string cf1 = testoDi(m1, "CFMittente");
    const std::string cfj = testoDi(mj, "CFMittente");
    if (cf1 == cfj && !ridotto(cf1).empty()) {
        riga("OK - dati mittente corrispondenti", 1);
        return true;
    }
    riga("I dati mittente dei file da unire non corrispondono.");
    riga("- MITTENTE FILE 1: " + cf1, 1);
    riga("- MITTENTE FILE " + std::to_string(j) + ": " + cfj, 1);
    return false;
}

// The question comes at the first conflict while the user has not agreed; a No ends the check
// of that file, so a later Yes cannot merge a file the user refused.
bool cUnioneTele::fnControlloConflittoNodiDenunciaAziendale() {
    const pugi::xml_node radiceJ = documentoJ_->child("DenunceMensili");
    for (pugi::xml_node aziendaJ : radiceJ.children("Azienda")) {
        const pugi::xml_node azienda1 = fnCercaDenunciaAzienda(aziendaJ);
        if (!azienda1) continue;
        for (pugi::xml_node posizioneJ : aziendaJ.children("PosContributiva")) {
            const pugi::xml_node posizione1 = fnCercaPosContributiva(azienda1, posizioneJ);
            if (!posizione1 || !posizione1.child("DenunciaAziendale") ||
                !posizioneJ.child("DenunciaAziendale"))
                continue;
            riga("Esistono conflitti <DenunciaAziendale>", 1);
            if (rispostaConflitto_ == -1) {
                base::Messaggio domanda;
                domanda.genere = base::GenereMessaggio::Domanda;
                domanda.stile = STILE_DOMANDA_CONFLITTO;
                domanda.titolo = "Attenzione!!";
                domanda.testo =
                    "Esistono una o pi\xF9 posizioni contributive in cui \xE8 presente l'elemento "
                    "<DenunciaAziendale> in entrambi i file da unire.\r\n"
                    "L'operazione di unione prender\xE0 in considerazione solo gli elementi "
                    "<DenunciaAziendale> del File 1 indicato nel passo delle opzioni.\r\n"
                    "Si vuole continuare?";
                if (base::servizioMessaggi().mostra(domanda) != 0) return false;
                rispostaConflitto_ = 1;
            }
            break;
        }
    }
    return true;
}

pugi::xml_node cUnioneTele::fnCercaDenunciaAzienda(pugi::xml_node azienda) const {
    const std::string cf = ridotto(testoDi(azienda, "CFAzienda"));
    const std::string mese = ridotto(testoDi(azienda, "AnnoMeseDenuncia"));
    for (pugi::xml_node a : documento1_->child("DenunceMensili").children("Azienda")) {
        if (a.child("CFAzienda") && a.child("AnnoMeseDenuncia") && testoDi(a, "CFAzienda") == cf &&
            testoDi(a, "AnnoMeseDenuncia") == mese)
            return a;
    }
    return {};
}

void cUnioneTele::fnElaboraDenunceDaAggiungere(int j) {
    const bool completa = !soloParteAziendale();
    std::vector<pugi::xml_node> aziende;
    for (pugi::xml_node a : documentoJ_->child("DenunceMensili").children("Azienda"))
        aziende.push_back(a);
    try {
        for (pugi::xml_node aziendaJ : aziende) {
            const std::string mese = testoDi(aziendaJ, "AnnoMeseDenuncia");
            const std::string cf = testoDi(aziendaJ, "CFAzienda");
            testoAzienda1_ = "ANNO-MESE: " + mese;
            testoAzienda2_ = "C.F. AZIENDA: " + cf;
            progresso(testoAzienda1_ + "|" + testoAzienda2_ + "|");
            riga(" - ANNO-MESE: " + mese + " - C.F. AZIENDA: " + cf);
            const pugi::xml_node azienda1 = fnCercaDenunciaAzienda(aziendaJ);
            if (!azienda1) {
                if (!completa) continue;
                pugi::xml_node radice1 = documento1_->child("DenunceMensili");
                if (!radice1) {
                    riga("ERRORE: elemento radice 'DenunceMensili' non trovato nel file 1", 1);
                    continue;
                }
                sposta(radice1, aziendaJ);
                riga("La denuncia \xE8 stata aggiunta al file 1", 1);
                continue;
            }
            riga("ATTENZIONE: esiste gi\xE0 questa denuncia nel file 1", 1);
            fnElaboraPosContributive(azienda1, aziendaJ, j);
            if (completa) fnElaboraCollaboratori(azienda1, aziendaJ);
        }
    } catch (const std::exception& e) {
        errore(0, e.what(), "elaborazione denunce da aggiungere");
    }
}

pugi::xml_node cUnioneTele::fnCercaPosContributiva(pugi::xml_node azienda1,
                                                   pugi::xml_node posizione) const {
    const std::string matricola = testoDi(posizione, "Matricola");
    for (pugi::xml_node p : azienda1.children("PosContributiva"))
        if (p.child("Matricola") && testoDi(p, "Matricola") == matricola) return p;
    return {};
}

void cUnioneTele::fnElaboraPosContributive(pugi::xml_node azienda1, pugi::xml_node aziendaJ,
                                           int j) {
    riga("ELABORAZIONE POS.CONTRIBUTIVA...", 1);
    if (!aziendaJ.child("PosContributiva")) {
        riga("ATTENZIONE: sezione dipendenti non presente", 2);
        return;
    }
    std::vector<pugi::xml_node> posizioni;
    for (pugi::xml_node p : aziendaJ.children("PosContributiva"))
        posizioni.push_back(p);
    try {
        for (pugi::xml_node posizioneJ : posizioni) {
            riga(" - MATRICOLA: " + testoDi(posizioneJ, "Matricola"), 1);
            const pugi::xml_node posizione1 = fnCercaPosContributiva(azienda1, posizioneJ);
            if (posizione1) {
                riga("ATTENZIONE: esiste gi\xE0 questa Matricola nel file 1", 2);
                ElaboraDipendentiInPosContributiva(posizione1, posizioneJ, j);
            } else if (!soloParteAziendale()) {
                sposta(azienda1, posizioneJ, azienda1.child("ListaCollaboratori"));
                riga("OK - sezione denunce dipendenti aggiunte nel file 1", 2);
            }
        }
    } catch (const std::exception& e) {
        errore(0, e.what(), "elaborazione dipendenti da aggiungere");
    }
}

// File 1's company-level declaration stays where it is until the workers are merged and then
// moves last, so a failure part-way never loses it.
void cUnioneTele::ElaboraDipendentiInPosContributiva(pugi::xml_node posizione1,
                                                     pugi::xml_node posizioneJ, int j) {
    const pugi::xml_node da1 = posizione1.child("DenunciaAziendale");
    const pugi::xml_node daJ = posizioneJ.child("DenunciaAziendale");
    const int fonte = da1 ? 1 : j;
    // The two numbers of individual declarations are summed, and the workers of file j merged
    // into one already in the position.
    const bool contiSommati = da1 && daJ &&
                              intero(da1.first_element_by_path(NUMERO_DENUNCE).text().get()) &&
                              intero(daJ.first_element_by_path(NUMERO_DENUNCE).text().get());
    long long uniti = 0;
    pugi::xml_node unita;
    try {
        unita = fnUnisciDenunciaAziendale(posizione1, da1, daJ);
        if (!soloParteAziendale()) {
            if (!posizioneJ.child("DenunciaIndividuale")) {
                riga("ATTENZIONE: sezione dipendenti vuota", 3);
            } else {
                dipendentiPosizione1_.clear();
                for (pugi::xml_node d : posizione1.children("DenunciaIndividuale"))
                    dipendentiPosizione1_[chiaveDipendente(d)].push_back(d);
                std::vector<pugi::xml_node> dipendenti;
                for (pugi::xml_node d : posizioneJ.children("DenunciaIndividuale"))
                    dipendenti.push_back(d);
                for (pugi::xml_node dipendente : dipendenti) {
                    const std::string cf = testoDi(dipendente, "CFLavoratore");
                    progresso(testoAzienda1_ + "|" + testoAzienda2_ + "|DIPENDENTE: " + cf);
                    riga(" - Dipendente: " + cf, 2);
                    const pugi::xml_node trovato = fnCercaDipendente(dipendente);
                    if (!trovato) {
                        const std::string chiave = chiaveDipendente(dipendente);
                        dipendentiPosizione1_[chiave].push_back(sposta(posizione1, dipendente));
                        riga("OK - Dipendente aggiunto nel file 1", 3);
                    } else {
                        sbUnisciDipendente(trovato, dipendente);
                        ++uniti;
                        riga("OK - Dipendente unito", 3);
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        riga("Errore 0 (" + std::string(e.what()) +
                 ") in procedura ElaboraDipendentiInPosContributiva di Modulo di classe "
                 "cUnioneTele",
             1);
    }
    dipendentiPosizione1_.clear();
    if (unita) {
        // A worker present in both files is one individual declaration of the merged position,
        // counted in both files' numbers that were summed: he is counted once.
        const pugi::xml_node numero = unita.first_element_by_path(NUMERO_DENUNCE);
        const auto denunce = intero(numero.text().get());
        if (contiSommati && uniti > 0 && denunce)
            numero.text().set(std::to_string(std::max(*denunce - uniti, 0LL)).c_str());
        posizione1.append_move(unita);
        riga("<DenunciaAziendale> prelevata dal File " + std::to_string(fonte), 2);
    }
}

// The company-level declaration of the merged position: file 1's with file j's totals added, or
// the one of them that exists (file j's copied into file 1's position); file j's is dropped.
pugi::xml_node cUnioneTele::fnUnisciDenunciaAziendale(pugi::xml_node posizione1, pugi::xml_node da1,
                                                      pugi::xml_node daJ) {
    if (!daJ) return da1;
    if (!da1) return sposta(posizione1, daJ);
    for (const char* percorso : TOTALI_INTERI) {
        pugi::xml_node a = da1.first_element_by_path(percorso);
        pugi::xml_node b = daJ.first_element_by_path(percorso);
        if (a && b) sommaTesto(a, b, false);
    }
    pugi::xml_node a = da1.first_element_by_path(TOTALE_DECIMALE);
    pugi::xml_node b = daJ.first_element_by_path(TOTALE_DECIMALE);
    if (a && b) sommaTesto(a, b, true);
    daJ.parent().remove_child(daJ);
    return da1;
}

pugi::xml_node cUnioneTele::fnCercaDipendente(pugi::xml_node dipendente) {
    const auto it = dipendentiPosizione1_.find(chiaveDipendente(dipendente));
    if (it == dipendentiPosizione1_.end()) return {};
    for (pugi::xml_node candidato : it->second) {
        if (!candidato.child("CFLavoratore") || !candidato.child("Qualifica1")) continue;
        bool uguale = true;
        for (const char* parte : {"Qualifica2", "Qualifica3", "TipoContribuzione"}) {
            const std::string valore = testoDi(dipendente, parte);
            if (!dipendente.child(parte) || valore.empty()) continue;
            if (!candidato.child(parte) || testoDi(candidato, parte) != valore) uguale = false;
        }
        if (uguale) return candidato;
    }
    return {};
}

void cUnioneTele::fnElaboraCollaboratori(pugi::xml_node azienda1, pugi::xml_node aziendaJ) {
    riga("ELABORAZIONE COLLABORATORI...", 1);
    const pugi::xml_node listaJ = aziendaJ.child("ListaCollaboratori");
    if (!listaJ) {
        riga("ATTENZIONE: sezione collaboratori non presente", 2);
        return;
    }
    pugi::xml_node lista1 = azienda1.child("ListaCollaboratori");
    if (!lista1) {
        sposta(azienda1, listaJ);
        riga("OK - sezione collaboratori aggiunta nel file 1", 1);
        return;
    }
    if (!listaJ.child("Collaboratore")) {
        riga("ATTENZIONE: sezione collaboratori vuota", 2);
        return;
    }
    std::vector<pugi::xml_node> collaboratori;
    for (pugi::xml_node c : listaJ.children("Collaboratore"))
        collaboratori.push_back(c);
    try {
        for (pugi::xml_node c : collaboratori) {
            const std::string cf = testoDi(c, "CFCollaboratore");
            progresso(testoAzienda1_ + "|" + testoAzienda2_ + "|COLLABORATORE: " + cf);
            riga(" - Collaboratore: " + cf, 1);
            if (fnEsisteCollaboratore(lista1, c)) {
                riga("ATTENZIONE: collaboratore gi\xE0 esistente nel file 1", 2);
            } else {
                sposta(lista1, c);
                riga("OK - Collaboratore aggiunto nel file 1", 2);
            }
        }
    } catch (const std::exception& e) {
        errore(0, e.what(), "elaborazione collaboratori da aggiungere");
    }
}

bool cUnioneTele::fnEsisteCollaboratore(pugi::xml_node lista1, pugi::xml_node collaboratore) const {
    for (pugi::xml_node c : lista1.children("Collaboratore")) {
        bool uguale = true;
        for (const char* parte : {"CFCollaboratore", "TipoRapporto", "Aliquota"})
            if (!c.child(parte) || testoDi(c, parte) != testoDi(collaboratore, parte))
                uguale = false;
        if (uguale) return true;
    }
    return false;
}

// The merged file is written beside the chosen one and then put in its place, so that a failed
// save leaves the chosen file, which may be one of the inputs, as it was.
bool cUnioneTele::fnSalvaFileUnione() {
    std::string nome = nomeFileDaUnire(1);
    if (nome.size() >= 4 && nome.compare(nome.size() - 4, 4, ".xml") == 0)
        nome.resize(nome.size() - 4);
    RichiestaSalvataggio r;
    r.titolo = "Unione file UNIEMENS - Salvataggio file";
    r.estensione = ".xml";
    r.filtro = "XML Files (*.xml)|*.xml|All Files (*.*)|*.*";
    r.cartellaIniziale =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    r.nomeProposto = nome + "_unione";
    r.opzioni = 2050;
    const std::string scelto = dialogoSalvataggio().Scegli(r, parentHwnd_);
    if (scelto.empty()) {
        riga("Salvataggio file annullato.");
        return false;
    }
    const std::filesystem::path percorso(scelto);
    const std::filesystem::path cartella = percorso.parent_path();
    if (cartella.empty()) {
        riga("ERRORE: Path non specificato! Salvataggio file non effettuato.");
        return false;
    }
    std::error_code e;
    if (!std::filesystem::is_directory(cartella, e)) {
        riga("ERRORE: Path non valido! Salvataggio file non effettuato.");
        return false;
    }
    sbIndentaDocumentoXML(*documento1_);
    const std::filesystem::path provvisorio =
        cartella / ("." + percorso.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
    bool salvato = false;
    {
        std::FILE* f = std::fopen(provvisorio.c_str(), "wb");
        if (f != nullptr) {
            static constexpr char DICHIARAZIONE[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
            salvato = std::fputs(DICHIARAZIONE, f) >= 0;
            struct Scrittore : pugi::xml_writer {
                std::FILE* file;
                bool ok = true;
                void write(const void* dati, size_t n) override {
                    ok = ok && std::fwrite(dati, 1, n, file) == n;
                }
            } scrittore;
            scrittore.file = f;
            documento1_->save(scrittore, "", pugi::format_raw | pugi::format_no_declaration,
                              pugi::encoding_utf8);
            salvato = salvato && scrittore.ok && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
            salvato = std::fclose(f) == 0 && salvato;
        }
    }
    if (salvato) {
        std::filesystem::rename(provvisorio, percorso, e);
        salvato = !e;
    }
    if (!salvato) {
        std::filesystem::remove(provvisorio, e);
        riga("ERRORE: salvataggio file non effettuato.");
        return false;
    }
    fileSalvato_ = percorso.string();
    return true;
}

// --- Merge of two individual declarations by the template ------------------------------------

void cUnioneTele::sbUnisciDipendente(pugi::xml_node T, pugi::xml_node S) {
    sbCumulaNodiFigli(T, S);
}

void cUnioneTele::sbCumulaNodiFigli(pugi::xml_node T, pugi::xml_node S) {
    try {
        for (pugi::xml_node C = S.first_child(); C;) {
            const pugi::xml_node seguente = C.next_sibling();
            if (C.type() == pugi::node_element) {
                const xml::ElementoXdr* D = fnCercaElementoXdr(C);
                if (D != nullptr && D->HaAttributiUnione()) {
                    pugi::xml_node M;
                    switch (fnTipoUnione(T, M, C, *D)) {
                        case 1:
                            sbCumulaNodo(M, C, *D);
                            break;
                        case 2:
                            sbAggiungiNodo(T, C, *D);
                            break;
                        default:
                            break;
                    }
                }
            }
            C = seguente;
        }
    } catch (const std::exception& e) {
        errore(0, e.what(), "in sbCumulaNodiFigli");
    }
}

const xml::ElementoXdr* cUnioneTele::fnCercaElementoXdr(pugi::xml_node C) const {
    const auto& definizioni = m_objXDR->Definizioni(C.name());
    if (definizioni.size() == 1) return definizioni.front();
    const std::string_view padre = C.parent().name();
    for (const xml::ElementoXdr* d : definizioni)
        if (d->Padre() != nullptr && d->Padre()->Nome() == padre) return d;
    return nullptr;
}

// 0 ignore, 1 merge into M, 2 add to T. Every occurrence of C's name in T is compared by the
// keys, so that an occurrence matching a later namesake is merged into it and not added again;
// an element with no key list is the one occurrence of its name.
int cUnioneTele::fnTipoUnione(pugi::xml_node T, pugi::xml_node& M, pugi::xml_node C,
                              const xml::ElementoXdr& D) {
    const bool ripetibile = D.RegolaUnione() == "RM";
    const bool senzaChiavi = D.Chiavi().empty() || D.Chiavi() == "NOKEY";
    if (std::string_view(C.name()) == "Giorno") {
        // A day's counterpart is the day of the same number.
        const std::string gg = C.attribute("GG").value();
        for (pugi::xml_node g : T.children("Giorno")) {
            if (gg != g.attribute("GG").value()) continue;
            M = g;
            if (senzaChiavi) return ripetibile ? 2 : 1;
            return fnControllaChiave(M, C, D) ? 1 : (ripetibile ? 2 : 0);
        }
        return 2;
    }
    M = T.child(C.name());
    if (!M) return 2;
    if (senzaChiavi) return ripetibile ? 2 : 1;
    for (pugi::xml_node candidato : T.children(C.name())) {
        if (fnControllaChiave(candidato, C, D)) {
            M = candidato;
            return 1;
        }
    }
    if (ripetibile) return 2;
    riga(std::string("Elemento <") + C.name() + "> non unito: chiavi diverse nel file 1", 3);
    return 0;
}

bool cUnioneTele::fnControllaChiave(pugi::xml_node M, pugi::xml_node C,
                                    const xml::ElementoXdr& D) const {
    std::string_view chiavi = D.Chiavi();
    if (chiavi.empty()) return false;
    while (!chiavi.empty()) {
        const auto virgola = chiavi.find(',');
        const std::string_view percorso = chiavi.substr(0, virgola);
        chiavi =
            virgola == std::string_view::npos ? std::string_view() : chiavi.substr(virgola + 1);
        const std::string a = testoPercorso(M, percorso).value_or(std::string(CHIAVE_MANCANTE_1));
        const std::string b = testoPercorso(C, percorso).value_or(std::string(CHIAVE_MANCANTE_J));
        if (a != b) return false;
    }
    return true;
}

void cUnioneTele::sbAggiungiNodo(pugi::xml_node T, pugi::xml_node C, const xml::ElementoXdr& D) {
    try {
        for (const xml::ElementoXdr* seguente : D.Seguenti()) {
            const pugi::xml_node prima = T.child(seguente->Nome().c_str());
            if (prima) {
                sposta(T, C, prima);
                return;
            }
        }
        sposta(T, C);
    } catch (const std::exception& e) {
        errore(0, e.what(), "in sbAggiungiNodo");
    }
}

void cUnioneTele::sbCumulaNodo(pugi::xml_node M, pugi::xml_node C, const xml::ElementoXdr& D) {
    if (std::string_view(C.name()) == "Giorno") {
        pugi::xml_node lavoratoM = M.child("Lavorato");
        const pugi::xml_node lavoratoC = C.child("Lavorato");
        if (!lavoratoM || !lavoratoC) {
            errore(ERRORE_ELEMENTO_MANCANTE, "elemento Lavorato mancante", "in sbCumulaNodo");
            return;
        }
        const bool inM = std::string_view(lavoratoM.text().get()) == "S";
        const bool inC = std::string_view(lavoratoC.text().get()) == "S";
        if (inM && inC)
            riga(std::string("Giorno ") + M.attribute("GG").value() +
                     " risulta lavorato in entrambi i file.",
                 3);
        if (inM || inC) lavoratoM.text().set("S");
        return;
    }
    const std::string& regola = D.RegolaUnione();
    if (!regola.empty() && regola.front() == '+') {
        if (!sommaTesto(M, C, D.Decimali() > 0))
            errore(ERRORE_VALORE_NON_NUMERICO, "valore non numerico", "in sbCumulaNodo");
        return;
    }
    if (!regola.empty() && regola.front() == 'R' && D.HaFigli()) sbCumulaNodiFigli(M, C);
}

}  // namespace kal::desk
