#include "filing_desk/file/c_stampa_tele.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "filing_desk/core/carica_xml.hpp"
#include "filing_desk/core/codice_fiscale_unica.hpp"
#include "filing_desk/core/progresso_elaborazione.hpp"
#include "filing_desk/core/scheda_dipendente.hpp"
#include "filing_desk/core/tabelle_condivise.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/labor/svc2.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/c_mouse_pointer.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "platform/xml/documento_xml.hpp"

namespace kal::desk {

namespace {

constexpr std::size_t LUNGHEZZA_ETICHETTA = 150;
constexpr int LISTA_DIPENDENTI_WIZARD = 0;
constexpr int GESTIONE_LEGGI_CODICE = 2;
constexpr int16_t PUNTATORE_CLESSIDRA = 11;

void mostraMessaggio(int livello, const std::string& testo) {
    ui::LogValidazione log;
    log.Aggiungi(livello, testo);
    log.Mostra();
}

std::string opzione(const toolbox::AISRecord* opzioni, const char* nome) {
    const toolbox::RecordField* campo = opzioni != nullptr ? opzioni->Campo(nome) : nullptr;
    if (campo == nullptr) throw std::runtime_error(std::string("opzione ") + nome + " mancante");
    std::string valore = campo->Valore();
    while (!valore.empty() && (valore.back() == ' ' || valore.back() == '\0'))
        valore.pop_back();
    return valore;
}

bool selezionato(pugi::xml_node dichiarazione, const char* codice,
                 const std::set<std::string>& selezionati) {
    return selezionati.count(dichiarazione.child(codice).text().get()) != 0;
}

// In one group of the company (a position, a list): the declarations of other workers go. The
// number of declarations left; -1 when the group declared none.
int filtraGruppo(pugi::xml_node gruppo, const char* dichiarazione, const char* codice,
                 const std::set<std::string>& selezionati) {
    if (!gruppo.child(dichiarazione)) return -1;
    int rimasti = 0;
    std::vector<pugi::xml_node> via;
    for (pugi::xml_node d : gruppo.children(dichiarazione)) {
        if (selezionato(d, codice, selezionati))
            ++rimasti;
        else
            via.push_back(d);
    }
    for (pugi::xml_node d : via) gruppo.remove_child(d);
    return rimasti;
}

// Every group of that name directly under the company; a group emptied of its workers goes, one
// that declared none stays unless `vuotoVia`. The number of workers left.
int filtraGruppi(pugi::xml_node azienda, const char* nomeGruppo, const char* dichiarazione,
                 const char* codice, const std::set<std::string>& selezionati, bool vuotoVia) {
    int rimasti = 0;
    std::vector<pugi::xml_node> via;
    for (pugi::xml_node g : azienda.children(nomeGruppo)) {
        const int n = filtraGruppo(g, dichiarazione, codice, selezionati);
        if (n > 0)
            rimasti += n;
        else if (n == 0 || vuotoVia)
            via.push_back(g);
    }
    for (pugi::xml_node g : via) azienda.remove_child(g);
    return rimasti;
}

}  // namespace

std::string fnTestoSenzaBlanchi(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    return std::string(testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1));
}

std::string fnCodiceFiscaleAziendaLavoro(int32_t codiceAzienda) {
    std::string ditta;
    if (!fnLeggiDittaLavoro(codiceAzienda, ditta) ||
        ditta.size() < static_cast<std::size_t>(pds::lavditte::LD_DITTA.fine()))
        return {};
    std::string chiave(static_cast<std::size_t>(pds::unica::tracciato.lunghezza), ' ');
    pds::setLettera(chiave, pds::unica::AUTR, 'A');
    pds::copia(chiave.data(), ditta.data(), pds::unica::AUCODNO);
    std::string codice;
    sbCodiceFiscaleDaUnica(chiave, codice, CF_UNICA_LEGGI);
    return fnTestoSenzaBlanchi(codice);
}

std::set<std::string> fnLavoratoriSelezionati(const ui::WizardProcedura& wizard,
                                              const shell::ClsClientApplication& contesto,
                                              int32_t codiceAzienda) {
    std::set<std::string> codici;
    const std::string lista =
        contesto.CartellaWizard() + "/" + wizard.FileDipendenti(LISTA_DIPENDENTI_WIZARD);
    for (int i = 0; i < wizard.DipendentiSelezionati(); ++i) {
        const int lavoratore = labor::svc2::fnGestDipW32(GESTIONE_LEGGI_CODICE, i, lista.c_str());
        if (lavoratore <= 0) continue;
        std::string scheda;
        if (fnLeggiSchedaDipendente(codiceAzienda, 0, lavoratore, "lav", scheda, true) != 0 ||
            scheda.size() < static_cast<std::size_t>(pds::dip::DACODFI.fine()))
            continue;
        codici.emplace(pds::testo(scheda, pds::dip::DACODFI));
    }
    return codici;
}

bool fnFiltraLavoratoriAzienda(pugi::xml_node azienda, const std::set<std::string>& selezionati) {
    int rimasti = 0;
    rimasti += filtraGruppi(azienda, "PosContributiva", "DenunciaIndividuale", "CFLavoratore",
                            selezionati, false);
    // A list of collaborators holds nothing else: emptied or empty, it goes.
    rimasti += filtraGruppi(azienda, "ListaCollaboratori", "Collaboratore", "CFCollaboratore",
                            selezionati, true);
    // A list of public-sector positions goes when none of its positions kept a worker; a position
    // emptied inside a list that kept one elsewhere stays.
    std::vector<pugi::xml_node> listeVia;
    for (pugi::xml_node lista : azienda.children("ListaPosPA")) {
        int nellaLista = 0;
        for (pugi::xml_node pos : lista.children("PosPA"))
            nellaLista += std::max(
                0, filtraGruppo(pos, "D0_DenunciaIndividuale", "CFLavoratore", selezionati));
        if (nellaLista == 0) listeVia.push_back(lista);
        rimasti += nellaLista;
    }
    for (pugi::xml_node lista : listeVia) azienda.remove_child(lista);
    rimasti += filtraGruppi(azienda, "PosSportSpet", "DenIndivPosSportSpet",
                            "CodiceFiscaleLavoratore", selezionati, false);
    rimasti += filtraGruppi(azienda, "PosAgri", "DenunciaAgriIndividuale",
                            "CodiceFiscaleLavoratore", selezionati, false);
    return rimasti > 0;
}

bool sbFiltraFileAzienda(const std::string& file, const std::string& copia,
                         const std::string& codiceFiscaleAzienda, int32_t anno,
                         const std::set<std::string>& selezionati) {
    const std::unique_ptr<pugi::xml_document> letto = fnCaricaFileXML(file, nullptr);
    if (letto == nullptr) return false;
    const pugi::xml_node radice = letto->child("DenunceMensili");
    const std::string codice = fnTestoSenzaBlanchi(codiceFiscaleAzienda);
    std::vector<pugi::xml_node> aziende;
    for (pugi::xml_node a : radice.children("Azienda"))
        if (!codice.empty() && codice == a.child("CFAzienda").text().get()) aziende.push_back(a);
    if (aziende.empty()) {
        mostraMessaggio(3, AVVISO_NESSUNA_AZIENDA);
        return false;
    }
    pugi::xml_document filtrato;
    pugi::xml_node nuovaRadice = filtrato.append_child("DenunceMensili");
    if (pugi::xml_node mittente = radice.child("DatiMittente")) nuovaRadice.append_copy(mittente);
    const std::string cifreAnno = std::to_string(anno);
    bool annoTrovato = false;
    bool copiata = false;
    for (pugi::xml_node a : aziende) {
        if (std::string_view(a.child("AnnoMeseDenuncia").text().get()).substr(0, 4) != cifreAnno)
            continue;
        annoTrovato = true;
        if (!fnFiltraLavoratoriAzienda(a, selezionati)) continue;
        nuovaRadice.append_copy(a);
        copiata = true;
    }
    if (!copiata) {
        mostraMessaggio(3, annoTrovato ? AVVISO_NESSUN_LAVORATORE : AVVISO_NESSUN_ANNO);
        return false;
    }
    std::string errore;
    if (!xml::SalvaDocumentoXml(filtrato, copia, errore)) throw std::runtime_error(errore);
    return true;
}

int32_t cStampaTele::StampaTelematico() {
    documento_ = ui::DocumentoStampa{};
    pagine_ = 0;
    try {
        if (contesto_ == nullptr || pds_ == nullptr)
            throw std::runtime_error("contesto dell'applicazione mancante");
        const std::string file = opzione(opzioni_, "AGGFILE");
        const std::string nome = opzione(opzioni_, "AGGNOMEFILE");
        ProgressoElaborazione progresso(*contesto_, *pds_,
                                        wizard_ != nullptr ? wizard_->Titolo() : std::string(),
                                        contesto_->FinestraCorrente());
        finestraStato_ = progresso.finestraTesto();
        ui::cMousePointer puntatore;
        puntatore.Pointer(PUNTATORE_CLESSIDRA);
        pds_->Sincronizza();
        ui::MotoreStampaXml motore;
        m_oXMLPrint = &motore;
        motore.Eventi(this);
        motore.FinestraProprietaria(ui::hWndDi(&progresso.finestra()));
        motore.TitoloStampa("Stampa XML: " + nome);
        motore.StampaTitolo(true);
        motore.Separatore(":");
        std::string stampante;
        motore.Stampa(file, stampante);
        documento_ = motore.Documento();
        m_oXMLPrint = nullptr;
        finestraStato_ = 0;
        pds_->Sincronizza();
    } catch (const std::exception& e) {
        m_oXMLPrint = nullptr;
        finestraStato_ = 0;
        mostraMessaggio(2, std::string(TESTO_ERRORE_STAMPA_TELE) + e.what());
    }
    return 0;
}

void cStampaTele::sbAggiornaEtichettaProgresso(const std::string& elemento) {
    if (finestraStato_ == 0 || m_oXMLPrint == nullptr) return;
    const std::string testo = m_oXMLPrint->TitoloStampa() + "|Pagina: " + std::to_string(pagine_) +
                              "|Sezione: " + elemento;
    labor::sbImpostaTestoFinestra(finestraStato_, testo.substr(0, LUNGHEZZA_ETICHETTA).c_str());
}

void cStampaTele::BeforeAggiungiSezione(ui::SezioneStampaXml& oXPF, bool& Cancel) {
    const std::string& nome = oXPF.NomeElemento();
    sbAggiornaEtichettaProgresso(nome);
    if (m_oXMLPrint == nullptr) return;
    if (nome == "DenunceMensili") {
        Cancel = true;
    } else if (nome == "PosContributiva" || nome == "ListaCollaboratori" || nome == "ListaPosPA" ||
               nome == "PosSportSpet" || nome == "PosAgri" || nome == "Collaboratore" ||
               nome == "DenunciaIndividuale" || nome == "DenunciaAziendale" ||
               nome == "D0_DenunciaIndividuale" || nome == "DenIndivPosSportSpet" ||
               nome == "DenunciaAgriIndividuale" || nome == "PosPA" || nome == "Azienda") {
        m_oXMLPrint->Separazione(true, true);
    } else if (nome == ui::TAG_SPECIALE_TESTO_AGGIUNTO &&
               oXPF.Testo() == m_oXMLPrint->TitoloStampa()) {
        ui::CarattereSezione& c = oXPF.Carattere();
        c.Grassetto = false;
        c.Dimensione = 12;
        c.SetCaratteri = 1;
        c.Nome = "Tahoma";
        c.Peso = 700;
    }
}

void cStampaTele::AfterAggiungiSezione(ui::SezioneStampaXml& oXPF) {
    if (m_oXMLPrint == nullptr) return;
    const std::string& nome = oXPF.NomeElemento();
    if (nome == "Azienda" ||
        (nome == ui::TAG_SPECIALE_TESTO_AGGIUNTO && oXPF.Testo() == m_oXMLPrint->TitoloStampa()))
        m_oXMLPrint->Separazione(true, true);
}

void cStampaTele::OnError(int, const std::string& ErrMsg) {
    if (!ErrMsg.empty()) mostraMessaggio(2, ErrMsg);
}

}  // namespace kal::desk
