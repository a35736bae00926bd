#include "filing_desk/jobs/c_rie_den_st.hpp"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <cctype>

#include "filing_desk/core/controllo_emens.hpp"
#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/core/lista_ditte.hpp"
#include "filing_desk/core/progresso_elaborazione.hpp"
#include "filing_desk/core/ricostruzione_archivi.hpp"
#include "filing_desk/core/unita_operative.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/jobs/uc_base.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/labor/anno_contabile.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace {

constexpr DatiJobStampa DATI{"cRieDenSt",    "Stampa riepilogo denunce",
                             "RieDenSt_A",   "ucRieDenSt",
                             "riedenst.eme", "",
                             " UNIEMENS",    "lavmente",
                             true,           true};
constexpr DatiJobStampa DATI_EX{"cRieDenEx",    "Stampa riepilogo denunce lavoratori ex ENPALS",
                                "RieDenSt_A",   "ucRieDenSt",
                                "riedenst.ems", "",
                                " UNIEMENS",    "lavmente",
                                true,           true};
constexpr int LIVELLO_DIPENDENTI = 2;
constexpr int LISTA_WIZARD = 2;
constexpr int LIVELLO_ERRORE = 2;
constexpr const char* AZIONI_MATRICOLA = "F5;Lista;F5;True|";
constexpr const char* AZIONI_UNITA = "F5;Lista per codice;F5;True|";
constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|12 - Dicembre;12|";
constexpr const char* TIPI =
    "D - Dipendenti;D|C - Collaboratori;C|E - Lavoratore ex ENPALS;E|P - Percipienti;P|"
    "T - Tutti;T|";
// The production unit of the filter follows the wizard's run-time fields.
constexpr int OFFSET_UNITA = 776;

const shell::RegistrazioneProgId registrazione{PROGID_RIE_DEN_ST,
                                               [] { return std::make_unique<cRieDenSt>(); }};
const shell::RegistrazioneProgId registrazioneEx{PROGID_RIE_DEN_EX,
                                                 [] { return std::make_unique<cRieDenEx>(); }};

using core::stessoNome;

std::string pulito(std::string testo) {
    const auto fine = testo.find_last_not_of(std::string_view(" \0", 2));
    testo.erase(fine == std::string::npos ? 0 : fine + 1);
    return testo;
}

}  // namespace

void sbAggiungiCampiRiepilogo(toolbox::AISRecord& opzioni) {
    namespace le = pds::lavmente_esecuzione;
    for (const pds::Campo* c : {&le::NUMERODITTE, &le::NUMERODITTEVALIDE, &le::PATHGENERICOWIZ})
        opzioni.AggiungiCampo(c->nome, c->tipo == pds::TipoCampo::Intero ? 1 : 0, c->offset,
                              c->lunghezza, c->tipo == pds::TipoCampo::Intero ? 4 : c->lunghezza,
                              0);
    // The kind of workers is the descriptor's own byte.
    const pds::Campo& tipo = pds::lavmente::TMPTIPCE;
    opzioni.AggiungiCampo(tipo.nome, 0, tipo.offset, tipo.lunghezza, tipo.lunghezza, 0);
    opzioni.AggiungiCampo("TMPCOMO2", 1, OFFSET_UNITA, 2, 4, 0);
    opzioni.Campo("PATHGENERICOWIZ")->Svuota();
    opzioni.Campo("NUMERODITTEVALIDE")->ImpostaIntero(0);
}

cRieDenSt::cRieDenSt() : cRieDenSt(DATI, GenereRiepilogo::Dipendenti) {}

cRieDenSt::cRieDenSt(const DatiJobStampa& dati, GenereRiepilogo genere)
    : cJobStampa(dati), genere_(genere) {}

cRieDenEx::cRieDenEx() : cRieDenSt(DATI_EX, GenereRiepilogo::LavoratoriExEnpals) {}

void cRieDenSt::sbAggiungiCampiRunTime() {
    sbAggiungiCampiRiepilogo(*opzioni_);
}

bool cRieDenSt::fnPreparaArchivi() {
    return fnRicostruzioneArchivioDitte(FinestraChiamante(), *pds_, *contesto_, "");
}

void cRieDenSt::OnValidateStep(int, int iNumStep, bool& Cancel) {
    constexpr int PASSO_OPZIONI = 4;
    if (iNumStep != PASSO_OPZIONI || genere_ != GenereRiepilogo::Dipendenti) return;
    if (!fnRicostruzioneArchiviDipendenti(finestraWizard_, fnTitoloUniemens(*pds_), *pds_,
                                          *opzioni_, wizard_->DitteSelezionate(),
                                          NomeListaAziende()))
        Cancel = true;
}

void cRieDenSt::sbImpostaWizard() {
    wizard_->LivelloSelezione(LIVELLO_DIPENDENTI);
    wizard_->FileDipendenti(LISTA_WIZARD, "RieDenSt_D");
}

void cRieDenSt::sbPassoOpzioni() {
    if (opzioni_ != nullptr) opzioni_->Campo("PATHGENERICOWIZ")->ImpostaValore(NomeListaAziende());
}

ui::PaginaWizard* cRieDenSt::fnCreaPagina(const std::string& progId) {
    if (!stessoNome(progId, PROGID_UC_BASE)) return nullptr;
    return new ucBase([this](const std::string& pagina) -> ui::PaginaWizard* {
        if (!stessoNome(pagina, "KalFilingDesk.ucRieDenSt")) return nullptr;
        auto* uc = new ucRieDenSt();
        uc->Anno(labor::fnAnnoContabileLav());
        uc->VariantComodo1(NomeListaAziende() + "_V");
        uc->CartellaWizard(contesto_->CartellaWizard());
        return uc;
    });
}

bool cRieDenSt::fnChiamaStampa(char* stampa) {
    OpzioniRiepilogoDenunce o;
    o.finestraProgresso =
        static_cast<uint32_t>(pds::intero(stampa, pds::stampa_parametri::SP_FINESTRA));
    o.mese = static_cast<int>(opzioni_->Campo("TMPMESE")->Intero());
    o.anno = static_cast<int>(opzioni_->Campo("TMPANNO")->Intero());
    o.posizioneInps = pulito(opzioni_->Campo("TMPINPS")->Valore());
    o.unitaProduttiva = static_cast<int>(opzioni_->Campo("TMPCOMO2")->Intero());
    o.ditte = fnLeggiListaDitte(PathListaAziende(), NumeroDitte());
    if (o.ditte.size() == 1)
        o.dipendenti.assign(wizard_->Dipendenti().begin(), wizard_->Dipendenti().end());
    const std::array<char, 4> data = fnDataStampa();
    o.dataStampa.assign(data.begin(), data.end());
    {
        RiepilogoDenunce riepilogo(*Motore(), genere_);
        riepilogo.fnStampaAziende(o);
    }
    Motore()->Eventi(this);
    return true;
}

ucRieDenSt::ucRieDenSt(QWidget* genitore) : ui::PaginaWizard(genitore) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("FrameParam");
    auto* griglia = new QGridLayout(frame);
    annoInput_ = new ui::KalInput(frame);
    annoInput_->KalMacro("TMPANNO");
    annoInput_->KalTipo(1);
    annoInput_->KalLenL(4);
    mese_ = new ui::KalCombo(frame);
    mese_->KalMacro("TMPMESE");
    mese_->ElencoVoci(MESI);
    matricola_ = new ui::KalInput(frame);
    matricola_->KalMacro("TMPINPS");
    matricola_->KalLenL(10);
    etichettaMatricola_ = new ui::KalLabel("Matricola INPS", frame);
    tipo_ = new ui::KalCombo(frame);
    tipo_->KalMacro("TMPTIPCE");
    tipo_->ElencoVoci(TIPI);
    unita_ = new ui::KalInput(frame);
    unita_->KalMacro("TMPCOMO2");
    unita_->KalTipo(1);
    unita_->KalLenL(4);
    unita_->KalAzioni(AZIONI_UNITA);
    griglia->addWidget(new ui::KalLabel("Anno", frame), 0, 0);
    griglia->addWidget(annoInput_, 0, 1);
    griglia->addWidget(new ui::KalLabel("Mese", frame), 1, 0);
    griglia->addWidget(mese_, 1, 1);
    griglia->addWidget(new ui::KalLabel("Tipo", frame), 2, 0);
    griglia->addWidget(tipo_, 2, 1);
    griglia->addWidget(etichettaMatricola_, 3, 0);
    griglia->addWidget(matricola_, 3, 1);
    griglia->addWidget(new ui::KalLabel("Unit\xC3\xA0 produttiva", frame), 4, 0);
    griglia->addWidget(unita_, 4, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    connect(matricola_, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaMatricola();
    });
    connect(unita_, &ui::KalInput::KalAzione, this,
            [this](int, const QString&) { sbListaUnita(); });
    connect(tipo_, &ui::KalCombo::KalChange, this, [this] { sbAbilitaMatricolaUnita(); });
}

void ucRieDenSt::aggancia(toolbox::AISRecord* record) {
    annoInput_->Aggancia(record);
    mese_->Aggancia(record);
    matricola_->Aggancia(record);
    tipo_->Aggancia(record);
    unita_->Aggancia(record);
}

void ucRieDenSt::Record(toolbox::AISRecord* record) {
    if (record == nullptr) aggancia(nullptr);
    ui::PaginaWizard::Record(record);
}

void ucRieDenSt::Load() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    aggancia(r);
    r->Campo("TMPANNO")->ImpostaIntero(anno_);
    r->Campo("TMPMESE")->ImpostaIntero(QDate::currentDate().month());
    r->Campo("TMPTIPCE")->ImpostaValore("D");
    sbAbilitaMatricolaUnita();
}

void ucRieDenSt::OnStep() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    if (r->Campo("TMPMESE")->Intero() == 0)
        r->Campo("TMPMESE")->ImpostaIntero(QDate::currentDate().month());
    if (pulito(r->Campo("TMPTIPCE")->Valore()).empty()) r->Campo("TMPTIPCE")->ImpostaValore("D");
    sbAbilitaMatricolaUnita();
}

void ucRieDenSt::sbAttivaListaMatricola(bool attiva) {
    matricola_->setEnabled(attiva);
    etichettaMatricola_->Lista(attiva);
    matricola_->KalAzioni(attiva ? AZIONI_MATRICOLA : "");
}

// The INPS position and the unit are chosen only for one company, and are dropped when another
// company is chosen; the position only for employees.
void ucRieDenSt::sbAbilitaMatricolaUnita() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    if (NumeroDitte() == 1) {
        if (CodiceAzienda() != aziendaVista_) {
            r->Campo("TMPINPS")->Svuota();
            r->Campo("TMPCOMO2")->Svuota();
            aziendaVista_ = CodiceAzienda();
        }
        unita_->setEnabled(true);
        const std::string tipo = pulito(r->Campo("TMPTIPCE")->Valore());
        if (tipo == "D") {
            sbAttivaListaMatricola(true);
        } else if (tipo == "C" || tipo == "P" || tipo == "T") {
            r->Campo("TMPINPS")->Svuota();
            sbAttivaListaMatricola(false);
        }
    } else {
        r->Campo("TMPINPS")->Svuota();
        unita_->setEnabled(false);
        sbAttivaListaMatricola(false);
    }
    matricola_->CampoAggiornato();
    unita_->CampoAggiornato();
}

void ucRieDenSt::sbListaMatricola() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    std::string matricola = r->Campo("TMPINPS")->Valore();
    if (fnScegliPosizioneInps(CodiceAzienda(), matricola) != 0) {
        matricola_->setFocus();
        return;
    }
    r->Campo("TMPINPS")->ImpostaValore(matricola);
    matricola_->CampoAggiornato();
}

void ucRieDenSt::sbListaUnita() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    cVistaUniOper vista;
    vista.CodAzi = CodiceAzienda();
    vista.AncheUnitProd = true;
    vista.PosINPS = fnElementoPosizioneInps(static_cast<int16_t>(CodiceAzienda()), "inps", 0,
                                            r->Campo("TMPINPS")->Valore());
    auto codice = static_cast<int32_t>(r->Campo("TMPCOMO2")->Intero());
    vista.Show(codice);
    r->Campo("TMPCOMO2")->ImpostaIntero(codice);
    unita_->CampoAggiornato();
}

bool ucRieDenSt::Validate() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return false;
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    if (r->Campo("TMPANNO")->Intero() <= 0) {
        log.Aggiungi(LIVELLO_ERRORE, "Anno: campo obbligatorio");
        primo = annoInput_;
    }
    const auto unita = static_cast<int32_t>(r->Campo("TMPCOMO2")->Intero());
    if (NumeroDitte() == 1 && unita != 0) {
        cVistaUniOper vista;
        vista.CodAzi = CodiceAzienda();
        vista.AncheUnitProd = true;
        vista.PosINPS = fnElementoPosizioneInps(static_cast<int16_t>(CodiceAzienda()), "inps", 0,
                                                r->Campo("TMPINPS")->Valore());
        std::string descrizione;
        if (!vista.ValidazioneValoreEx(unita, descrizione)) {
            log.Aggiungi(LIVELLO_ERRORE, "Unit\xE0 produttiva: valore non valido");
            if (primo == nullptr) primo = unita_;
        }
    }
    if (!log.messaggi().empty() && !log.Mostra()) {
        if (primo != nullptr) primo->setFocus();
        return false;
    }
    int32_t valide = 0;
    const bool esito = fnControllaDitteDenunciaEmens(cartellaWizard_, listaValide_,
                                                     r->Campo("PATHGENERICOWIZ")->Valore(),
                                                     NumeroDitte(), valide, *r, true);
    r->Campo("NUMERODITTEVALIDE")->ImpostaIntero(valide);
    return esito;
}

}  // namespace kal::desk
